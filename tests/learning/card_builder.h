#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "storage/card_file.h"

namespace karteo::testing {

// One card with a chosen learning history, for tests. Presentations are given oldest first,
// as they happened; the builder writes them newest first as the card table keeps them.
class CardBuilder {
 public:
  explicit CardBuilder(long id);

  CardBuilder& Question(std::string text);
  CardBuilder& Answer(std::string text);
  CardBuilder& Topic(std::string text);
  // A judged presentation at the given time.
  CardBuilder& Known(std::uint32_t time);
  CardBuilder& NotKnown(std::uint32_t time);
  CardBuilder& Score(long long retention);  // written "%09ld"; default 1
  CardBuilder& TimeLearned(std::string text);
  // Raw field texts, overriding what the presentations would give.
  CardBuilder& RawTimeRow(std::string text);
  CardBuilder& RawYesNoRow(std::string text);
  CardBuilder& RawScore(std::string text);

  std::string Id() const;
  // The eight field values in column order.
  std::vector<std::string> Fields() const;
  long long ScoreValue() const { return score_; }

 private:
  long id_;
  std::string question_ = "Frage";
  std::string answer_ = "Antwort";
  std::string topic_ = "00";
  std::string timeLearned_ = "0";
  long long score_ = 1;
  std::vector<std::pair<std::uint32_t, char>> presentations_;  // oldest first
  std::optional<std::string> rawTimeRow_;
  std::optional<std::string> rawYesNoRow_;
  std::optional<std::string> rawScore_;
};

// An empty card table with the eight columns and the two sentinel records.
TTbo2 EmptyCardTable();

// A card file in memory: the card table with its sentinels and a consistent position index
// (sorted by Score, equal scores in record order). Cards are records 2, 3, ... in the order
// added.
class CardFileBuilder {
 public:
  CardFileBuilder& Add(const CardBuilder& card);
  // Adds count cards with consecutive IDs from firstId, each made by the function.
  template <typename Make>
  CardFileBuilder& AddMany(int count, long firstId, Make make) {
    for (int i = 0; i < count; ++i) Add(make(CardBuilder(firstId + i), i));
    return *this;
  }
  CardFile Build() const;

 private:
  std::vector<CardBuilder> cards_;
};

// The position index of a card table: sentinels and one entry per card sorted by Score.
TTbo2 SortedPositionIndex(const TTbo2& cards);

// The BoxPos values of the index entries between the sentinels, in index order.
std::vector<int> IndexOrder(const TTbo2& index);

// The value of a field of a card table record.
std::string FieldOf(const TTbo2& table, int record, const std::string& column);

}  // namespace karteo::testing
