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

// What the build reads from the cards, gathered in one backward pass over the card table:
// the numeric keys, and the texts that the index copies, kept in one compact block so that
// filling the index in key order does not wander over the whole table again. Each card's
// text bounds lie together, so that reading a card in key order touches two places only.
class CardExtract {
 public:
  CardExtract(const TTbo2& cards, const std::vector<int>& sources)
      : cardCount_(cards.RecordCount() - 2) {
    for (int source : sources) {
      if (source != 0) copied_.push_back(source);
    }
    keys_.resize(static_cast<std::size_t>(cardCount_));
    bounds_.resize((copied_.size() + 1) * static_cast<std::size_t>(cardCount_));
    text_.reserve(static_cast<std::size_t>(cardCount_) * 16 * copied_.size());
  }

  // Reads card record r.
  void Read(const TTbo2& cards, int keyColumn, int record) {
    const TTBOStringList& fields = *cards.Record(record);
    keys_[Card(record)] =
        NumericValue(keyColumn <= cards.FieldCount() ? fields.View(keyColumn) : std::string_view());
    std::size_t* bounds = &bounds_[Slot(record)];
    bounds[0] = text_.size();
    for (std::size_t k = 0; k < copied_.size(); ++k) {
      if (copied_[k] >= 1 && copied_[k] <= cards.FieldCount())
        text_.append(fields.View(copied_[k]));
      bounds[k + 1] = text_.size();
    }
  }

  const std::vector<std::int64_t>& Keys() const { return keys_; }

  // The k-th copied text of card record r.
  std::string_view Text(int record, std::size_t k) const {
    const std::size_t* bounds = &bounds_[Slot(record)];
    return std::string_view(text_).substr(bounds[k], bounds[k + 1] - bounds[k]);
  }

  // Asks the processor for what Text will read of the card: its bounds, or once they are
  // there, its text.
  void PrefetchBounds(int record) const { __builtin_prefetch(&bounds_[Slot(record)]); }
  void PrefetchText(int record) const { __builtin_prefetch(text_.data() + bounds_[Slot(record)]); }

 private:
  std::size_t Card(int record) const { return static_cast<std::size_t>(record - 2); }
  std::size_t Slot(int record) const { return Card(record) * (copied_.size() + 1); }

  int cardCount_;
  std::vector<int> copied_;
  std::vector<std::int64_t> keys_;
  std::string text_;
  std::vector<std::size_t> bounds_;  // per card: where its first text begins, then each end
};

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
    CardExtract extract(cards, sources);
    for (int r = n - 1; r >= 2; --r) {
      if (r % 100 == 0) progress.SetPosition(n - r);
      extract.Read(cards, keyColumn, r);
    }
    cards.GoTo(2);

    const std::vector<int> order = IndexOrder(extract.Keys(), EndKey(layout));
    index.DeleteRecordAt(2);
    std::vector<std::string_view> values(sources.size());
    char number[16];
    // Cards come in key order, scattered over the extract: their memory is asked for ahead.
    constexpr std::size_t kBoundsAhead = 16;
    constexpr std::size_t kTextAhead = 8;
    for (std::size_t i = 0; i < order.size(); ++i) {
      if (i + kBoundsAhead < order.size()) extract.PrefetchBounds(order[i + kBoundsAhead]);
      if (i + kTextAhead < order.size()) extract.PrefetchText(order[i + kTextAhead]);
      const int record = order[i];
      std::size_t k = 0;
      for (std::size_t c = 0; c < sources.size(); ++c) {
        if (sources[c] == 0) {
          const auto written = std::to_chars(number, number + sizeof number, record);
          values[c] = std::string_view(number, static_cast<std::size_t>(written.ptr - number));
        } else {
          values[c] = extract.Text(record, k++);
        }
      }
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
// layout's sentinel records; otherwise what is wrong, in English.
std::string SentinelFault(const TTbo2& index, const IndexLayout& layout) {
  if (index.FieldCount() != static_cast<int>(layout.columns.size())) {
    return "has " + std::to_string(index.FieldCount()) + " columns, not " +
           std::to_string(layout.columns.size());
  }
  const int last = index.RecordCount();
  if (last < 2) return "lacks its sentinel records";
  for (std::size_t c = 0; c < layout.columns.size(); ++c) {
    const int column = static_cast<int>(c) + 1;
    const std::string name = "column " + std::string(layout.columns[c]);
    if (index.FieldName(column) != std::string(layout.columns[c])) {
      return "has no " + name + " in place " + std::to_string(column);
    }
    if (index.ValueAt(column, 1) != layout.startSentinel[c]) {
      return "start sentinel has " + name + " \"" + std::string(index.ValueAt(column, 1)) +
             "\", not \"" + std::string(layout.startSentinel[c]) + "\"";
    }
    if (index.ValueAt(column, last) != layout.endSentinel[c]) {
      return "end sentinel has " + name + " \"" + std::string(index.ValueAt(column, last)) +
             "\", not \"" + std::string(layout.endSentinel[c]) + "\"";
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
