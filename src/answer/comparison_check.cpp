// SPDX-License-Identifier: GPL-3.0-or-later
#include "answer/comparison_check.h"

#include <algorithm>

#include "cards/plain_text.h"
#include "platform/cp1252.h"

namespace karteo {

namespace {

// Checks a typed answer while it grows, looking only at the word around the caret. Check first
// honours the input control switch, then the run of trailing spaces that reveals the answer, and
// only then searches the plain answer for the word, with exact case before folded case.
constexpr std::size_t kLookedAt = 199;
constexpr std::size_t kWordLimit = 100;
constexpr std::size_t kBarLimit = 198;
constexpr char kBarCharacter = '\x0F';

bool IsDelimiter(char c) {
  return c == '\n' || c == '\r' || c == ' ' || c == '!' || c == ',' || c == ';' || c == '?';
}

// A text of nothing but spaces counts whole; an empty one gives 0.
std::size_t TrailingSpaces(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? text.size() : text.size() - last - 1;
}

// Umlauts and accented capitals fold as well: a German answer differs in their case too.
std::string FoldCase(std::string_view text) {
  std::string folded(text);
  for (char& c : folded) c = static_cast<char>(Cp1252ToLower(static_cast<unsigned char>(c)));
  return folded;
}

}  // namespace

std::string ComparisonCheck::ToggleInputControl() {
  inputControl_ = !inputControl_;
  return inputControl_ ? "Eingabekontrolle eingeschaltet" : "Eingabekontrolle ausgeschaltet";
}

// The result points into the given text and must not outlive it. In "der Hund" with the caret at
// 6, start goes back to 4 and end runs on to 8, which gives "Hund".
std::string_view WordAtCaret(std::string_view text, int caret) {
  std::size_t start = static_cast<std::size_t>(std::clamp(caret, 0, static_cast<int>(text.size())));
  while (start > 0 && !IsDelimiter(text[start - 1])) --start;
  std::size_t end = start;
  while (end < text.size() && !IsDelimiter(text[end]) && end - start < kWordLimit) ++end;
  return text.substr(start, end - start);
}

ComparisonResult ComparisonCheck::Check(std::string_view typed, int caret,
                                        std::string_view answerSide) const {
  ComparisonResult result;
  if (!inputControl_) return result;
  const std::string_view text = typed.substr(0, std::min(typed.size(), kLookedAt));
  if (TrailingSpaces(text) >= static_cast<std::size_t>(revealSpaces_)) {
    result.status = ComparisonStatus::kReveal;
    return result;
  }
  // A caret beyond the part looked at checks the word at the end of that part.
  caret = std::clamp(caret, 0, static_cast<int>(text.size()));
  const std::string_view word = WordAtCaret(text, caret);
  const std::string reference = PlainTextOf(answerSide);
  // An empty word, as after a single space at the end of the text, is found in any answer and so
  // counts as a match.
  if (reference.find(word) != std::string::npos) {
    result.status = ComparisonStatus::kMatch;
    result.statusText.assign(std::min(text.size(), kBarLimit), kBarCharacter);
  } else if (FoldCase(reference).find(FoldCase(word)) != std::string::npos) {
    result.status = ComparisonStatus::kCaseOnly;
    result.statusText = kCaseOnlyNote;
  } else {
    result.status = ComparisonStatus::kWrong;
    result.statusText = kWrongNote;
    result.selectFrom = caret - 1;
  }
  return result;
}

}  // namespace karteo
