// SPDX-License-Identifier: GPL-3.0-or-later
#include "answer/choice_check.h"

#include <algorithm>

#include "cards/plain_text.h"

namespace karteo {

namespace {

// Judges the choice window's answers by looking for choice labels in the card's answering side.
// Single choice searches the stored side directly, while multiple choice first cuts its plain text
// into tokens and compares them with the ticked boxes. Both take their labels from ChoiceLabel.
constexpr std::size_t kTokenLimit = 18;

// Byte by byte: the plain A to Z and 0 to 9, as the labels are.
bool IsTokenCharacter(char c, ChoicePage page) {
  return page == ChoicePage::kLetters ? (c >= 'A' && c <= 'Z') : (c >= '0' && c <= '9');
}

char Capital(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::string ChoiceLabel(ChoicePage page, int index) {
  if (page == ChoicePage::kLetters) return std::string(1, static_cast<char>('A' + index));
  return std::to_string(index);
}

bool SingleChoiceRight(std::string_view side, ChoicePage page, int index) {
  const std::string label = ChoiceLabel(page, index);
  if (side.find(label) != std::string_view::npos) return true;
  if (page != ChoicePage::kLetters) return false;
  // The same letter in small type: index 2 gives "C", then 'c'.
  const char small = static_cast<char>(label[0] - 'A' + 'a');
  return side.find(small) != std::string_view::npos;
}

std::vector<std::string> ChoiceTokens(std::string_view side, ChoicePage page) {
  std::string text = PlainTextOf(side);
  // Everything that cannot belong to a label becomes a space, so spaces are the only separators
  // below.
  for (char& c : text) {
    if (page == ChoicePage::kLetters) c = Capital(c);
    if (!IsTokenCharacter(c, page)) c = ' ';
  }
  std::vector<std::string> tokens;
  for (std::size_t i = 0; i < text.size() && tokens.size() < kTokenLimit; ++i) {
    if (text[i] == ' ' || (i > 0 && text[i - 1] != ' ')) continue;
    std::string token(1, text[i]);
    // Used characters are blanked, so a longer run splits into pairs: "123" gives "12", then "3".
    text[i] = ' ';
    if (i + 1 < text.size() && text[i + 1] != ' ') {
      token += text[i + 1];
      text[i + 1] = ' ';
    }
    tokens.push_back(std::move(token));
  }
  return tokens;
}

bool MultipleChoiceRight(std::string_view side, ChoicePage page, const ChoiceTicks& ticked) {
  const std::vector<std::string> tokens = ChoiceTokens(side, page);
  std::size_t hits = 0;
  for (const std::string& token : tokens) {
    for (int index = 0; index < kChoiceCount; ++index) {
      if (token != ChoiceLabel(page, index)) continue;
      if (!ticked[index]) return false;
      ++hits;
    }
  }
  const auto tickedCount = static_cast<std::size_t>(std::count(ticked.begin(), ticked.end(), true));
  // A token that names no label, such as "AB" or "05", adds no hit and makes the answer wrong. The
  // second test catches surplus ticks: the token "A" with A and B ticked fails.
  return tokens.size() <= hits && tokens.size() >= tickedCount;
}

}  // namespace karteo
