// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "storage/ttbo2.h"

namespace karteo {

// Every table of a card file separates its fields with byte 15, a control character that
// does not occur in card text.
inline constexpr char kCardFileSeparator = 15;

// The columns of the card table, in the order the program writes them.
namespace card_column {
inline constexpr std::string_view kId = "ID";
inline constexpr std::string_view kTopic = "Topic";
inline constexpr std::string_view kQuestion = "Question";
inline constexpr std::string_view kAnswer = "Answer";
inline constexpr std::string_view kScore = "Score";
inline constexpr std::string_view kTimeLearned = "TimeLearned";
inline constexpr std::string_view kYesNoRow = "YesNoRow";
inline constexpr std::string_view kTimeRow = "TimeRow";
}  // namespace card_column
inline constexpr std::array<std::string_view, 8> kCardTableColumns = {
    card_column::kId,    card_column::kTopic,       card_column::kQuestion, card_column::kAnswer,
    card_column::kScore, card_column::kTimeLearned, card_column::kYesNoRow, card_column::kTimeRow};

// The card table's first and last records carry these IDs and nothing else; the cards lie
// between them (records 2 .. count - 1).
inline constexpr std::string_view kStartSentinelId = "@@";
inline constexpr std::string_view kEndSentinelId = "##";

// The position index: the cards sorted by retention time, between two sentinel records.
inline constexpr std::array<std::string_view, 3> kPositionIndexColumns = {"BoxPos", "Score", "ID"};
inline constexpr std::array<std::string_view, 3> kPositionIndexStart = {"-1", "-1", "@@"};
inline constexpr std::array<std::string_view, 3> kPositionIndexEnd = {"999999", "999999999", "##"};

// The link index: the cards sorted by ID, between two sentinel records. Card IDs stay below
// the end sentinel's 999999.
inline constexpr std::array<std::string_view, 2> kLinkIndexColumns = {"ID", "BoxPos"};
inline constexpr std::array<std::string_view, 2> kLinkIndexStart = {"-1", "-1"};
inline constexpr std::array<std::string_view, 2> kLinkIndexEnd = {"999999", "999999"};
// The end sentinel's ID as a number: every card number lies below it.
inline constexpr long kCardNumberEnd = 999999;

// The statistics of an unworked card: no presentation yet, a retention time of 1 second.
inline constexpr std::string_view kUnworkedTopic = "00";
inline constexpr std::string_view kUnworkedScore = "000000001";
inline constexpr std::string_view kUnworkedTimeLearned = "00";
// "-" stands for an empty card side.
inline constexpr std::string_view kEmptySide = "-";
// 64 times "0", separated by single blanks (127 characters).
const std::string& UnworkedTimeRow();
// 64 times "f".
const std::string& UnworkedYesNoRow();

// The first card of a new card file, the index card of its table of contents: its ID and
// its front side as Windows-1252 bytes.
inline constexpr std::string_view kFirstCardId = "000001";
std::string_view FirstCardQuestion();

// A card ID as six decimal digits with leading zeros: 1 -> "000001".
std::string FormatCardId(long id);
// True for the ID that ends every loop over the cards: one that begins with "#".
bool IsEndSentinelId(std::string_view id);

// Adds the eight card table columns in their order.
void AddCardTableColumns(TTbo2& cards);
// Appends a sentinel record that carries only this ID, and makes it current.
void AppendSentinelRecord(TTbo2& cards, std::string_view id);
// Appends an unworked card (topic "00", retention 1, no history) with this ID and sides, and
// makes it current.
void AppendUnworkedCard(TTbo2& cards, std::string_view id, std::string_view question,
                        std::string_view answer);

}  // namespace karteo
