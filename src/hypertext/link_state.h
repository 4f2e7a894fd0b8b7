// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "platform/dialogs.h"
#include "storage/card_file.h"

namespace karteo {

// How a link is coloured by the learning state of its target.
enum class LinkStateValue : int {
  kUnknown = 0,     // no such card (blue)
  kKnown = 1,       // last judged known and not yet due (green)
  kDue = 2,         // due again, or last judged not known (red)
  kNotLearned = 3,  // navigation card or never presented (blue)
};

// The due-time settings that decide whether a known card is due again.
struct DueSettings {
  std::uint32_t now = 0;                        // seconds since 1970
  double timeFactor = 1.0;                      // card file setting CHK nt
  long maximumIntervalSeconds = 365L * 86400L;  // card file setting CHK max
};

// The state 0..3 of the card with that ID. Neither table's current record moves.
int LinkState(CardFile& cardFile, long id, const DueSettings& due, Dialogs& dialogs);

}  // namespace karteo
