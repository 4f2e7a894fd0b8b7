// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/position_index.h"

#include <algorithm>
#include <string>
#include <vector>

#include "cards/history_rows.h"

namespace karteo {

namespace {

// CountWeightZero looks at no more entries than this (the start sentinel included).
constexpr int kWeightZeroScanLimit = 500;
// BoxPos of the end sentinel; from 999,999 cards on a card record has the same number.
constexpr long long kEndSentinelBoxPos = 999999;

struct IndexColumns {
  explicit IndexColumns(const TTbo2& index)
      : boxPos(index.FieldIndex("BoxPos")),
        score(index.FieldIndex("Score")),
        id(index.FieldIndex("ID")) {}
  int boxPos;
  int score;
  int id;
};

long long ValueOf(const TTbo2& index, int column, int record) {
  return ParseDecimal(index.ValueAt(column, record));
}

void WriteEntry(TTbo2& index, const IndexColumns& columns, int record, int cardRecord,
                std::string_view id, long long retention) {
  index.GoTo(record);
  index.SetFieldByIndex(columns.score, FormatScore(retention));
  index.SetFieldByIndex(columns.boxPos, std::to_string(cardRecord));
  index.SetFieldByIndex(columns.id, std::string(id));
}

// Places the new entry before record place: the old entry itself moves there when there is
// one (oldEntry is its number, 0 when there is none), otherwise a new record is inserted.
// Moving costs only the distance between the two places, never the rest of the index.
// False when the old entry could not be moved and stays beside the new one.
bool PlaceEntry(TTbo2& index, const IndexColumns& columns, int place, int oldEntry, int cardRecord,
                std::string_view id, long long retention, Dialogs& dialogs) {
  if (oldEntry != 0) {
    const int target = oldEntry < place ? place - 1 : place;
    if (index.MoveRecord(oldEntry, target)) {
      WriteEntry(index, columns, target, cardRecord, id, retention);
      return true;
    }
    dialogs.InfoBox("Fehler Index-Update");
  }
  index.GoTo(place);
  index.InsertRecord();
  WriteEntry(index, columns, place, cardRecord, id, retention);
  return oldEntry == 0;
}

// The walk over the whole index: the first entry of at least the new Score is the place,
// and the card's entry found last up to it (or, when it lies behind, the last one behind
// it) is the old entry. False as PlaceEntry.
bool UpdateByWalking(TTbo2& index, const IndexColumns& columns, int cardRecord, std::string_view id,
                     long long retention, Dialogs& dialogs) {
  const int count = index.RecordCount();
  int oldEntry = 0;
  bool unchanged = false;
  int place = 0;
  for (int record = 2; record <= count; ++record) {
    const long long score = ValueOf(index, columns.score, record);
    if (ValueOf(index, columns.boxPos, record) == cardRecord) {
      unchanged = score == retention;
      oldEntry = unchanged ? 0 : record;
    }
    if (retention > score) continue;
    place = record;
    break;
  }
  // Without a place (an index that lacks its end sentinel) the old entry stays: removing it
  // would take the card out of the index for good.
  if (place == 0 || unchanged) return true;
  if (oldEntry != place) {
    // The old entry may still lie behind the new place; the last one found is removed.
    for (int record = place; record <= count; ++record) {
      if (ValueOf(index, columns.boxPos, record) == cardRecord) oldEntry = record;
    }
  }
  return PlaceEntry(index, columns, place, oldEntry, cardRecord, id, retention, dialogs);
}

// First record from 2 on whose Score is at least value (the end sentinel at the latest).
int LowerBound(const TTbo2& index, const IndexColumns& columns, long long value) {
  int low = 2;
  int high = index.RecordCount();
  while (low < high) {
    const int middle = low + (high - low) / 2;
    if (ValueOf(index, columns.score, middle) < value) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

// The last record that holds a card entry: the end sentinel, when it stands last, holds none.
int LastEntry(const TTbo2& index, const IndexColumns& columns) {
  const int count = index.RecordCount();
  return count >= 2 && ValueOf(index, columns.boxPos, count) == kEndSentinelBoxPos ? count - 1
                                                                                   : count;
}

// Scores ascending from record 2 on, and no BoxPos twice among the card entries.
bool InOrder(const TTbo2& index, const IndexColumns& columns) {
  const int count = index.RecordCount();
  const int lastEntry = LastEntry(index, columns);
  // Card records lie below the index's record count; anything else is rare and sorted.
  std::vector<bool> seen(static_cast<std::size_t>(count > 0 ? count : 0));
  std::vector<long long> others;
  long long previous = 0;
  for (int record = 2; record <= count; ++record) {
    const long long score = ValueOf(index, columns.score, record);
    if (record > 2 && score < previous) return false;
    previous = score;
    if (record > lastEntry) break;
    const long long boxPos = ValueOf(index, columns.boxPos, record);
    if (boxPos >= 0 && boxPos < count) {
      if (seen[static_cast<std::size_t>(boxPos)]) return false;
      seen[static_cast<std::size_t>(boxPos)] = true;
    } else {
      others.push_back(boxPos);
    }
  }
  std::sort(others.begin(), others.end());
  return std::adjacent_find(others.begin(), others.end()) == others.end();
}

}  // namespace

void UpdatePositionIndex(TTbo2& index, int record, std::string_view id, long long retention,
                         Dialogs& dialogs) {
  if (index.RecordCount() < 2) return;
  UpdateByWalking(index, IndexColumns(index), record, id, retention, dialogs);
}

bool PositionIndexOrder::IsOrdered(const TTbo2& index) {
  if (!checked_ || recordCount_ != index.RecordCount()) {
    ordered_ = InOrder(index, IndexColumns(index));
    checked_ = true;
    located_ = false;
    recordCount_ = index.RecordCount();
  }
  return ordered_;
}

void PositionIndexOrder::Prepare(const TTbo2& index) {
  if (IsOrdered(index) && !located_) Locate(index);
}

void PositionIndexOrder::Updated(const TTbo2& index, bool stillOrdered) {
  ordered_ = ordered_ && stillOrdered;
  recordCount_ = index.RecordCount();
}

void PositionIndexOrder::Locate(const TTbo2& index) {
  const IndexColumns columns(index);
  const int lastEntry = LastEntry(index, columns);
  const int nodes = lastEntry >= 2 ? lastEntry - 1 : 0;
  entries_.Build(nodes);
  nodeOfCard_.assign(static_cast<std::size_t>(index.RecordCount() + 1), -1);
  otherNodes_.clear();
  for (int node = 0; node < nodes; ++node) {
    const long long card = ValueOf(index, columns.boxPos, node + 2);
    if (card >= 0 && card < static_cast<long long>(nodeOfCard_.size())) {
      nodeOfCard_[static_cast<std::size_t>(card)] = node;
    } else {
      otherNodes_[card] = node;
    }
  }
  located_ = true;
}

int PositionIndexOrder::NodeOf(long long cardRecord) const {
  if (cardRecord >= 0 && cardRecord < static_cast<long long>(nodeOfCard_.size())) {
    return nodeOfCard_[static_cast<std::size_t>(cardRecord)];
  }
  const auto other = otherNodes_.find(cardRecord);
  return other == otherNodes_.end() ? -1 : other->second;
}

int PositionIndexOrder::EntryOf(const TTbo2& index, long long cardRecord) {
  if (!located_) Locate(index);
  const int node = NodeOf(cardRecord);
  return node < 0 ? 0 : entries_.Rank(node) + 2;
}

void PositionIndexOrder::EntryMoved(long long cardRecord, int to) {
  if (!located_) return;
  entries_.Move(NodeOf(cardRecord), to - 2);
}

void UpdatePositionIndex(TTbo2& index, PositionIndexOrder& order, int record, std::string_view id,
                         long long retention, long long previousRetention, Dialogs& dialogs) {
  if (index.RecordCount() < 2) return;
  const IndexColumns columns(index);
  if (!order.IsOrdered(index)) {
    UpdateByWalking(index, columns, record, id, retention, dialogs);
    order.Updated(index, false);
    return;
  }
  // In order, no card is entered twice: the old entry is the one the order knows, when it
  // has the old Score and BoxPos in the form every build and update writes; the new place
  // comes before the first entry of at least the new Score.
  // The last record counts as the end sentinel even where that is missing.
  int oldEntry = order.EntryOf(index, record);
  if (oldEntry != 0 && (oldEntry >= index.RecordCount() ||
                        ValueOf(index, columns.score, oldEntry) != previousRetention ||
                        index.ValueAt(columns.boxPos, oldEntry) != std::to_string(record))) {
    oldEntry = 0;
  }
  if (oldEntry == 0) {
    // A Score or BoxPos in another form than expected: the walk finds the entry.
    order.Updated(index, UpdateByWalking(index, columns, record, id, retention, dialogs));
    order.EntriesChanged();
    return;
  }
  const int place = LowerBound(index, columns, retention);
  if (oldEntry == place && ValueOf(index, columns.score, oldEntry) == retention) return;
  const bool moved = PlaceEntry(index, columns, place, oldEntry, record, id, retention, dialogs);
  if (moved) {
    order.EntryMoved(record, oldEntry < place ? place - 1 : place);
  } else {
    order.EntriesChanged();
  }
  order.Updated(index, moved);
}

int CountWeightZero(const TTbo2& index) {
  const IndexColumns columns(index);
  const int count = index.RecordCount();
  int weightZero = 0;
  for (int record = 1; record <= count && record <= kWeightZeroScanLimit; ++record) {
    if (ValueOf(index, columns.score, record) >= 1) break;
    if (record >= 2) ++weightZero;
  }
  return weightZero;
}

}  // namespace karteo
