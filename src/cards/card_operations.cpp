// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/card_operations.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "cards/card_view.h"
#include "storage/card_schema.h"
#include "storage/numeric_field.h"

namespace karteo {

namespace {

// An inserted card's retention time grows by this per card inserted in the program run.
constexpr long long kRetentionPerInsertedCard = 60;

// An index column named BoxPos holds the card's record number; every other one copies the
// card table field of the same name, and the index is sorted by keyColumn (as the builds
// make it).
constexpr std::string_view kRecordNumberColumn = "BoxPos";

struct IndexTable {
  TTbo2& table;
  std::string_view keyColumn;
  std::int64_t endKey;  // the end sentinel's key; a card above it has no entry
};

std::int64_t EndKeyOf(std::span<const std::string_view> columns,
                      std::span<const std::string_view> endSentinel, std::string_view keyColumn) {
  for (std::size_t c = 0; c < columns.size(); ++c) {
    if (columns[c] == keyColumn) return NumericValue(endSentinel[c]);
  }
  return 0;
}

// Both indexes of the card file, or none of one that was never built (it lacks its
// sentinels, and the next build makes it whole).
std::vector<IndexTable> IndexesOf(CardFile& cardFile) {
  static const std::int64_t positionEnd =
      EndKeyOf(kPositionIndexColumns, kPositionIndexEnd, card_column::kScore);
  static const std::int64_t linkEnd = EndKeyOf(kLinkIndexColumns, kLinkIndexEnd, card_column::kId);
  std::vector<IndexTable> indexes;
  if (cardFile.positionIndex.RecordCount() >= 2) {
    indexes.push_back({cardFile.positionIndex, card_column::kScore, positionEnd});
  }
  if (cardFile.linkIndex.RecordCount() >= 2) {
    indexes.push_back({cardFile.linkIndex, card_column::kId, linkEnd});
  }
  return indexes;
}

int BoxPosColumn(const TTbo2& index) { return index.FieldIndex(kRecordNumberColumn); }

std::int64_t BoxPosAt(const TTbo2& index, int column, int entry) {
  return NumericValue(index.ValueAt(column, entry));
}

void SetBoxPos(TTbo2& index, int column, int entry, std::int64_t record) {
  index.GoTo(entry);
  index.SetFieldByIndex(column, std::to_string(record));
}

// Adds shift to the BoxPos of every entry whose card lies at record `from` or behind it.
void ShiftEntries(TTbo2& index, int from, int shift) {
  const int column = BoxPosColumn(index);
  const int last = index.RecordCount() - 1;
  for (int entry = 2; entry <= last; ++entry) {
    const std::int64_t record = BoxPosAt(index, column, entry);
    if (record >= from) SetBoxPos(index, column, entry, record + shift);
  }
}

// Enters the card at cardRecord before the first entry whose key is at least the card's.
void InsertEntry(const IndexTable& index, const TTbo2& cards, int cardRecord) {
  TTbo2& table = index.table;
  const std::int64_t key =
      NumericValue(cards.ValueAt(cards.FieldIndex(index.keyColumn), cardRecord));
  if (key > index.endKey) return;
  const int keyColumn = table.FieldIndex(index.keyColumn);
  int low = 2;
  int high = table.RecordCount();
  while (low < high) {
    const int middle = low + (high - low) / 2;
    if (NumericValue(table.ValueAt(keyColumn, middle)) < key) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  table.GoTo(low);
  table.InsertRecord();
  for (int column = 1; column <= table.FieldCount(); ++column) {
    const std::string name = table.FieldName(column).value_or("");
    if (name == kRecordNumberColumn) {
      table.SetFieldByIndex(column, std::to_string(cardRecord));
    } else {
      table.SetFieldByIndex(column, std::string(cards.ValueAt(cards.FieldIndex(name), cardRecord)));
    }
  }
}

// Takes out the entries of the cards at records first .. first + count - 1 and closes the
// gap in the BoxPos of the entries behind them.
void RemoveEntries(TTbo2& index, int first, int count) {
  const int column = BoxPosColumn(index);
  for (int entry = 2; entry < index.RecordCount();) {
    const std::int64_t record = BoxPosAt(index, column, entry);
    if (record >= first && record < first + count) {
      index.DeleteRecordAt(entry);
      continue;
    }
    if (record >= first + count) SetBoxPos(index, column, entry, record - count);
    ++entry;
  }
}

bool IsCardRecord(const CardFile& cardFile, int record) {
  return record >= kFirstCardRecord.Value() && record < cardFile.cards.RecordCount();
}

// A card can follow the start sentinel or any card.
bool CanInsertAfter(const CardFile& cardFile, RecordNumber after) {
  return after.Value() >= 1 && after.Value() < cardFile.cards.RecordCount();
}

CardRecord ReadRecord(const TTbo2& cards, int record) {
  const TTBOStringList* entries = cards.Record(record);
  CardRecord fields;
  for (int column = 1; column <= cards.FieldCount(); ++column)
    fields.push_back(entries->Get(column));
  return fields;
}

// Writes the fields of a card into the current record.
void WriteRecord(TTbo2& cards, const CardRecord& fields) {
  for (int column = 1; column <= cards.FieldCount(); ++column) {
    const std::size_t at = static_cast<std::size_t>(column - 1);
    cards.SetFieldByIndex(column, at < fields.size() ? fields[at] : FieldValue());
  }
}

// Gives the current record the next card ID and the statistics of an inserted card.
void MakeInsertedCard(CardFile& cardFile, long& insertedCards) {
  TTbo2& cards = cardFile.cards;
  const CardColumns columns(cards);
  ++cardFile.highestCardId;
  ++insertedCards;
  char score[32];
  std::snprintf(score, sizeof score, "%09lld", kRetentionPerInsertedCard * insertedCards);
  cards.SetFieldByIndex(columns.id, CardId(cardFile.highestCardId).Text());
  cards.SetFieldByIndex(columns.topic, std::string(kUnworkedTopic));
  cards.SetFieldByIndex(columns.score, std::string(score));
  cards.SetFieldByIndex(columns.timeLearned, std::string(kUnworkedTimeLearned));
  cards.SetFieldByIndex(columns.timeRow, UnworkedTimeRow());
  cards.SetFieldByIndex(columns.yesNoRow, UnworkedYesNoRow());
}

// Inserts count empty records after record `after`, shifts the index entries behind them and
// lets fill write each new (current) record, then enters the new cards into the indexes.
template <typename Fill>
RecordNumber InsertRecords(CardFile& cardFile, RecordNumber after, int count, Fill fill) {
  TTbo2& cards = cardFile.cards;
  const int first = after.Value() + 1;
  const std::vector<IndexTable> indexes = IndexesOf(cardFile);
  for (const IndexTable& index : indexes) ShiftEntries(index.table, first, count);
  for (int k = 0; k < count; ++k) {
    cards.GoTo(first + k);
    cards.InsertRecord();
    fill(k);
  }
  for (const IndexTable& index : indexes) {
    for (int k = 0; k < count; ++k) InsertEntry(index, cards, first + k);
  }
  cards.GoTo(first);
  cardFile.changed = true;
  return RecordNumber(first);
}

bool AreCards(const CardFile& cardFile, RecordNumber first, int count) {
  return count >= 1 && IsCardRecord(cardFile, first.Value()) &&
         IsCardRecord(cardFile, first.Value() + count - 1);
}

}  // namespace

std::optional<RecordNumber> InsertNewCard(CardFile& cardFile, RecordNumber after,
                                          long& insertedCards) {
  if (!CanInsertAfter(cardFile, after)) return std::nullopt;
  return InsertRecords(cardFile, after, 1, [&](int) {
    TTbo2& cards = cardFile.cards;
    cards.SetField(card_column::kQuestion, std::string(kEmptySide));
    cards.SetField(card_column::kAnswer, std::string(kEmptySide));
    MakeInsertedCard(cardFile, insertedCards);
  });
}

bool MoveCard(CardFile& cardFile, RecordNumber from, RecordNumber to) {
  if (!IsCardRecord(cardFile, from.Value()) || !IsCardRecord(cardFile, to.Value())) return false;
  if (from == to) return cardFile.cards.GoTo(to.Value());
  cardFile.cards.MoveRecord(from.Value(), to.Value());
  const int low = std::min(from.Value(), to.Value());
  const int high = std::max(from.Value(), to.Value());
  const int shift = from < to ? -1 : 1;
  for (const IndexTable& index : IndexesOf(cardFile)) {
    const int column = BoxPosColumn(index.table);
    const int last = index.table.RecordCount() - 1;
    for (int entry = 2; entry <= last; ++entry) {
      const std::int64_t record = BoxPosAt(index.table, column, entry);
      if (record == from.Value()) {
        SetBoxPos(index.table, column, entry, to.Value());
      } else if (record >= low && record <= high) {
        SetBoxPos(index.table, column, entry, record + shift);
      }
    }
  }
  cardFile.cards.GoTo(to.Value());
  cardFile.changed = true;
  return true;
}

std::optional<std::vector<CardRecord>> CopyCards(const CardFile& cardFile, RecordNumber first,
                                                 int count) {
  if (!AreCards(cardFile, first, count)) return std::nullopt;
  std::vector<CardRecord> copies;
  for (int k = 0; k < count; ++k) copies.push_back(ReadRecord(cardFile.cards, first.Value() + k));
  return copies;
}

std::optional<RecordNumber> PasteCopies(CardFile& cardFile, RecordNumber after,
                                        std::span<const CardRecord> copies, long& insertedCards) {
  if (copies.empty() || !CanInsertAfter(cardFile, after)) return std::nullopt;
  return InsertRecords(cardFile, after, static_cast<int>(copies.size()), [&](int k) {
    WriteRecord(cardFile.cards, copies[static_cast<std::size_t>(k)]);
    MakeInsertedCard(cardFile, insertedCards);
  });
}

std::optional<std::vector<CardRecord>> CutCards(CardFile& cardFile, RecordNumber first, int count) {
  std::optional<std::vector<CardRecord>> cut = CopyCards(cardFile, first, count);
  if (!cut) return std::nullopt;
  for (int k = 0; k < count; ++k) cardFile.cards.DeleteRecordAt(first.Value());
  for (const IndexTable& index : IndexesOf(cardFile))
    RemoveEntries(index.table, first.Value(), count);
  cardFile.cards.GoTo(first.Value());
  cardFile.changed = true;
  return cut;
}

std::optional<RecordNumber> PasteCutCards(CardFile& cardFile, RecordNumber after,
                                          std::span<const CardRecord> cutCards) {
  if (cutCards.empty() || !CanInsertAfter(cardFile, after)) return std::nullopt;
  return InsertRecords(cardFile, after, static_cast<int>(cutCards.size()), [&](int k) {
    TTbo2& cards = cardFile.cards;
    WriteRecord(cards, cutCards[static_cast<std::size_t>(k)]);
    const long id = ParseCardId(cards.FieldView(card_column::kId)).Value();
    if (id > cardFile.highestCardId) cardFile.highestCardId = id;
  });
}

}  // namespace karteo
