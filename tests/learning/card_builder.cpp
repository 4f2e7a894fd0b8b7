/*
 * Builds card files in memory for the learning tests. A card description is turned into field
 * texts, these are written into a card table between two sentinel records, and a position index
 * sorted by score is derived from the finished table. Records count from 1 and the sentinels take
 * the first and last place, so cards run from record 2 to the last but one in both tables.
 */
#include "card_builder.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace karteo::testing {

namespace {

// The order is binding: Fields() returns its values in this order, and they are written by
// position, not by name.
const char* const kCardColumns[] = {"ID",    "Topic",       "Question", "Answer",
                                    "Score", "TimeLearned", "YesNoRow", "TimeRow"};

long long Decimal(const std::string& text) { return std::atoll(text.c_str()); }

// Last() makes the new record current before its fields are set. Field numbers start at 1, hence
// the + 1.
void AppendRecord(TTbo2& table, const std::vector<std::string>& values) {
  table.AppendRecord();
  table.Last();
  for (std::size_t i = 0; i < values.size(); ++i) {
    table.SetFieldByIndex(static_cast<int>(i) + 1, values[i]);
  }
}

}  // namespace

CardBuilder::CardBuilder(long id) : id_(id) {}

CardBuilder& CardBuilder::Question(std::string text) {
  question_ = std::move(text);
  return *this;
}
CardBuilder& CardBuilder::Answer(std::string text) {
  answer_ = std::move(text);
  return *this;
}
CardBuilder& CardBuilder::Topic(std::string text) {
  topic_ = std::move(text);
  return *this;
}
// Presentations must be added oldest first, because Fields() writes them out in reverse.
CardBuilder& CardBuilder::Known(std::uint32_t time) {
  presentations_.emplace_back(time, 'w');
  return *this;
}
CardBuilder& CardBuilder::NotKnown(std::uint32_t time) {
  presentations_.emplace_back(time, 'f');
  return *this;
}
CardBuilder& CardBuilder::Score(long long retention) {
  score_ = retention;
  return *this;
}
CardBuilder& CardBuilder::TimeLearned(std::string text) {
  timeLearned_ = std::move(text);
  return *this;
}
CardBuilder& CardBuilder::RawTimeRow(std::string text) {
  rawTimeRow_ = std::move(text);
  return *this;
}
CardBuilder& CardBuilder::RawYesNoRow(std::string text) {
  rawYesNoRow_ = std::move(text);
  return *this;
}
CardBuilder& CardBuilder::RawScore(std::string text) {
  rawScore_ = std::move(text);
  // Keeps the number in step with the raw text. Fields() writes the text itself, so it may have a
  // form that the nine-digit format would not produce.
  score_ = Decimal(*rawScore_);
  return *this;
}

std::string CardBuilder::Id() const {
  char text[16];
  std::snprintf(text, sizeof text, "%06ld", id_);
  return text;
}

// Writes the newest presentation first and fills up to 64 places. Known(10) followed by
// NotKnown(20) gives the times "20 10 0 ..." and the answers "fwf...". Raw texts, where set,
// replace the computed ones.
std::vector<std::string> CardBuilder::Fields() const {
  std::string timeRow;
  std::string yesNoRow;
  if (presentations_.empty()) {
    timeRow = "0";
    for (int i = 1; i < 64; ++i) timeRow += " 0";
    yesNoRow = std::string(64, 'f');
  } else {
    for (auto it = presentations_.rbegin(); it != presentations_.rend(); ++it) {
      timeRow += std::to_string(it->first) + " ";
      yesNoRow += it->second;
    }
    for (std::size_t i = presentations_.size(); i < 64; ++i) timeRow += "0 ";
    // Unused places get the same letter as a card not known; only their time of 0 tells them
    // apart.
    yesNoRow.resize(64, 'f');
  }
  char score[32];
  std::snprintf(score, sizeof score, "%09lld", score_);
  return {Id(),
          topic_,
          question_,
          answer_,
          rawScore_.value_or(score),
          timeLearned_,
          rawYesNoRow_.value_or(yesNoRow),
          rawTimeRow_.value_or(timeRow)};
}

TTbo2 EmptyCardTable() {
  TTbo2 cards;
  cards.Separator = 15;
  for (const char* column : kCardColumns) cards.AddField(column);
  AppendRecord(cards, {"@@", "", "", "", "", "", "", ""});
  AppendRecord(cards, {"##", "", "", "", "", "", "", ""});
  return cards;
}

TTbo2 SortedPositionIndex(const TTbo2& cards) {
  TTbo2 index;
  index.Separator = 15;
  index.AddField("BoxPos");
  index.AddField("Score");
  index.AddField("ID");
  const int idColumn = cards.FieldIndex("ID");
  const int scoreColumn = cards.FieldIndex("Score");
  // Leaves out both sentinels: a table of 6 records gives the 4 cards in records 2 to 5. The max
  // keeps a table with fewer than two records from turning into a huge unsigned size.
  std::vector<int> records(static_cast<std::size_t>(std::max(0, cards.RecordCount() - 2)));
  std::iota(records.begin(), records.end(), 2);
  // Stable, so cards with equal scores keep their table order and tests can predict the entry of
  // each failed card.
  std::stable_sort(records.begin(), records.end(), [&](int left, int right) {
    return Decimal(std::string(cards.ValueAt(scoreColumn, left))) <
           Decimal(std::string(cards.ValueAt(scoreColumn, right)));
  });
  // The scores of the two sentinels, -1 here and 999999999 at the end, enclose the card scores, so
  // the index stays in ascending order.
  AppendRecord(index, {"-1", "-1", "@@"});
  for (int record : records) {
    AppendRecord(index, {std::to_string(record), std::string(cards.ValueAt(scoreColumn, record)),
                         std::string(cards.ValueAt(idColumn, record))});
  }
  AppendRecord(index, {"999999", "999999999", "##"});
  return index;
}

CardFileBuilder& CardFileBuilder::Add(const CardBuilder& card) {
  cards_.push_back(card);
  return *this;
}

CardFile CardFileBuilder::Build() const {
  CardFile file;
  file.cards = EmptyCardTable();
  // Record 2 is the closing sentinel while the table has no cards. Each card is inserted before
  // it, and Next() then steps back onto it, so the cards end up in the order they were added.
  file.cards.GoTo(2);
  for (const CardBuilder& card : cards_) {
    file.cards.InsertRecord();
    const std::vector<std::string> fields = card.Fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
      file.cards.SetFieldByIndex(static_cast<int>(i) + 1, fields[i]);
    }
    file.cards.Next();
  }
  // Has to wait until the cards are all in, because the index stores their record numbers.
  file.positionIndex = SortedPositionIndex(file.cards);
  file.cards.GoTo(2);
  file.open = true;
  return file;
}

// Lists the card records in index order, without the sentinels at both ends.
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

}  // namespace karteo::testing
