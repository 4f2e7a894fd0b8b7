#pragma once

// What the analysis window tests share: a program on a temporary card file directory with the
// recording dialogs, a fixed clock and random source, recording media and stand-ins for the
// main window, the help window and the media player. Header only: the window tests include it.
#include <gtest/gtest.h>

#include <string>

#include "hypertext/hypertext_renderer.h"
#include "platform/ini_file.h"
#include "program/program.h"
#include "storage/index_build.h"
#include "support/card_file_builder.h"
#include "support/fake_clock.h"
#include "support/fake_random.h"
#include "support/recording_dialogs.h"
#include "support/recording_media.h"
#include "support/recording_ports.h"
#include "support/temp_dir.h"

namespace karteo::testing {

class AnalysisWindowTest : public ::testing::Test {
 protected:
  static constexpr std::uint32_t kNow = 1'700'000'000;

  AnalysisWindowTest() {
    program.services.dialogs = &dialogs;
    program.services.renderer = &renderer;
    program.services.clock = &clock;
    program.services.random = &random;
    program.services.media = &media;
    program.state.programDirectory = dir.path().string() + "/";
    program.state.programSettingsPath = program.state.programDirectory + "karteo.ini";
    program.ports.mainWindow = &mainWindow;
    program.ports.mediaPlayer = &mediaPlayer;
    program.ports.help = &help;
  }

  // Puts the cards into the program as an open card file in the temporary directory.
  void Load(const CardFileBuilder& builder) {
    program.state.cardFile = builder.Build();
    CardFile& file = program.state.cardFile;
    file.cards.Separator = 15;
    file.positionIndex.Separator = 15;
    BuildLinkIndex(file, dialogs);
    dialogs.events.clear();
    file.directory = program.state.programDirectory;
    file.cardTablePath = file.directory + "kartei.tbo";
    file.settingsPath = file.directory + "kartei.ini";
    file.programSettingsPath = program.state.programSettingsPath;
    file.changed = false;
    file.open = true;
  }
  std::string Field(int record, const std::string& column) const {
    return FieldOf(program.state.cardFile.cards, record, column);
  }

  TempDir dir;
  Program program;
  RecordingDialogs dialogs;
  FakeClock clock{kNow};
  FakeRandom random;
  RecordingMedia media;
  HypertextRenderer renderer{&dialogs};
  RecordingMainWindow mainWindow;
  RecordingMediaPlayer mediaPlayer;
  RecordingHelp help;
};

}  // namespace karteo::testing
