// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/dialogs.h"
#include "storage/card_file.h"

namespace karteo {

// What renumbering did.
struct RenumberOutcome {
  bool renumbered = false;  // false: refused, nothing changed
  int cardsRenumbered = 0;  // cards whose number changed
  int cards = 0;
  long highestCardId = 0;
  std::string status;  // UTF-8; empty when there were no cards
  // errno of a failed write of the home card or the visual overview's start card (HOME/ID,
  // Vis/ID) into the card file settings, told in the message window; 0 when written.
  int settingsError = 0;
};

// Gives the cards consecutive numbers in table order from the start number on (below 1 counts
// as 1) and rewrites every link target so that it still reaches the same card, a card's links
// to itself included; a target marked with "#" loses the mark. The visual overview card and
// the home card keep their settings (Vis/ID, HOME/ID) when their numbers change. The highest
// card number becomes the last number given out; both indexes are rebuilt and the card file
// is marked changed. Refused when the last number would reach the link index's end mark
// 999999.
RenumberOutcome RenumberCards(CardFile& cardFile, long startNumber, Dialogs& dialogs);

// The start number of the dialog's edit: its leading decimal digits, 0 when it has none.
long StartNumberOf(const std::string& text);

}  // namespace karteo
