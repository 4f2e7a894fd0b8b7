// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/test_card.h"

#include <cstdio>
#include <cstdlib>

namespace karteo::testing {

namespace {

// Builds the field texts of one card for test card files. The setters only store values and return
// the card itself, so calls can be chained. Fields works out the score and the two history rows
// when asked, and a raw text, where one was set, takes the place of the computed one.
constexpr int kHistoryLength = 64;

// Pads with zeros to at least six characters: 42 becomes "000042", and a longer number keeps all
// its digits.
std::string SixDigits(long id) {
  char text[24];
  std::snprintf(text, sizeof text, "%06ld", id);
  return text;
}

}  // namespace

TestCard::TestCard(long id, std::string question, std::string answer, long long retention)
    : id_(SixDigits(id)),
      question_(std::move(question)),
      answer_(std::move(answer)),
      score_(retention) {}

TestCard::TestCard(std::string idText)
    : id_(std::move(idText)), question_("Frage"), answer_("Antwort") {}

TestCard& TestCard::Question(std::string text) {
  question_ = std::move(text);
  return *this;
}
TestCard& TestCard::Answer(std::string text) {
  answer_ = std::move(text);
  return *this;
}
TestCard& TestCard::Sides(std::string front, std::string back) {
  question_ = std::move(front);
  answer_ = std::move(back);
  return *this;
}
TestCard& TestCard::Topic(std::string text) {
  topic_ = std::move(text);
  return *this;
}
TestCard& TestCard::Known(std::uint32_t time) {
  presentations_.emplace_back(time, 'w');
  return *this;
}
TestCard& TestCard::NotKnown(std::uint32_t time) {
  presentations_.emplace_back(time, 'f');
  return *this;
}
TestCard& TestCard::Score(long long retention) {
  score_ = retention;
  // Without this, a raw text set earlier would still win over the new number in Fields.
  rawScore_.reset();
  return *this;
}
TestCard& TestCard::TimeLearned(std::string text) {
  timeLearned_ = std::move(text);
  return *this;
}
TestCard& TestCard::RawTimeRow(std::string text) {
  rawTimeRow_ = std::move(text);
  return *this;
}
TestCard& TestCard::RawYesNoRow(std::string text) {
  rawYesNoRow_ = std::move(text);
  return *this;
}
TestCard& TestCard::RawScore(std::string text) {
  // Read before the move, which may leave text empty. ScoreValue then gives the number the text
  // starts with, or 0, while Fields returns the text as given.
  score_ = std::atoll(text.c_str());
  rawScore_ = std::move(text);
  return *this;
}

long TestCard::IdNumber() const { return std::atol(id_.c_str()); }

std::vector<std::string> TestCard::Fields() const {
  std::string timeRow;
  std::string yesNoRow;
  if (presentations_.empty()) {
    timeRow = "0";
    // The first zero is already there, so this makes 64 zeros parted by single spaces, with none
    // at the end.
    for (int i = 1; i < kHistoryLength; ++i) timeRow += " 0";
    yesNoRow = std::string(kHistoryLength, 'f');
  } else {
    // Walks backwards to put the newest first. Known(100) followed by NotKnown(200) gives "200 100
    // " and "fw", then 62 times "0 " and 62 more 'f'. Unlike the row of an unworked card, this
    // time row ends in a space.
    for (auto it = presentations_.rbegin(); it != presentations_.rend(); ++it) {
      timeRow += std::to_string(it->first) + " ";
      yesNoRow += it->second;
    }
    for (std::size_t i = presentations_.size(); i < kHistoryLength; ++i) timeRow += "0 ";
    yesNoRow.resize(kHistoryLength, 'f');
  }
  char score[32];
  std::snprintf(score, sizeof score, "%09lld", score_);
  return {id_,
          topic_,
          question_,
          answer_,
          rawScore_.value_or(score),
          timeLearned_,
          rawYesNoRow_.value_or(yesNoRow),
          rawTimeRow_.value_or(timeRow)};
}

}  // namespace karteo::testing
