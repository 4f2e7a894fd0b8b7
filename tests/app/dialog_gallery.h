// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every dialog of the program and the help window, made as the program start makes it, for the
// tests that look at all of them alike (spacing, button rows, their place on screen).
#include <QWidget>
#include <memory>
#include <vector>

#include "app/dlabout.h"
#include "app/dlinfo.h"
#include "app/dlneu.h"
#include "app/dlok.h"
#include "app/dloption.h"
#include "app/dlprogr.h"
#include "app/dlquick.h"
#include "app/dlyesno.h"
#include "app/qt_program_windows.h"
#include "app/wnhelp.h"
#include "app/wnmain.h"
#include "browse/wnsuch.h"
#include "browse/wntab.h"
#include "learning/dlfrage.h"
#include "learning/dllernkeys.h"
#include "platform/geometry.h"
#include "program/program.h"
#include "support/fake_clock.h"
#include "support/fake_random.h"
#include "support/fake_shortcut_host.h"
#include "support/recording_dialogs.h"
#include "support/temp_dir.h"

namespace karteo::testing {

struct DialogGallery {
  DialogGallery() {
    query.SetSettingsPath(home.File("kartei.ini"),
                          [](IniFile& settings) { return settings.Save(); });
    progress.SetCaption("Dateigröße 12 KB");
    progress.SetStep("Karteikarten laden", colours::kBlue);
    progress.SetStatus(home.File("kartei.tbo"));
  }

  // The dialogs and the help window, each a window of its own.
  std::vector<QWidget*> Dialogs() {
    return {&neu,      &quick,     &info1, &info2, &about,   &message,  &question,
            &progress, &shortcuts, &query, &help,  &options, &overview, &search};
  }

  // The dialogs read these paths when shown, not when made.
  static Program& OnProgramDirectory(Program& program, const TempDir& home) {
    program.state.programDirectory = home.path().string() + "/";
    program.state.programSettingsPath = program.state.programDirectory + "karteo.ini";
    program.state.cardFile.programSettingsPath = program.state.programSettingsPath;
    program.state.helpDirectory = program.state.programDirectory + "help/";
    return program;
  }
  ProgramWindowsOptions Options() {
    ProgramWindowsOptions options;
    options.dialogs = &dialogs;
    options.clock = &clock;
    options.random = &random;
    return options;
  }

  TempDir home;
  RecordingDialogs dialogs;
  FakeClock clock;
  FakeRandom random;
  Program program;
  FakeShortcutHost learning;
  ProgramWindows windows{OnProgramDirectory(program, home), Options()};
  // The main window owns the dialogs (the help window is a window of its own).
  QWidget& owner = windows.Main();
  TF_dlneu& neu = windows.NewCardFile();
  TF_dlquick& quick = windows.QuickSelection();
  TF_dlinfo1& info1 = windows.BackupNote();
  TF_dlinfo2& info2 = windows.RestoreNote();
  TF_dlabout& about = windows.About();
  TF_dlok& message = windows.MessageWindow();
  TF_dlyesno& question = windows.QuestionWindow();
  TF_dlprogr& progress = windows.ProgressWindow();
  TF_dllernkeys shortcuts{learning, home.File("karteo.ini"), dialogs, &owner};
  TF_frage query{&owner};
  TF_wnhelp& help = windows.Help();
  TF_dloption& options = windows.Options();
  TF_wntab& overview = windows.Overview();
  TF_wnsuch& search = windows.Search();
};

}  // namespace karteo::testing
