// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/card_statistics.h"

#include <gtest/gtest.h>

#include <vector>

#include "cards/card_view.h"
#include "support/card_file_builder.h"
#include "support/test_card.h"

namespace karteo {
namespace {

using testing::CardFileBuilder;
using testing::FieldOf;
using testing::TestCard;

// Checks the calculations behind the card statistics without opening a window: cards are built in
// code, their time and answer rows parsed, and the resulting grid texts, regression lines and
// retention compared with fixed strings. The tests of a single card go through ViewOf, while
// others recalculate a whole card table or look cards up through the position index. Card n lies
// at record n + 1 here, so a test with one card reads record 2. The histories are offsets in
// seconds from the common start time t0.
constexpr std::uint32_t t0 = 1'600'000'000;

CardStatisticsView ViewOf(const TTbo2& cards, int record, StatisticsForm form) {
  const CardView card(cards, record);
  return ViewCardStatistics(card, ParseTimeRow(card.TimeRow()).times,
                            ReadAnswerRow(card.YesNoRow()), form);
}

// The argument counts two more than the cards: 12 stands for ten cards and is accepted, 11 stands
// for nine and is refused.
TEST(CardStatistics, TenCardsAreTheFewestAnalysed) {
  EXPECT_FALSE(EnoughCardsForAnalysis(11));
  EXPECT_TRUE(EnoughCardsForAnalysis(12));
}

// The gaps between presentations are the points of the regression: 60 s and 300 s give (1, 60) and
// (2, 300), so the slope is 240 and the intercept 60 - 240 = -180. At x = 3 this predicts -180 +
// 720 = 540 s, which is the retention of nine minutes.
TEST(CardStatistics, ThreeKnownPresentationsShowTheirRegression) {
  const TTbo2 cards =
      CardFileBuilder(
          {TestCard(1, "<b>Haus</b>", "house").Known(t0).Known(t0 + 60).Known(t0 + 360)})
          .CardTable();
  const CardStatisticsView view = ViewOf(cards, 2, StatisticsForm::kBrowsing);
  EXPECT_EQ(view.caption, "Question: Haus - Answer: house");
  const std::vector<std::vector<std::string>> expected = {
      {" 1", "w", "1600000000", "", " 1", "60", " 1", "60"},
      {" 2", "w", "1600000060", "60", " 2", "300", " 2", "300"},
      {" 3", "w", "1600000360", "300", "", "", "", ""},
      {"", "", "", "", "", "", "", ""},
  };
  // The fourth expected row is blank, so this also checks that nothing is left below the end of
  // the history.
  for (std::size_t r = 0; r < expected.size(); ++r) {
    for (int c = 0; c < kStatisticsColumns; ++c) {
      EXPECT_EQ(view.cells[r][c], expected[r][c]) << "row " << r + 1 << " column " << c;
    }
  }
  EXPECT_EQ(view.line1, " y = -180.00 + 240.00 x");
  EXPECT_EQ(view.predicted1, " x = 3;     540.00");
  // Both pairs of point columns (4 and 5, 6 and 7) hold the same values for this history, so the
  // two regressions must coincide.
  EXPECT_EQ(view.line2, view.line1);
  EXPECT_EQ(view.predicted2, view.predicted1);
  EXPECT_EQ(view.retention, "540;   0:00:09:00");
}

// The same history as above in the learning form: the differences are padded on the left to ten
// characters, the caption has another wording, and the retention must not change with the form.
TEST(CardStatistics, BesideTheLearningWindowNumbersAreRightAligned) {
  const TTbo2 cards =
      CardFileBuilder(
          {TestCard(1, "<b>Haus</b> mit Garten", "house").Known(t0).Known(t0 + 60).Known(t0 + 360)})
          .CardTable();
  const CardStatisticsView view = ViewOf(cards, 2, StatisticsForm::kLearning);
  EXPECT_EQ(view.caption, "Karte: Haus mit Garten | house");
  EXPECT_EQ(view.cells[1][2], "1600000060");
  EXPECT_EQ(view.cells[1][3], "        60");
  EXPECT_EQ(view.cells[1][5], "       300");
  EXPECT_EQ(view.retention, "540;   0:00:09:00");
}

// One history too short for a regression, or ending in a wrong answer. `retention` is the text
// shown in the given form, `recomputed` the number that a recalculation yields for the same rows.
struct ShortHistoryCase {
  const char* name;
  TestCard card;
  StatisticsForm form;
  const char* retention;
  long long recomputed;
};

class ShortHistories : public ::testing::TestWithParam<ShortHistoryCase> {};

TEST_P(ShortHistories, ShowTheirRetentionTextWithoutLines) {
  const ShortHistoryCase& c = GetParam();
  const TTbo2 cards = CardFileBuilder({c.card}).CardTable();
  const CardStatisticsView view = ViewOf(cards, 2, c.form);
  EXPECT_EQ(view.retention, c.retention);
  EXPECT_EQ(view.line1, "");
  EXPECT_EQ(view.predicted2, "");
  EXPECT_EQ(view.cells[0][0], " 1");
  const CardView card(cards, 2);
  // The number comes from the same parsed rows as the view but does not depend on the form: a
  // single known answer gives 1, a last answer that was not known gives 0.
  EXPECT_EQ(RecomputedRetention(ParseTimeRow(card.TimeRow()).times, ReadAnswerRow(card.YesNoRow())),
            c.recomputed);
}

// The lambda takes the test names from the cases; GoogleTest needs them unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    CardStatistics, ShortHistories,
    ::testing::Values(
        ShortHistoryCase{"SingleKnown", TestCard(1).Known(t0), StatisticsForm::kBrowsing,
                         "ohne Berechnung -> Beh.Z.: 1", 1},
        ShortHistoryCase{"SingleKnownBesideLearning", TestCard(1).Known(t0),
                         StatisticsForm::kLearning, "1;   0:00:00:01", 1},
        ShortHistoryCase{"LastNotKnown", TestCard(1).Known(t0).Known(t0 + 60).NotKnown(t0 + 900),
                         StatisticsForm::kBrowsing, "zuletzt falsch", 0},
        ShortHistoryCase{"LastNotKnownBesideLearning", TestCard(1).Known(t0).NotKnown(t0 + 900),
                         StatisticsForm::kLearning, "0;  (ohne Berechnung)", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CardStatistics, AnUnworkedCardShowsOnlyItsCaption) {
  const TTbo2 cards = CardFileBuilder({TestCard(1, "Frage", "Antwort")}).CardTable();
  const CardStatisticsView view = ViewOf(cards, 2, StatisticsForm::kBrowsing);
  EXPECT_EQ(view.caption, "Question: Frage - Answer: Antwort");
  EXPECT_EQ(view.cells[0][0], "");
  EXPECT_EQ(view.retention, "");
}

// The stored time row begins with the latest entry, so "1000 1600 " is shown as 1600 in the first
// row and 1000 in the second, a difference of 1000 - 1600 = -600. A negative difference has no
// readable form.
TEST(CardStatistics, ATimeBeforeTheOneAboveGivesANegativeDifference) {
  const TTbo2 cards =
      CardFileBuilder({TestCard(1).RawTimeRow("1000 1600 ").RawYesNoRow("ww")}).CardTable();
  const CardStatisticsView view = ViewOf(cards, 2, StatisticsForm::kBrowsing);
  EXPECT_EQ(view.cells[1][3], "-600");
  EXPECT_EQ(ReadableCell(3, view.cells[1][3]), std::nullopt);
}

TEST(CardStatistics, RecomputingWritesEveryWorkedCardAndCountsEveryRecord) {
  CardFile file =
      CardFileBuilder({TestCard(1).Known(t0).Known(t0 + 60).Known(t0 + 360), TestCard(2),
                       TestCard(3).Known(t0).NotKnown(t0 + 5), TestCard(4).Known(t0)})
          .InMemory();
  std::vector<int> reports;
  const int passed = RecomputeAllRetentions(file.cards, [&](int n) { reports.push_back(n); });
  EXPECT_EQ(passed, 5);  // four cards and the end sentinel
  // Progress is reported with the running number of the record, and only for worked cards: card 2
  // has no history and the sentinel is no card, so 2 and 5 are absent although both are counted in
  // `passed`.
  EXPECT_EQ(reports, (std::vector<int>{1, 3, 4}));
  EXPECT_EQ(FieldOf(file.cards, 2, "Score"), "540");
  // The padded nine digits show that the unworked card kept its stored score; recalculated scores
  // are written without padding.
  EXPECT_EQ(FieldOf(file.cards, 3, "Score"), "000000001");
  EXPECT_EQ(FieldOf(file.cards, 4, "Score"), "0");
  EXPECT_EQ(FieldOf(file.cards, 5, "Score"), "1");
}

// Positions start at 2, like records. The scores 500, 20 and 90 sort as 20, 90, 500, so position 2
// leads to record 3 and position 4 to record 2; a position beyond the index gives 0. In the text
// the position is one less and the rank is the count less the position: 12 - 2 = 10.
TEST(CardStatistics, PositionsWalkTheIndexFromTheShortestRetention) {
  CardFile file = CardFileBuilder({TestCard(1, "a", "b", 500), TestCard(2, "a", "b", 20),
                                   TestCard(3, "a", "b", 90)})
                      .Build();
  EXPECT_EQ(CardRecordAtPosition(file.positionIndex, 2), 3);
  EXPECT_EQ(CardRecordAtPosition(file.positionIndex, 4), 2);
  EXPECT_EQ(CardRecordAtPosition(file.positionIndex, 99), 0);
  EXPECT_EQ(PositionText(2, 12, true), "Pos.: 1 Rang: 10");
  EXPECT_EQ(PositionText(11, 12, true), "Pos.: 10 Rang: 1");
  EXPECT_EQ(PositionText(3, 12, false), "Pos.: 2 unbearbeitet");
}

// Column 2 turns seconds into a date, the difference columns into days:hours:minutes:seconds, for
// example 90061 = 86400 + 3600 + 60 + 1. Leading blanks are accepted, and nullopt means that the
// cell keeps its text, as for a date already converted, an empty cell or a column without times.
TEST(CardStatistics, ClickedCellsBecomeReadableOnce) {
  const std::optional<std::string> date = ReadableCell(2, "1600000000");
  ASSERT_TRUE(date.has_value());
  EXPECT_EQ(date->size(), 24u);
  EXPECT_EQ(*date, ClassicLocalDate(1'600'000'000));
  EXPECT_EQ(ReadableCell(2, *date), std::nullopt);
  EXPECT_EQ(ReadableCell(3, "        90061"), "1:01:01:01");
  EXPECT_EQ(ReadableCell(5, "300"), "0:00:05:00");
  EXPECT_EQ(ReadableCell(7, ""), std::nullopt);
  EXPECT_EQ(ReadableCell(4, "3"), std::nullopt);
  EXPECT_EQ(ReadableCell(1, "w"), std::nullopt);
}

TEST(CardStatistics, TheClassicDateFollowsTheLocalZone) {
  setenv("TZ", "UTC", 1);
  // The C library has to take over the changed TZ before local times are formed.
  tzset();
  EXPECT_EQ(ClassicLocalDate(1'600'000'000), "Sun Sep 13 12:26:40 2020");
  // A day of one digit is padded with a blank, which keeps the date at 24 characters.
  EXPECT_EQ(ClassicLocalDate(86'400 * 3), "Sun Jan  4 00:00:00 1970");
}

}  // namespace
}  // namespace karteo
