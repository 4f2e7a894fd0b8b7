// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "platform/settings_report.h"
#include "program/listeners.h"
#include "program/ports.h"
#include "program/program_state.h"
#include "program/services.h"

namespace karteo {

// What every window holds: the program-wide state, the services and the ports of the other
// windows. One instance outlives every window.
struct Program {
  ProgramState state;
  Services services;
  Ports ports;
  // After every save of the card file (the editor disables its save item then).
  Listeners<void()> cardFileSaved;
  // After the general options stored new fonts and page colours: every window that shows card
  // sides takes those the open card file holds now.
  Listeners<void()> displayDefaultsChanged;
  // After the home card or the visual overview's start card changed (the learning window
  // takes them over at once).
  Listeners<void()> navigationCardsChanged;
  // The learner chose a character in the character table (its Windows-1252 bytes): the
  // comparison input takes it while it is open, as the editor's side does.
  Listeners<void(const std::string&)> characterChosen;

  // Marks the card file changed and tells the main window, when it is there.
  void MarkChanged();
  // Enables or disables a main window command by its objectName.
  void SetMainCommandEnabled(std::string_view name, bool enabled) const;
  // Shows or hides the start frame's buttons.
  void SetStartButtonsVisible(bool visible) const;
  // Lays the start frame out again.
  void LayOutStartFrame() const;
  // Shows a help topic (0: the contents) when the help window is there.
  void ShowHelp(int topic) const;

  // The judgement lock, asked by every control that judges a card and by the windows that act
  // on one key press, with the services' clock.
  bool JudgementLocked() const;
  void LockJudgement();
  // Sets the lock unless it holds: false (and nothing changes) when it holds.
  bool TakeJudgementLock();

  // Writes the settings' held writes; a failure is told in the message window, once for a
  // file until a write of it succeeds again. True when saved.
  bool SaveSettings(IniFile& settings);

  SettingsWriteReport settingsWrites;
};

}  // namespace karteo
