// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "learning/rank_tree.h"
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
// known: every update keeps an index in order in order. Beside an index in order it keeps
// where each card's entry stands (a rank tree over the entries, moved with them), so that
// an update finds the old entry without looking through the entries of equal Score. Valid
// while only the session's updates change the index; Forget() when anything else may have.
class PositionIndexOrder {
 public:
  void Forget() {
    checked_ = false;
    located_ = false;
  }
  // True when the index is in order; checks it the first time after Forget().
  bool IsOrdered(const TTbo2& index);
  // Checks the order and, in order, learns where the entries stand: the first update then
  // costs no more than the others.
  void Prepare(const TTbo2& index);
  // The session's update changed the index; stillOrdered false when it may have left the
  // index out of order (or a card entered twice).
  void Updated(const TTbo2& index, bool stillOrdered);

  // The record of the entry whose BoxPos is the card record, in an index in order; 0 when
  // there is none. Learns where the entries stand the first time after a change it did not
  // see. A hint: the caller checks the entry it gets.
  int EntryOf(const TTbo2& index, long long cardRecord);
  // The session moved the card's entry (one EntryOf found) to record to.
  void EntryMoved(long long cardRecord, int to);
  // The session changed the index in another way than EntryMoved tells.
  void EntriesChanged() { located_ = false; }

 private:
  void Locate(const TTbo2& index);
  int NodeOf(long long cardRecord) const;

  bool checked_ = false;
  bool ordered_ = false;
  int recordCount_ = 0;  // another count shows that something else changed the index
  bool located_ = false;
  // Entries from record 2 up to the last card entry (the end sentinel is not among them) as
  // nodes in index order, and the node of each card record.
  RankTree entries_;
  std::vector<int> nodeOfCard_;  // by card record below the record count; -1 without an entry
  std::unordered_map<long long, int> otherNodes_;  // BoxPos beyond, rare
};

// The same result as the walking update, found through the order's entry places and binary
// search while the index is in order (previousRetention: the Score the card's entry was
// sorted by). Costs the logarithm of the index length.
void UpdatePositionIndex(TTbo2& index, PositionIndexOrder& order, int record, std::string_view id,
                         long long retention, long long previousRetention, Dialogs& dialogs);

// Number of card entries of retention time below 1 at the front of the index (at most 500
// entries examined, the start sentinel being the first).
int CountWeightZero(const TTbo2& index);

}  // namespace karteo
