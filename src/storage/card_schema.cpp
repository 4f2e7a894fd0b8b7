// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/card_schema.h"

#include <cstdio>

namespace karteo {
namespace {

// Length of a history row: the learning history keeps the newest 64 presentations.
constexpr int kHistoryLength = 64;

std::string MakeUnworkedTimeRow() {
  std::string row = "0";
  // The first zero stands without a blank, so 63 rounds follow and the row has no trailing blank.
  for (int i = 1; i < kHistoryLength; ++i) row += " 0";
  return row;
}

// Sentinels leave every field but the ID empty rather than absent, as in stored files.
void FillEmpty(TTbo2& cards) {
  for (int c = 1; c <= cards.FieldCount(); ++c) cards.SetFieldByIndex(c, std::string());
}

}  // namespace

const std::string& UnworkedTimeRow() {
  static const std::string row = MakeUnworkedTimeRow();
  return row;
}

const std::string& UnworkedYesNoRow() {
  // Parentheses matter here: braces would pick the initializer-list constructor and give a string
  // of two characters.
  static const std::string row(kHistoryLength, 'f');
  return row;
}

// The literal is split after the second \xFC because a hex escape takes in every hex digit that
// follows, and the b of "bersichten" is one.
std::string_view FirstCardQuestion() {
  // Windows-1252: 0xFC is the letter u with diaeresis.
  return "<index><navigation><font size=\"14\">Index</font><font size=\"12\"><br><br>"
         "z.B. f\xFCr Kurzbeschreibung und Links auf Themen\xFC"
         "bersichten.";
}

std::string FormatCardId(long id) {
  char text[24];
  // Six is a minimum width: 1234567 keeps its seven digits, and -1 becomes "-00001".
  std::snprintf(text, sizeof text, "%06ld", id);
  return text;
}

bool IsEndSentinelId(std::string_view id) { return !id.empty() && id.front() == '#'; }

void AddCardTableColumns(TTbo2& cards) {
  for (std::string_view column : kCardTableColumns) cards.AddField(column);
}

void AppendSentinelRecord(TTbo2& cards, std::string_view id) {
  cards.AppendRecord();
  // Makes the new record current, so that the field writes below reach it.
  cards.Last();
  FillEmpty(cards);
  cards.SetField(card_column::kId, std::string(id));
}

void AppendUnworkedCard(TTbo2& cards, std::string_view id, std::string_view question,
                        std::string_view answer) {
  cards.AppendRecord();
  cards.Last();
  // Must come before the SetField calls, whose values it would wipe. The eight card columns are
  // all set below, so it matters only for further columns.
  FillEmpty(cards);
  cards.SetField(card_column::kId, std::string(id));
  cards.SetField(card_column::kTopic, std::string(kUnworkedTopic));
  cards.SetField(card_column::kQuestion, std::string(question));
  cards.SetField(card_column::kAnswer, std::string(answer));
  cards.SetField(card_column::kScore, std::string(kUnworkedScore));
  cards.SetField(card_column::kTimeLearned, std::string(kUnworkedTimeLearned));
  cards.SetField(card_column::kYesNoRow, UnworkedYesNoRow());
  cards.SetField(card_column::kTimeRow, UnworkedTimeRow());
}

}  // namespace karteo
