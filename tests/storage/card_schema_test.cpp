// SPDX-License-Identifier: GPL-3.0-or-later
// The card table schema: columns, sentinels, card numbers and the values of new cards.
#include "storage/card_schema.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/cp1252.h"
#include "support/temp_dir.h"

namespace karteo {
namespace {

// The card table of a new card file: the two sentinels around the first card.
TTbo2 NewCardTable() {
  TTbo2 cards;
  cards.Separator = kCardFileSeparator;
  AddCardTableColumns(cards);
  // The calls append in file order, so the start sentinel becomes record 1, the card record 2 and
  // the end sentinel record 3.
  AppendSentinelRecord(cards, kStartSentinelId);
  AppendUnworkedCard(cards, kFirstCardId, FirstCardQuestion(), kEmptySide);
  AppendSentinelRecord(cards, kEndSentinelId);
  return cards;
}

TEST(CardSchema, NewCardTableFileHasColumnLineAndThreeRecords) {
  testing::TempDir dir;
  TTbo2 cards = NewCardTable();
  ASSERT_TRUE(cards.Save(dir.File("Neu.tbo")));
  // 64 zeros joined by 63 spaces, which makes the 127 characters that the test of the unworked
  // card expects.
  const std::string timeRow =
      "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
      "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0";
  // Eight columns give seven separators per line, also in the sentinel lines, whose fields after
  // the ID are empty. The literals are split after some \x0f because a hex escape takes in every
  // hex digit that follows: the A of Answer or the zeros of 00 would otherwise become part of it.
  EXPECT_EQ(testing::TempDir::Read(dir.File("Neu.tbo")),
            "ID\x0fTopic\x0fQuestion\x0f"
            "Answer\x0fScore\x0fTimeLearned\x0fYesNoRow\x0fTimeRow\r\n"
            "@@\x0f\x0f\x0f\x0f\x0f\x0f\x0f\r\n"
            "000001\x0f"
            "00\x0f" +
                std::string(FirstCardQuestion()) +
                "\x0f-\x0f"
                "000000001\x0f"
                "00\x0f" +
                std::string(64, 'f') + "\x0f" + timeRow +
                "\r\n"
                "##\x0f\x0f\x0f\x0f\x0f\x0f\x0f\r\n");
}

TEST(CardSchema, FirstCardQuestionIsWindows1252) {
  const std::string expected = Utf8ToCp1252(
      "<index><navigation><font size=\"14\">Index</font><font size=\"12\"><br><br>"
      "z.B. für Kurzbeschreibung und Links auf Themenübersichten.");
  EXPECT_EQ(FirstCardQuestion(), expected);
  // The two are the ü of "für" and of "Themenübersichten". In UTF-8 each would be the bytes C3 BC,
  // so text left unconverted would count 0.
  EXPECT_EQ(std::count(expected.begin(), expected.end(), '\xFC'), 2);
}

TEST(CardSchema, UnworkedCardIsCurrentAndHasFreshStatistics) {
  TTbo2 cards;
  AddCardTableColumns(cards);
  AppendSentinelRecord(cards, kStartSentinelId);
  EXPECT_EQ(cards.RecordNo(), 1);
  EXPECT_EQ(cards.GetField("Topic"), "") << "sentinel fields are empty";
  AppendUnworkedCard(cards, "000007", "Frage", "Antwort");
  // Appending also moves to the new record, which is why the GetField calls below read the card
  // and not the sentinel.
  EXPECT_EQ(cards.RecordNo(), 2);
  EXPECT_EQ(cards.GetField("ID"), "000007");
  EXPECT_EQ(cards.GetField("Question"), "Frage");
  EXPECT_EQ(cards.GetField("Answer"), "Antwort");
  EXPECT_EQ(cards.GetField("Topic"), "00");
  EXPECT_EQ(cards.GetField("Score"), "000000001");
  EXPECT_EQ(cards.GetField("TimeLearned"), "00");
  EXPECT_EQ(UnworkedTimeRow().size(), 127u);
  EXPECT_EQ(cards.GetField("TimeRow"), UnworkedTimeRow());
  EXPECT_EQ(cards.GetField("YesNoRow"), std::string(64, 'f'));
}

// Six digits are a minimum width: 42 is padded to 000042, while 1234567 keeps its seven digits and
// is not cut.
TEST(CardSchema, CardIdsHaveSixDigits) {
  const std::vector<std::pair<long, std::string>> cases = {
      {1, "000001"}, {0, "000000"}, {42, "000042"}, {999998, "999998"}, {1234567, "1234567"}};
  for (const auto& [id, text] : cases) EXPECT_EQ(FormatCardId(id), text) << id;
}

// Only the first character decides, so #x ends the table as ## does, and an empty ID does not.
TEST(CardSchema, EndSentinelIsAnyIdBeginningWithHash) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"##", true}, {"#", true}, {"#x", true}, {"@@", false}, {"", false}, {"000001", false}};
  for (const auto& [id, end] : cases) EXPECT_EQ(IsEndSentinelId(id), end) << id;
}

}  // namespace
}  // namespace karteo
