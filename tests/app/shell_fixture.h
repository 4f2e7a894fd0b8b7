// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the window tests of the program shell share: a program on a temporary program directory
// with the recording dialogs and fixed clock and random source, and the program's windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>
#include <string>

#include <memory>

#include "app/dlabout.h"
#include "app/dlinfo.h"
#include "app/dlneu.h"
#include "app/dlquick.h"
#include "app/qt_program_windows.h"
#include "app/wnjoke.h"
#include "app/wnmain.h"
#include "program/program.h"
#include "support/fake_clock.h"
#include "support/fake_random.h"
#include "support/recording_dialogs.h"
#include "support/recording_ports.h"
#include "support/temp_dir.h"
#include "support/when_modal_shows.h"

namespace karteo::testing {

class ShellTest : public ::testing::Test {
 protected:
  ShellTest() {
    // For the tests that build one window alone; the program's windows set the same.
    program.services.dialogs = &dialogs;
    program.services.clock = &clock;
    program.services.random = &random;
    program.state.programDirectory = home.path().string() + "/";
    program.state.programSettingsPath = program.state.programDirectory + "karteo.ini";
    program.state.cardFile.programSettingsPath = program.state.programSettingsPath;
    program.state.helpDirectory = program.state.programDirectory + "help/";
  }

  // The program's windows, as the program start makes them, on the recording dialogs and the
  // fixed clock and random source; with `media`, on that in place of the real players' sound.
  void CreateWindows(Media* media = nullptr) {
    ProgramWindowsOptions options;
    options.dialogs = &dialogs;
    options.clock = &clock;
    options.random = &random;
    options.media = media;
    windows.reset();
    windows = std::make_unique<ProgramWindows>(program, options);
    main = &windows->Main();
    if (learningRegistered_) program.ports.learning = &learning;
  }

  // Shows the main window and lets its first show and activation run.
  void ShowMain() {
    main->show();
    QApplication::processEvents();
    QApplication::processEvents();
  }

  // Stands in for the learning window: counts how often learning was started.
  void RegisterLearningWindow() {
    learningRegistered_ = true;
    program.ports.learning = &learning;
  }

  std::string ProgramFile(const std::string& name) const {
    return program.state.programDirectory + name;
  }

  RecordingDialogs dialogs;
  FakeClock clock;
  FakeRandom random;
  TempDir home;
  Program program;
  std::unique_ptr<ProgramWindows> windows;
  TF_wnmain* main = nullptr;
  RecordingLearningWindow learning;

 private:
  bool learningRegistered_ = false;
};

}  // namespace karteo::testing
