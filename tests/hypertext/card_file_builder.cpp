/*
 * Builds a card file in memory from a list of test cards. The cards go into one table in the order
 * given, between an "@@" and a "##" record. A second table then maps each padded ID to its record
 * number, sorted by ID, so the two tables may differ in order. Both are filled by appending a
 * record, moving to it and setting its fields.
 */
#include "card_file_builder.h"

#include <algorithm>
#include <cstdio>

namespace karteo::testing {

namespace {

std::string SixDigits(long id) {
  char text[16];
  // Pads 12 to "000012"; a seven-digit ID keeps all its digits.
  std::snprintf(text, sizeof text, "%06ld", id);
  return text;
}

}  // namespace

CardFile BuildCardFile(const std::vector<TestCard>& cards) {
  CardFile file;
  TTbo2& table = file.cards;
  for (const char* column :
       {"ID", "Topic", "Question", "Answer", "Score", "TimeLearned", "YesNoRow", "TimeRow"}) {
    table.AddField(column);
  }
  const auto append = [&table](const std::string& id, const TestCard& card) {
    table.AppendRecord();
    table.Last();
    table.SetField("ID", id);
    table.SetField("Question", card.question);
    table.SetField("Answer", std::string("Antwort"));
    table.SetField("Score", card.score);
    table.SetField("YesNoRow", card.yesNoRow);
    table.SetField("TimeRow", card.timeRow);
  };
  append("@@", TestCard{});
  for (const TestCard& card : cards) append(SixDigits(card.id), card);
  append("##", TestCard{});

  TTbo2& index = file.linkIndex;
  index.AddField("ID");
  index.AddField("BoxPos");
  std::vector<std::pair<long, int>> entries;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    // Records count from 1 and "@@" is the first, so IDs 5, 3 give (5, 2) and (3, 3).
    entries.emplace_back(cards[i].id, static_cast<int>(i) + 2);
  }
  // Stable, so cards sharing an ID stay in card order.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  const auto entry = [&index](const std::string& id, const std::string& position) {
    index.AppendRecord();
    index.Last();
    index.SetField("ID", id);
    index.SetField("BoxPos", position);
  };
  entry("-1", "-1");
  for (const auto& [id, record] : entries) entry(SixDigits(id), std::to_string(record));
  entry("999999", "999999");
  return file;
}

CardFile BuildCardFileWithIds(const std::vector<long>& ids) {
  std::vector<TestCard> cards;
  for (long id : ids) {
    TestCard card;
    card.id = id;
    cards.push_back(card);
  }
  return BuildCardFile(cards);
}

}  // namespace karteo::testing
