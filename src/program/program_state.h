// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "program/judgement_lock.h"
#include "storage/card_file.h"

namespace karteo {

// What is program-wide: one instance, owned with the program, outlives every window.
struct ProgramState {
  // Directory of karteo.ini, the examples, the help topics and new card files; ends with "/".
  std::string programDirectory;
  // programDirectory + "karteo.ini".
  std::string programSettingsPath;
  // Directory of the help topics (one page per topic number and index.html); ends with "/".
  std::string helpDirectory;

  // The open card file: its three tables, its six paths and what opening computed.
  CardFile cardFile;

  // Set by every judgement and by the windows that act on one key press, so that a double
  // click acts only once; Program asks it with the program's clock.
  JudgementLock judgementLock;

  // True from the learning window's show to its close, and cleared when it hands its card to
  // the editor.
  bool learningWindowOpen = false;

  // Passed between the editor and the learning window: the card to open on.
  long handoverCardId = 0;
  bool handoverFlag = false;
  // While the editor is open after the learning window handed its card over (or beside the
  // learning window): the overview table then makes way for it.
  bool editorCalledFromLearning = false;

  // The file name last chosen in the open or save-as dialog.
  std::string lastChosenFileName;
  // Makes the next layout of the start frame reload the background picture.
  bool backgroundReload = true;

  // The home card and the visual overview start card of the open card file.
  long HomeCardId() const { return cardFile.options.homeCardId; }
  long VisualOverviewId() const { return cardFile.options.visualOverviewId; }
};

}  // namespace karteo
