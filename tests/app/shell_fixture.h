#pragma once

// What the window tests of the program shell share: an App on a temporary program directory
// with the recording dialogs and fixed clock and random source, and the shell's windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>
#include <string>

#include "app/app.h"
#include "app/dlabout.h"
#include "app/dlinfo.h"
#include "app/dlneu.h"
#include "app/dlquick.h"
#include "app/wnjoke.h"
#include "app/wnmain.h"
#include "support/fake_clock.h"
#include "support/fake_random.h"
#include "support/recording_dialogs.h"
#include "support/temp_dir.h"
#include "support/when_modal_shows.h"

namespace karteo::testing {

class ShellTest : public ::testing::Test {
 protected:
  ShellTest() {
    app.dialogs = &dialogs;
    app.clock = &clock;
    app.random = &random;
    app.programDirectory = home.path().string() + "/";
    app.programSettingsPath = app.programDirectory + "karteo.ini";
    app.cardFile.programSettingsPath = app.programSettingsPath;
    app.helpDirectory = app.programDirectory + "help/";
  }

  ~ShellTest() override { delete main; }

  // The main window and the windows it opens, as the program start makes them.
  void CreateWindows() {
    main = new TF_wnmain(app);
    app.F_wnmain = main;
    app.F_dlabout = new TF_dlabout(main);
    app.F_dlneu = new TF_dlneu(app, main);
    app.F_dlquick = new TF_dlquick(app, main);
    app.F_dlinfo1 = new TF_dlinfo1(app, main);
    app.F_dlinfo2 = new TF_dlinfo2(app, main);
    app.F_wnjoke = new TF_wnjoke(main);
  }

  // Shows the main window and lets its first show and activation run.
  void ShowMain() {
    main->show();
    QApplication::processEvents();
    QApplication::processEvents();
  }

  // Stands in for the learning window: counts how often learning was started.
  void RegisterLearningWindow() {
    app.hooks.learning.show = [this] {
      ++learningStarts;
      learningVisible = true;
    };
    app.hooks.learning.isVisible = [this] { return learningVisible; };
    app.hooks.learning.close = [this] { learningVisible = false; };
  }

  std::string ProgramFile(const std::string& name) const { return app.programDirectory + name; }

  RecordingDialogs dialogs;
  FakeClock clock;
  FakeRandom random;
  TempDir home;
  App app;
  TF_wnmain* main = nullptr;
  int learningStarts = 0;
  bool learningVisible = false;
};

}  // namespace karteo::testing
