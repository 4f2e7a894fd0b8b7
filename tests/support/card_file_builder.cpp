// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/card_file_builder.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <stdexcept>
#include <utility>

#include "storage/card_schema.h"
#include "storage/index_build.h"
#include "storage/numeric_field.h"
#include "support/recording_dialogs.h"

namespace karteo::testing {

namespace {

// Builds card files for tests from a list of TestCard, in memory or on disk. The Add methods
// collect the cards; CardTable lays them out between a first record "@@" and a last record "##",
// so the first card is record 2, and the index code relies on that. Build adds indexes made by the
// plain sorts written here, while InMemory calls BuildPositionIndex and BuildLinkIndex, and Write
// saves what InMemory returns. The free functions at the end read tables back for comparison.
constexpr int kSeparator = 15;

// Text without leading digits gives 0, so an empty score sorts as 0.
long long Decimal(const std::string& text) { return std::atoll(text.c_str()); }

void AppendRecord(TTbo2& table, const std::vector<std::string>& values) {
  table.AppendRecord();
  table.Last();
  for (std::size_t i = 0; i < values.size(); ++i) {
    table.SetFieldByIndex(static_cast<int>(i) + 1, values[i]);
  }
}

// Maps ids to card table records in ascending order of id. With cards 7 and 3 the records are 2
// and 3, so the entries become 3 -> 3 and 7 -> 2.
TTbo2 IdOrderedLinkIndex(const std::vector<TestCard>& cards) {
  TTbo2 index;
  index.Separator = kSeparator;
  index.AddField("ID");
  index.AddField("BoxPos");
  std::vector<std::pair<long, int>> entries;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    entries.emplace_back(cards[i].IdNumber(), static_cast<int>(i) + 2);
  }
  // The sort is stable, so cards with equal ids stay in table order.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  AppendRecord(index, {"-1", "-1"});
  for (const auto& [id, record] : entries) {
    AppendRecord(index, {FormatCardId(id), std::to_string(record)});
  }
  AppendRecord(index, {"999999", "999999"});
  return index;
}

}  // namespace

CardFileBuilder::CardFileBuilder(const std::vector<TestCard>& cards) {
  for (const TestCard& card : cards) Add(card);
}

CardFileBuilder& CardFileBuilder::Add(TestCard card) {
  // lastId_ never falls: after ids 10 and 3 it is still 10. It must be updated before the card is
  // moved from in the next line.
  lastId_ = std::max(lastId_, static_cast<long>(NumericValue(card.Id())));
  cards_.push_back(std::move(card));
  return *this;
}

CardFileBuilder& CardFileBuilder::AddCards(int count) {
  // Add raises lastId_ on each pass, so after id 5 a count of 3 gives 6, 7 and 8.
  for (int i = 0; i < count; ++i) Add(TestCard(lastId_ + 1));
  return *this;
}

CardFileBuilder& CardFileBuilder::AddIds(const std::vector<std::string>& ids) {
  for (const std::string& id : ids) Add(TestCard(id));
  return *this;
}

CardFileBuilder& CardFileBuilder::AddIds(const std::vector<long>& ids) {
  for (long id : ids) Add(TestCard(id));
  return *this;
}

CardFileBuilder& CardFileBuilder::AddScores(const std::vector<std::string>& scores) {
  for (const std::string& score : scores) Add(TestCard(lastId_ + 1).RawScore(score));
  return *this;
}

TTbo2 CardFileBuilder::CardTable() const {
  TTbo2 table = EmptyCardTable();
  // InsertRecord works before the current record, so the loop starts on "##". Each new record
  // takes that number, is filled, and Next steps back onto "##", which keeps the cards in order.
  table.GoTo(table.RecordCount());
  for (const TestCard& card : cards_) {
    table.InsertRecord();
    const std::vector<std::string> fields = card.Fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
      table.SetFieldByIndex(static_cast<int>(i) + 1, fields[i]);
    }
    table.Next();
  }
  return table;
}

CardFile CardFileBuilder::Build() const {
  CardFile file;
  file.cards = CardTable();
  file.positionIndex = SortedPositionIndex(file.cards);
  file.linkIndex = IdOrderedLinkIndex(cards_);
  // Record 2 is the first card, or "##" when there are no cards.
  file.cards.GoTo(2);
  file.open = true;
  return file;
}

CardFile CardFileBuilder::InMemory() const {
  CardFile cardFile;
  cardFile.cards = CardTable();
  RecordingDialogs dialogs;
  BuildPositionIndex(cardFile, dialogs);
  BuildLinkIndex(cardFile, dialogs);
  for (const TestCard& card : cards_) {
    cardFile.highestCardId = std::max(cardFile.highestCardId, card.IdNumber());
  }
  // Cleared after the indexes are built, so that their building does not count as a change.
  cardFile.changed = false;
  return cardFile;
}

// Returns the path of the ".tbo" file and throws if a save fails. The directory must exist, since
// Save does not create it.
std::string CardFileBuilder::Write(const std::string& directory, const std::string& name,
                                   bool withIndexes) const {
  const std::string base = directory + "/" + name;
  CardFile cardFile = InMemory();
  if (!cardFile.cards.Save(base + ".tbo")) throw std::runtime_error("cannot write " + base);
  if (withIndexes &&
      !(cardFile.positionIndex.Save(base + ".row") && cardFile.linkIndex.Save(base + ".idt"))) {
    throw std::runtime_error("cannot write the indexes of " + base);
  }
  return base + ".tbo";
}

TTbo2 EmptyCardTable() {
  TTbo2 cards;
  cards.Separator = kSeparator;
  for (const char* column :
       {"ID", "Topic", "Question", "Answer", "Score", "TimeLearned", "YesNoRow", "TimeRow"}) {
    cards.AddField(column);
  }
  AppendRecord(cards, {"@@", "", "", "", "", "", "", ""});
  AppendRecord(cards, {"##", "", "", "", "", "", "", ""});
  return cards;
}

TTbo2 SortedPositionIndex(const TTbo2& cards) {
  TTbo2 index;
  index.Separator = kSeparator;
  index.AddField("BoxPos");
  index.AddField("Score");
  index.AddField("ID");
  const int idColumn = cards.FieldIndex("ID");
  const int scoreColumn = cards.FieldIndex("Score");
  // Leaves out the two end records: 5 records give 2, 3 and 4. Without the max, a table of fewer
  // than two records would turn a negative count into a huge size.
  std::vector<int> records(static_cast<std::size_t>(std::max(0, cards.RecordCount() - 2)));
  std::iota(records.begin(), records.end(), 2);
  // Scores compare as numbers, so 9 comes before 10, and equal scores keep the card order.
  std::stable_sort(records.begin(), records.end(), [&](int left, int right) {
    return Decimal(std::string(cards.ValueAt(scoreColumn, left))) <
           Decimal(std::string(cards.ValueAt(scoreColumn, right)));
  });
  AppendRecord(index, {"-1", "-1", "@@"});
  for (int record : records) {
    AppendRecord(index, {std::to_string(record), std::string(cards.ValueAt(scoreColumn, record)),
                         std::string(cards.ValueAt(idColumn, record))});
  }
  AppendRecord(index, {"999999", "999999999", "##"});
  return index;
}

// Skips the first and last rows, which are not cards; an index with only those two gives an empty
// list.
std::vector<int> IndexOrder(const TTbo2& index) {
  std::vector<int> order;
  const int boxPos = index.FieldIndex("BoxPos");
  for (int record = 2; record < index.RecordCount(); ++record) {
    order.push_back(static_cast<int>(Decimal(std::string(index.ValueAt(boxPos, record)))));
  }
  return order;
}

std::string FieldOf(const TTbo2& table, int record, const std::string& column) {
  return std::string(table.ValueAt(table.FieldIndex(column), record));
}

// Includes the end records. Absent and empty values both come out as "", so equal rows do not
// prove that these match.
std::vector<std::vector<std::string>> Rows(const TTbo2& table) {
  std::vector<std::vector<std::string>> rows;
  for (int record = 1; record <= table.RecordCount(); ++record) {
    std::vector<std::string> row;
    for (int column = 1; column <= table.FieldCount(); ++column) {
      row.emplace_back(table.ValueAt(column, record));
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace karteo::testing
