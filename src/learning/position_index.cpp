#include "learning/position_index.h"

#include <string>

#include "learning/history_rows.h"

namespace karteo {

namespace {

// CountWeightZero looks at no more entries than this (the start sentinel included).
constexpr int kWeightZeroScanLimit = 500;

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
void PlaceEntry(TTbo2& index, const IndexColumns& columns, int place, int oldEntry, int cardRecord,
                std::string_view id, long long retention, Dialogs& dialogs) {
  if (oldEntry != 0) {
    const int target = oldEntry < place ? place - 1 : place;
    if (index.MoveRecord(oldEntry, target)) {
      WriteEntry(index, columns, target, cardRecord, id, retention);
      return;
    }
    dialogs.InfoBox("Fehler Index-Update");
  }
  index.GoTo(place);
  index.InsertRecord();
  WriteEntry(index, columns, place, cardRecord, id, retention);
}

// The walk over the whole index, for an index whose old entry is not where its Score says.
void UpdateByWalking(TTbo2& index, const IndexColumns& columns, int cardRecord, std::string_view id,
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
  if (place == 0 || unchanged) return;
  if (oldEntry != place) {
    // The old entry may still lie behind the new place; the last one found is removed.
    for (int record = place; record <= count; ++record) {
      if (ValueOf(index, columns.boxPos, record) == cardRecord) oldEntry = record;
    }
  }
  PlaceEntry(index, columns, place, oldEntry, cardRecord, id, retention, dialogs);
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

}  // namespace

void UpdatePositionIndex(TTbo2& index, int record, std::string_view id, long long retention,
                         Dialogs& dialogs, std::optional<long long> previousRetention) {
  const IndexColumns columns(index);
  if (index.RecordCount() < 2) return;
  if (!previousRetention) {
    UpdateByWalking(index, columns, record, id, retention, dialogs);
    return;
  }
  // The index is sorted, so the old entry lies among the entries of its old Score and the
  // new place before the first entry of at least the new one: binary searches, and a scan
  // of the equal Scores that compares BoxPos as text (as every build and update writes it).
  int oldEntry = 0;
  const std::string boxPos = std::to_string(record);
  const int equalEnd = LowerBound(index, columns, *previousRetention + 1);
  for (int candidate = LowerBound(index, columns, *previousRetention); candidate < equalEnd;
       ++candidate) {
    if (index.ValueAt(columns.boxPos, candidate) == boxPos) {
      oldEntry = candidate;
      break;
    }
  }
  if (oldEntry == 0) {
    UpdateByWalking(index, columns, record, id, retention, dialogs);
    return;
  }
  const int place = LowerBound(index, columns, retention);
  if (oldEntry == place && ValueOf(index, columns.score, oldEntry) == retention) return;
  PlaceEntry(index, columns, place, oldEntry, record, id, retention, dialogs);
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
