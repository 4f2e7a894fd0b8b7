// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/random.h"
#include "storage/card_file.h"

namespace karteo {

// What one pass over the card table found.
struct CardTableScan {
  long highestCardId = 0;
  // Cards known at their last judgement but not known at one of the two before.
  long relearningCount = 0;
};

// The pass over the card table at opening: seeds the random source with the current time,
// computes the highest card ID and the relearning count, stores the highest ID and the
// no-new-cards option (set when more than 50 cards are being relearned) in the card file,
// and closes the progress window. Leaves the record where the pass stopped current.
CardTableScan ScanCardTable(CardFile& cardFile, Progress& progress, Random& random,
                            const Clock& clock);

}  // namespace karteo
