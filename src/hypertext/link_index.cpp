// SPDX-License-Identifier: GPL-3.0-or-later
#include "hypertext/link_index.h"

#include <cstdio>

#include "hypertext/markup.h"
#include "storage/numeric_field.h"

namespace karteo {

namespace {

// Translates card IDs into card table record numbers through an index kept in ascending ID order
// with a sentinel as its last record. The lookup walks record by record from an estimated start
// and relies on that order, which appending preserves by inserting ahead of the sentinel.
constexpr long kEndSentinelId = 999999;

}  // namespace

int FindCardPosition(const CardFile& cardFile, long id, Dialogs& dialogs) {
  const TTbo2& index = cardFile.linkIndex;
  const int idColumn = index.FieldIndex("ID");
  const int positionColumn = index.FieldIndex("BoxPos");
  const int count = index.RecordCount();
  if (idColumn == 0 || positionColumn == 0 || count < 2) {
    dialogs.ErrorBox("Fehler beim Suchen nach Linkposition");
    return 0;
  }
  const auto idAt = [&](int record) { return NumericValue(index.ValueAt(idColumn, record)); };

  // IDs are close to record numbers in a card file without gaps: the first probe usually hits.
  long probe = id + 1;
  // With 10 records, ID 5 starts at record 6, while ID 500 is held at record 9, just before the
  // last one.
  if (probe > count - 1) probe = count - 1;
  if (probe < 1) probe = 1;
  int record = static_cast<int>(probe);
  const long first = idAt(record);
  bool found = id == first;
  if (id < first) {
    // Ends at record 2 or at the first smaller ID, because in ascending order the wanted ID cannot
    // lie further down.
    while (!found && record > 2) {
      const long previous = idAt(--record);
      if (previous == id) {
        found = true;
      } else if (previous <= 0 || previous < id) {
        break;
      }
    }
  } else if (id > first) {
    while (!found && record < count) {
      // Ends at a match, the sentinel or the last record; a larger ID does not end it.
      const long next = idAt(++record);
      if (next == kEndSentinelId) break;
      found = next == id;
    }
  }
  if (!found) return 0;
  const long position = NumericValue(index.ValueAt(positionColumn, record));
  // The last record of the card table is not accepted as a target, so a position equal to
  // RecordCount() gives 0.
  return position >= 1 && position <= cardFile.cards.RecordCount() - 1 ? static_cast<int>(position)
                                                                       : 0;
}

void AppendLinkEntry(TTbo2& linkIndex, long id, int record) {
  char idText[16];
  std::snprintf(idText, sizeof idText, "%06ld", id);
  const int count = linkIndex.RecordCount();
  const int idColumn = linkIndex.FieldIndex("ID");
  const bool endSentinel =
      count > 0 && NumericValue(linkIndex.ValueAt(idColumn, count)) == kEndSentinelId;
  if (endSentinel) {
    // The sentinel has to be the current record when inserting, so that the new entry lands ahead
    // of it and the sentinel stays last.
    linkIndex.GoTo(count);
    linkIndex.InsertRecord();
  } else {
    linkIndex.AppendRecord();
    linkIndex.Last();
  }
  linkIndex.SetField("ID", std::string(idText));
  linkIndex.SetField("BoxPos", std::to_string(record));
}

}  // namespace karteo
