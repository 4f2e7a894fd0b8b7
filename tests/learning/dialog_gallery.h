#pragma once

// Every dialog of the program and the help window, made as the program start makes it, for the
// tests that look at all of them alike (spacing, button rows, their place on screen). They live
// with the learning window tests because these see the learning window's dialogs and the shell's
// alike.
#include <QWidget>
#include <vector>

#include "app/app.h"
#include "app/dlabout.h"
#include "app/dlinfo.h"
#include "app/dlneu.h"
#include "app/dlok.h"
#include "app/dlprogr.h"
#include "app/dlquick.h"
#include "app/dlyesno.h"
#include "app/wnhelp.h"
#include "fake_shortcut_host.h"
#include "learning/dlfrage.h"
#include "learning/dllernkeys.h"
#include "platform/geometry.h"
#include "support/recording_dialogs.h"
#include "support/temp_dir.h"

namespace karteo::testing {

struct DialogGallery {
  DialogGallery() {
    // The dialogs read these paths when shown, not when made.
    app.dialogs = &dialogs;
    app.programDirectory = home.path().string() + "/";
    app.programSettingsPath = app.programDirectory + "karteo.ini";
    app.helpDirectory = app.programDirectory + "help/";
    query.SetSettingsPath(home.File("kartei.ini"));
    progress.SetCaption("Dateigröße 12 KB");
    progress.SetStep("Karteikarten laden", colours::kBlue);
    progress.SetStatus(home.File("kartei.tbo"));
  }

  // The dialogs and the help window, each a window of its own.
  std::vector<QWidget*> Dialogs() {
    return {&neu,      &quick,    &info1,     &info2, &about, &message,
            &question, &progress, &shortcuts, &query, &help};
  }

  TempDir home;
  RecordingDialogs dialogs;
  App app;
  FakeShortcutHost learning;
  // Stands in for the main window, which owns the dialogs (the help window is a window of its
  // own).
  QWidget owner;
  TF_dlneu neu{app, &owner};
  TF_dlquick quick{app, &owner};
  TF_dlinfo1 info1{app, &owner};
  TF_dlinfo2 info2{app, &owner};
  TF_dlabout about{&owner};
  TF_dlok message{app, &owner};
  TF_dlyesno question{app, &owner};
  TF_dlprogr progress{&owner};
  TF_dllernkeys shortcuts{learning, home.File("karteo.ini"), dialogs, &owner};
  TF_frage query{&owner};
  TF_wnhelp help{app};
};

}  // namespace karteo::testing
