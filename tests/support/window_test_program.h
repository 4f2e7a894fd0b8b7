// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program that window tests build one window on: recording dialogs and media, a fixed
// clock and random source, the renderer, stand-ins for the main window and the media player,
// and a way to put cards in as the open card file in a temporary program directory. Header
// only: the window tests of several folders include it.
#include <cstdint>
#include <string>

#include "hypertext/hypertext_renderer.h"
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

class WindowTestProgram {
 protected:
  explicit WindowTestProgram(std::uint32_t now) : clock{now} {
    program.services.dialogs = &dialogs;
    program.services.renderer = &renderer;
    program.services.clock = &clock;
    program.services.random = &random;
    program.services.media = &media;
    program.state.programDirectory = dir.path().string() + "/";
    program.state.programSettingsPath = program.state.programDirectory + "karteo.ini";
    program.ports.mainWindow = &mainWindow;
    program.ports.mediaPlayer = &mediaPlayer;
  }

  // Puts the cards into the program as the open, unchanged card file "kartei" in the temporary
  // directory, with its link index and without the messages building it left.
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
  FakeClock clock;
  FakeRandom random;
  RecordingMedia media;
  HypertextRenderer renderer{&dialogs};
  RecordingMainWindow mainWindow;
  RecordingMediaPlayer mediaPlayer;
};

}  // namespace karteo::testing
