// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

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
};

}  // namespace karteo
