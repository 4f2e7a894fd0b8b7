// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/index_build.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "storage/card_schema.h"
#include "storage/index_order.h"
#include "storage/index_value_slots.h"
#include "storage/numeric_field.h"

namespace karteo {
namespace {

// An index column named BoxPos holds the card's record number; every other column copies the
// card table field of the same name.
constexpr std::string_view kRecordNumberColumn = "BoxPos";

struct IndexLayout {
  TTbo2 CardFile::*table;
  std::span<const std::string_view> columns;
  std::span<const std::string_view> startSentinel;
  std::span<const std::string_view> endSentinel;
  std::string_view keyColumn;  // card table column the index is sorted by
  std::string_view upperLine;
  std::string_view errorMessage;
};

const IndexLayout kPositionLayout{&CardFile::positionIndex,
                                  kPositionIndexColumns,
                                  kPositionIndexStart,
                                  kPositionIndexEnd,
                                  card_column::kScore,
                                  "Index aufbauen",
                                  "\nIndexaufbau Fehler,\nDefekt in Kartei.\nSiehe Hilfeindex!"};

const IndexLayout kLinkLayout{&CardFile::linkIndex,
                              kLinkIndexColumns,
                              kLinkIndexStart,
                              kLinkIndexEnd,
                              card_column::kId,
                              "Linkindex aufbauen",
                              "\nLinkindexaufbau Fehler,\nDefekt in Kartei.\nSiehe Hilfeindex!"};

void AppendValues(TTbo2& index, std::span<const std::string_view> values) {
  index.AppendRecord(values);
  index.Last();
}

// The numeric key of the end sentinel: every card key above it stays out of the index.
std::int64_t EndKey(const IndexLayout& layout) {
  const auto key = std::find(layout.columns.begin(), layout.columns.end(), layout.keyColumn);
  return NumericValue(layout.endSentinel[static_cast<std::size_t>(key - layout.columns.begin())]);
}

// The card table column that feeds each index column (0 for the record number).
std::vector<int> SourceColumns(const IndexLayout& layout, const TTbo2& cards) {
  std::vector<int> sources;
  for (std::string_view column : layout.columns) {
    sources.push_back(column == kRecordNumberColumn ? 0 : cards.FieldIndex(column));
  }
  return sources;
}

// What the build reads from the cards, gathered in one walk over the card table from the
// last card record to the first: the numeric keys, and the values of each card's index
// record, kept together per card so that filling the index in key order does not wander
// over the whole table again.
struct CardExtract {
  std::vector<std::int64_t> keys;  // keys[r - 2] of card record r
  IndexValueSlots values;
  std::size_t valueBytes = 0;  // of all index records together
};

CardExtract ExtractCards(const TTbo2& cards, int keyColumn, const std::vector<int>& sources,
                         Progress& progress) {
  const int n = cards.RecordCount();
  const std::size_t cardCount = static_cast<std::size_t>(n - 2);
  CardExtract extract{std::vector<std::int64_t>(cardCount),
                      IndexValueSlots(cardCount, sources.size())};
  std::vector<std::string_view> values(sources.size());
  char number[16];
  // Card records lie far apart in memory: the bounds of a record are asked for well ahead,
  // its values once its bounds are there.
  constexpr int kBoundsAhead = 16;
  constexpr int kValuesAhead = 8;
  for (int r = n - 1; r >= 2; --r) {
    if (r % 100 == 0) progress.SetPosition(n - r);
    if (r - kBoundsAhead >= 2) cards.Record(r - kBoundsAhead)->PrefetchBounds();
    if (r - kValuesAhead >= 2) {
      const TTBOStringList& ahead = *cards.Record(r - kValuesAhead);
      for (int source : sources) {
        if (source != 0) __builtin_prefetch(ahead.View(source).data());
      }
    }
    const TTBOStringList& fields = *cards.Record(r);
    const std::size_t card = static_cast<std::size_t>(r - 2);
    extract.keys[card] = NumericValue(fields.View(keyColumn));
    for (std::size_t c = 0; c < sources.size(); ++c) {
      if (sources[c] == 0) {
        const auto written = std::to_chars(number, number + sizeof number, r);
        values[c] = std::string_view(number, static_cast<std::size_t>(written.ptr - number));
      } else {
        values[c] = fields.View(sources[c]);
      }
    }
    for (const std::string_view value : values) extract.valueBytes += value.size();
    extract.values.Store(card, values);
  }
  return extract;
}

bool BuildIndex(CardFile& cardFile, Dialogs& dialogs, const IndexLayout& layout) {
  TTbo2& index = cardFile.*layout.table;
  TTbo2& cards = cardFile.cards;
  index.Clear();
  for (std::string_view column : layout.columns) index.AddField(column);
  index.Separator = kCardFileSeparator;
  AppendValues(index, layout.startSentinel);
  AppendValues(index, layout.endSentinel);

  Progress& progress = dialogs.ProgressWindow();
  const int n = cards.RecordCount();
  if (n <= 2) {
    progress.Close();
    return true;
  }

  bool built = true;
  try {
    progress.Show();
    progress.SetStep(layout.upperLine, colours::kBlue);
    progress.SetStatus("Speichertabelle");
    progress.SetRange(1, n);

    const int keyColumn = cards.FieldIndex(layout.keyColumn);
    const std::vector<int> sources = SourceColumns(layout, cards);
    // Cards are entered from the last to the first; the walk leaves record 2 current.
    const CardExtract extract = ExtractCards(cards, keyColumn, sources, progress);
    cards.GoTo(2);

    const std::vector<int> order = IndexOrder(extract.keys, EndKey(layout));
    index.DeleteRecordAt(2);
    std::size_t endSentinelBytes = 0;
    for (const std::string_view value : layout.endSentinel) endSentinelBytes += value.size();
    index.ReserveAppendedRecords(static_cast<int>(order.size()) + 1,
                                 extract.valueBytes + endSentinelBytes);
    std::vector<std::string_view> values(sources.size());
    // Cards come in key order, scattered over the extract: their values are asked for ahead.
    constexpr std::size_t kAhead = 16;
    for (std::size_t i = 0; i < order.size(); ++i) {
      if (i + kAhead < order.size()) {
        extract.values.Prefetch(static_cast<std::size_t>(order[i + kAhead] - 2));
      }
      extract.values.Load(static_cast<std::size_t>(order[i] - 2), values);
      index.AppendRecord(values);
    }
    AppendValues(index, layout.endSentinel);
    cardFile.indexTablesStale = false;
  } catch (const std::exception&) {
    dialogs.Message(layout.errorMessage, 40);
    cardFile.indexTablesStale = true;
    built = false;
  }
  progress.Close();
  return built;
}

// Empty when the index has the layout's columns in their order and begins and ends with the
// layout's sentinel records; otherwise what is wrong.
std::string SentinelFault(const TTbo2& index, const IndexLayout& layout) {
  if (index.FieldCount() != static_cast<int>(layout.columns.size())) {
    return "hat " + std::to_string(index.FieldCount()) + " Spalten, nicht " +
           std::to_string(layout.columns.size());
  }
  const int last = index.RecordCount();
  if (last < 2) return "hat keine Endmarken";
  for (std::size_t c = 0; c < layout.columns.size(); ++c) {
    const int column = static_cast<int>(c) + 1;
    const std::string name = "Spalte " + std::string(layout.columns[c]);
    if (index.FieldName(column) != std::string(layout.columns[c])) {
      return "hat keine " + name + " an Stelle " + std::to_string(column);
    }
    if (index.ValueAt(column, 1) != layout.startSentinel[c]) {
      return "Anfangsmarke hat in " + name + " \"" + std::string(index.ValueAt(column, 1)) +
             "\", nicht \"" + std::string(layout.startSentinel[c]) + "\"";
    }
    if (index.ValueAt(column, last) != layout.endSentinel[c]) {
      return "Endmarke hat in " + name + " \"" + std::string(index.ValueAt(column, last)) +
             "\", nicht \"" + std::string(layout.endSentinel[c]) + "\"";
    }
  }
  return {};
}

bool HoldsOnlySentinels(const TTbo2& index, const IndexLayout& layout) {
  return index.RecordCount() == 2 && SentinelFault(index, layout).empty();
}

}  // namespace

bool IsEmptyPositionIndex(const TTbo2& index) { return HoldsOnlySentinels(index, kPositionLayout); }

bool IsEmptyLinkIndex(const TTbo2& index) { return HoldsOnlySentinels(index, kLinkLayout); }

std::string PositionIndexSentinelFault(const TTbo2& index) {
  return SentinelFault(index, kPositionLayout);
}

std::string LinkIndexSentinelFault(const TTbo2& index) { return SentinelFault(index, kLinkLayout); }

bool BuildPositionIndex(CardFile& cardFile, Dialogs& dialogs) {
  return BuildIndex(cardFile, dialogs, kPositionLayout);
}

bool BuildLinkIndex(CardFile& cardFile, Dialogs& dialogs) {
  const bool built = BuildIndex(cardFile, dialogs, kLinkLayout);
  if (cardFile.cards.RecordCount() > 2) cardFile.changed = true;
  return built;
}

void RebuildIndexes(CardFile& cardFile, Dialogs& dialogs) {
  BuildPositionIndex(cardFile, dialogs);
  BuildLinkIndex(cardFile, dialogs);
}

}  // namespace karteo
