// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "browse/overview_commands.h"
#include "browse/overview_paging.h"
#include "browse/overview_rows.h"
#include "support/card_file_builder.h"

namespace karteo {
namespace {

using testing::CardFileBuilder;
using testing::TestCard;

TEST(OverviewRows, ShowNumbersWithoutLeadingZerosAndSidesAsPlainText) {
  const TTbo2 cards =
      CardFileBuilder({TestCard(42, "Das <b>Haus</b>", "erste\nzweite").Topic("03")}).CardTable();
  const std::vector<OverviewRow> rows = OverviewRows(cards, 2, 20);
  ASSERT_EQ(rows.size(), 1u);
  // The topic "03" keeps its width of two, with a blank in place of the zero.
  EXPECT_EQ(rows[0], (OverviewRow{"42", " 3", "Das Haus", "erste zweite"}));
}

TEST(OverviewRows, EndBeforeTheEndRecordAndAfterTheLinesThatFit) {
  const TTbo2 cards = CardFileBuilder().AddCards(10).CardTable();
  const std::vector<OverviewRow> all = OverviewRows(cards, 2, 20);
  ASSERT_EQ(all.size(), 10u);
  EXPECT_EQ(all.back().id, "10");
  // Starting at record 5, three lines show records 5 to 7, which are cards 4 to 6. Record 11 is
  // the tenth card, so one row is left before the end record.
  EXPECT_EQ(OverviewRows(cards, 5, 3).size(), 3u);
  EXPECT_EQ(OverviewRows(cards, 5, 3).front().id, "4");
  EXPECT_EQ(OverviewRows(cards, 11, 20).size(), 1u);
  EXPECT_EQ(OverviewCountText(cards.RecordCount()), "von 10");
}

TEST(OverviewRows, AnEmptyCardFileShowsNoLine) {
  const TTbo2 cards = CardFileBuilder().CardTable();
  EXPECT_TRUE(OverviewRows(cards, 2, 20).empty());
  EXPECT_EQ(OverviewCountText(cards.RecordCount()), "von 0");
  // Even without cards the last position is 2, never below the first.
  EXPECT_EQ(OverviewLastPosition(cards.RecordCount()), 2);
}

// Up and Down move the first line only from the edge row: Down from row 5 keeps position 2, from
// row 10 it gives 3. Pages move by 10 and are held within 2 and 31, so 25 + 10 ends at 31 and 6 -
// 10 at 2.
TEST(OverviewPaging, KeysMoveTheFirstLineWithinTheCards) {
  // 30 cards: records 2 ... 31; 10 cards in view.
  const int last = OverviewLastPosition(32);
  ASSERT_EQ(last, 31);
  struct Case {
    OverviewKey key;
    int position;
    int row;
    int expected;
  };
  const std::vector<Case> cases = {
      {OverviewKey::kDown, 2, 5, 2},      {OverviewKey::kDown, 2, 10, 3},
      {OverviewKey::kDown, 31, 10, 31},   {OverviewKey::kUp, 5, 2, 5},
      {OverviewKey::kUp, 5, 1, 4},        {OverviewKey::kUp, 2, 1, 2},
      {OverviewKey::kPageDown, 2, 1, 12}, {OverviewKey::kPageDown, 25, 1, 31},
      {OverviewKey::kPageUp, 25, 3, 15},  {OverviewKey::kPageUp, 6, 3, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OverviewPositionAfterKey(c.key, c.position, c.row, 10, last), c.expected)
        << static_cast<int>(c.key) << " from " << c.position << " row " << c.row;
  }
}

TEST(OverviewPaging, LinesPositionsAndStatusTexts) {
  EXPECT_EQ(OverviewVisibleCards(480, 17, 1), 19);
  EXPECT_EQ(OverviewVisibleCards(10, 17, 1), 1);
  // Row 3 below position 5 is record 5 + 3 - 1 = 7, shown as "Pos. 6" because the first card is in
  // record 2.
  EXPECT_EQ(OverviewRecordOf(5, 3), 7);
  EXPECT_EQ(OverviewPositionText(5, 3), "Pos. 6");
  EXPECT_EQ(OverviewPositionText(2, 1), "Pos. 1");
}

TEST(OverviewCommands, ClosingEnablesWhatNoOtherOpenWindowKeepsDisabled) {
  const auto all = MainCommandsAfterOverview(false, false);
  EXPECT_EQ(all.size(), kMainCommandsWhileOverviewOpen.size());
  const auto whileEditing = MainCommandsAfterOverview(false, true);
  EXPECT_EQ(whileEditing.size(), all.size() - 1);
  EXPECT_EQ(std::count(whileEditing.begin(), whileEditing.end(), "TbEdit"), 0);
  // The second flag alone holds back just TbEdit; with both flags set only MTabelle is enabled.
  EXPECT_EQ(MainCommandsAfterOverview(true, true), std::vector<std::string_view>{"MTabelle"});
}

}  // namespace
}  // namespace karteo
