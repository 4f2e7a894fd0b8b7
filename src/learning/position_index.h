#pragma once

#include <string_view>

#include "platform/dialogs.h"
#include "storage/ttbo2.h"

namespace karteo {

// Moves a card's entry in the position index to its place for the new retention time:
// directly before the first entry whose Score is at least that value; an entry already in
// place with an equal Score stays untouched; a card without an entry gets one. Walks the
// index, so any index, in order or not, gets that result. "Fehler Index-Update" when the old
// entry cannot be removed.
void UpdatePositionIndex(TTbo2& index, int record, std::string_view id, long long retention,
                         Dialogs& dialogs);

// What a learning session knows of its position index's order. Opening does not check the
// order, so it is checked once (Scores ascending, no card entered twice) and then kept
// known: every update keeps an index in order in order. Valid while only the session's
// updates change the index; Forget() when anything else may have.
class PositionIndexOrder {
 public:
  void Forget() { checked_ = false; }
  // True when the index is in order; checks it the first time after Forget().
  bool IsOrdered(const TTbo2& index);
  // The session's update changed the index; stillOrdered false when it may have left the
  // index out of order (or a card entered twice).
  void Updated(const TTbo2& index, bool stillOrdered);

 private:
  bool checked_ = false;
  bool ordered_ = false;
  int recordCount_ = 0;  // another count shows that something else changed the index
};

// The same result as the walking update, found by binary search while the index is in
// order (previousRetention: the Score the card's entry was sorted by). Moving costs the
// distance between old and new place, never the rest of the index.
void UpdatePositionIndex(TTbo2& index, PositionIndexOrder& order, int record, std::string_view id,
                         long long retention, long long previousRetention, Dialogs& dialogs);

// Number of card entries of retention time below 1 at the front of the index (at most 500
// entries examined, the start sentinel being the first).
int CountWeightZero(const TTbo2& index);

}  // namespace karteo
