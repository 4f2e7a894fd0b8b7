// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace karteo::testing {

// One card of a test card file, unworked unless told otherwise. Presentations are given
// oldest first, as they happened; the card writes them newest first as the card table keeps
// them. The short constructor form lets a list of cards read {id, front, back, retention}.
class TestCard {
 public:
  TestCard(long id, std::string question = "Frage", std::string answer = "Antwort",
           long long retention = 1);
  // An ID text as it stands in the table, also one that is no card number.
  explicit TestCard(std::string idText);

  TestCard& Question(std::string text);
  TestCard& Answer(std::string text);
  TestCard& Sides(std::string front, std::string back);
  TestCard& Topic(std::string text);
  // A judged presentation at the given time.
  TestCard& Known(std::uint32_t time);
  TestCard& NotKnown(std::uint32_t time);
  TestCard& Score(long long retention);  // written "%09lld"
  TestCard& TimeLearned(std::string text);
  // Raw field texts, overriding what the presentations and the retention would give.
  TestCard& RawTimeRow(std::string text);
  TestCard& RawYesNoRow(std::string text);
  TestCard& RawScore(std::string text);

  const std::string& Id() const { return id_; }
  // The number the ID text starts with (0 when it starts with none).
  long IdNumber() const;
  // The eight field values in card table column order.
  std::vector<std::string> Fields() const;
  long long ScoreValue() const { return score_; }

 private:
  std::string id_;
  std::string question_;
  std::string answer_;
  std::string topic_ = "00";
  std::string timeLearned_ = "00";
  long long score_ = 1;
  std::vector<std::pair<std::uint32_t, char>> presentations_;  // oldest first
  std::optional<std::string> rawTimeRow_;
  std::optional<std::string> rawYesNoRow_;
  std::optional<std::string> rawScore_;
};

}  // namespace karteo::testing
