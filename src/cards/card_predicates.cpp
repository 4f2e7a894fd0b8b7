// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/card_predicates.h"

#include "storage/card_schema.h"

namespace karteo {

namespace {
// Classifies cards by plain text searches on their fields: the overloads that take a view or a
// table record fetch the text and pass it on, so each rule stands in one place, and a mixed-case
// mark such as "<Navigation>" matches neither constant.
constexpr std::string_view kNavigationMark = "<navigation>";
constexpr std::string_view kNavigationMarkInCapitals = "<NAVIGATION>";
}  // namespace

bool IsNavigationCard(std::string_view question) {
  return HasLowerCaseNavigationMark(question) ||
         question.find(kNavigationMarkInCapitals) != std::string_view::npos;
}

bool IsNavigationCard(const CardView& card) { return IsNavigationCard(card.Question()); }

bool IsNavigationCard(const TTbo2& cards, int record) {
  return IsNavigationCard(cards.ValueAt(cards.FieldIndex(card_column::kQuestion), record));
}

bool HasLowerCaseNavigationMark(std::string_view question) {
  return question.find(kNavigationMark) != std::string_view::npos;
}

// Only trailing characters are cut, so "-" followed by a space and a line break counts as empty,
// while " -" keeps its leading space and does not.
bool IsEmptySide(std::string_view side) {
  std::size_t end = side.size();
  while (end > 0 && (side[end - 1] == ' ' || side[end - 1] == '\r' || side[end - 1] == '\n')) {
    --end;
  }
  const std::string_view text = side.substr(0, end);
  return text.empty() || text == kEmptySide;
}

bool HasEmptySide(const CardView& card) {
  return IsEmptySide(card.Question()) || IsEmptySide(card.Answer());
}

bool HasEmptySide(const TTbo2& cards, int record) { return HasEmptySide(CardView(cards, record)); }

bool IsEndMarkerId(std::string_view id) { return id.find('#') != std::string_view::npos; }

}  // namespace karteo
