#include "storage/index_build.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "storage/card_schema.h"
#include "storage/index_order.h"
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
  index.AppendRecord();
  index.Last();
  for (std::size_t c = 0; c < values.size(); ++c) {
    index.SetFieldByIndex(static_cast<int>(c) + 1, std::string(values[c]));
  }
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

void AppendCard(TTbo2& index, const TTbo2& cards, const std::vector<int>& sources, int record) {
  index.AppendRecord();
  index.Last();
  for (std::size_t c = 0; c < sources.size(); ++c) {
    std::string value =
        sources[c] == 0 ? std::to_string(record) : std::string(cards.ValueAt(sources[c], record));
    index.SetFieldByIndex(static_cast<int>(c) + 1, std::move(value));
  }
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
    std::vector<std::int64_t> keys(static_cast<std::size_t>(n - 2));
    for (int r = n - 1; r >= 2; --r) {
      if (r % 100 == 0) progress.SetPosition(n - r);
      keys[static_cast<std::size_t>(r - 2)] = NumericValue(cards.ValueAt(keyColumn, r));
    }
    cards.GoTo(2);

    const std::vector<int> order = IndexOrder(keys, EndKey(layout));
    index.DeleteRecordAt(2);
    for (int record : order) AppendCard(index, cards, sources, record);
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

}  // namespace

bool BuildPositionIndex(CardFile& cardFile, Dialogs& dialogs) {
  return BuildIndex(cardFile, dialogs, kPositionLayout);
}

bool BuildLinkIndex(CardFile& cardFile, Dialogs& dialogs) {
  const bool built = BuildIndex(cardFile, dialogs, kLinkLayout);
  if (cardFile.cards.RecordCount() > 2) cardFile.changed = true;
  return built;
}

void IndexAufbau(CardFile& cardFile, Dialogs& dialogs) {
  BuildPositionIndex(cardFile, dialogs);
  BuildLinkIndex(cardFile, dialogs);
}

}  // namespace karteo
