// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

namespace karteo {

// The texts card selection shows in the learning window's fields. The window binds them;
// repaintNow is called whenever a field changes in the middle of a search (the attempt and
// checking counters), so that the learner sees the progress.
struct SelectionDisplay {
  std::string status = "Beh.Zeit abgelaufen";  // DisplayStatus
  std::string randomDraw = "--";               // DisplayZufallswahl
  std::string boxWidth = "--";                 // DisplayKarteifach
  std::string boxWidened = ">";                // DisplayFachErweiterung
  std::string retention;                       // DisplayBeh
  std::string sinceLast;                       // DisplayZuletzt
  std::string caption = "Lernsteuerung";       // the learning window's caption

  std::function<void()> repaintNow;

  void RepaintNow() const {
    if (repaintNow) repaintNow();
  }
};

}  // namespace karteo
