// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/statistics_maintenance.h"

#include <gtest/gtest.h>

#include "support/card_file_builder.h"
#include "support/test_card.h"

namespace karteo {
namespace {

using testing::CardFileBuilder;
using testing::FieldOf;
using testing::TestCard;

// Checks the functions that rewrite or sum up the learning statistics of a whole card table. The
// cases mostly build a small table, run one function on it and read single fields back by record
// number, the first card being record 2. Weighting and deleting share one pattern: the n-th card
// changed gets a base value plus n steps as its Score. Summing takes the table as it is and
// changes nothing.
constexpr std::uint32_t t0 = 1'600'000'000;
// An empty history has 64 entries with single blanks between them and none at the end; fields are
// compared with it as text.
const std::string kZeroRow = [] {
  std::string row = "0";
  for (int i = 1; i < 64; ++i) row += " 0";
  return row;
}();

// 900'000'000 and 10'000 are still accepted, one more is not. An empty start is refused like one
// out of range, and when both fields are wrong the start is the one reported.
TEST(VirtualWeighting, ChecksTheStartBeforeTheStep) {
  const struct {
    const char* start;
    const char* step;
    WeightingInput::Fault fault;
  } cases[] = {
      {"0", "60", WeightingInput::Fault::kNone},
      {"900000000", "10000", WeightingInput::Fault::kNone},
      {"900000001", "60", WeightingInput::Fault::kStart},
      {"", "60", WeightingInput::Fault::kStart},
      {"0", "0", WeightingInput::Fault::kStep},
      {"0", "10001", WeightingInput::Fault::kStep},
      {"900000001", "0", WeightingInput::Fault::kStart},
  };
  for (const auto& c : cases) {
    const WeightingInput input = CheckWeighting(c.start, c.step);
    EXPECT_EQ(input.fault, c.fault) << c.start << " " << c.step;
  }
  EXPECT_EQ(CheckWeighting("900000001", "60").message, "Startwert zwischen 0 und 900.000.000");
  EXPECT_EQ(CheckWeighting("0", "0").message, "Wert zwischen 1 und 10.000");
}

// Records 2 to 4 are unworked, 5 and 6 worked through Known(t0). Their Scores 500 and 90 show
// whether a run has overwritten them.
CardFileBuilder ThreeUnworkedAndTwoWorked() {
  return CardFileBuilder({TestCard(1), TestCard(2), TestCard(3),
                          TestCard(4, "a", "b", 500).Known(t0).TimeLearned("33"),
                          TestCard(5, "a", "b", 90).Known(t0)});
}

TEST(VirtualWeighting, UnworkedCardsGetRisingRetentionTimes) {
  TTbo2 cards = ThreeUnworkedAndTwoWorked().CardTable();
  const std::string workedRow = FieldOf(cards, 5, "TimeRow");
  std::vector<int> reports;
  EXPECT_EQ(WeightCards(cards, 0, 60, false, [&](int n) { reports.push_back(n); }), 3);
  // The callback gets the running count of weighted cards; the two worked ones that are passed
  // over add no report.
  EXPECT_EQ(reports, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(FieldOf(cards, 2, "Score"), "000000060");
  EXPECT_EQ(FieldOf(cards, 3, "Score"), "000000120");
  EXPECT_EQ(FieldOf(cards, 4, "Score"), "000000180");
  EXPECT_EQ(FieldOf(cards, 2, "TimeRow"), kZeroRow);
  EXPECT_EQ(FieldOf(cards, 2, "YesNoRow"), std::string(64, 'f'));
  EXPECT_EQ(FieldOf(cards, 5, "Score"), "000000500");
  EXPECT_EQ(FieldOf(cards, 5, "TimeRow"), workedRow);
}

TEST(VirtualWeighting, WithAlleWorkedCardsKeepTheirHistory) {
  TTbo2 cards = ThreeUnworkedAndTwoWorked().CardTable();
  const std::string workedRow = FieldOf(cards, 5, "TimeRow");
  const std::string workedAnswers = FieldOf(cards, 5, "YesNoRow");
  EXPECT_EQ(WeightCards(cards, 1000, 60, true), 5);
  // Worked cards continue the count: the fourth gets 1'000 + 4 * 60, the fifth 1'000 + 5 * 60,
  // while their answers and times stay.
  EXPECT_EQ(FieldOf(cards, 5, "Score"), "000001240");
  EXPECT_EQ(FieldOf(cards, 6, "Score"), "000001300");
  EXPECT_EQ(FieldOf(cards, 5, "TimeRow"), workedRow);
  EXPECT_EQ(FieldOf(cards, 5, "YesNoRow"), workedAnswers);
  EXPECT_EQ(FieldOf(cards, 5, "TimeLearned"), "33");
}

// Three steps of 10'000 above the highest permitted start stay below the cap. In the second run
// 999'999'000 + 10'000 would pass it with the first card already, so the Score is held at
// 999'999'900.
TEST(VirtualWeighting, NoValuePassesTheIndexEndSentinel) {
  CardFileBuilder builder;
  builder.AddCards(3);
  TTbo2 cards = builder.CardTable();
  WeightCards(cards, 900'000'000, 10'000, false);
  EXPECT_EQ(FieldOf(cards, 4, "Score"), "900030000");
  WeightCards(cards, 999'999'000, 10'000, true);
  EXPECT_EQ(FieldOf(cards, 4, "Score"), "999999900");
}

TEST(StatisticsDeletion, DeletingAllGivesSixtySecondSteps) {
  TTbo2 cards = ThreeUnworkedAndTwoWorked().CardTable();
  EXPECT_EQ(DeleteAllStatistics(cards), 5);
  EXPECT_EQ(FieldOf(cards, 2, "Score"), "000000060");
  EXPECT_EQ(FieldOf(cards, 6, "Score"), "000000300");
  EXPECT_EQ(FieldOf(cards, 5, "TimeLearned"), "00");
  EXPECT_EQ(FieldOf(cards, 6, "TimeRow"), kZeroRow);
  // The closing sentinel behind the last card must come through unchanged.
  EXPECT_EQ(FieldOf(cards, 7, "ID"), "##");
}

// With k = 3 only "www" is kept: "wwf" breaks off after two, "ww" is too short to hold three, and
// card 4 has no answers. The steps count removed cards only, so record 4 gets 100'000 + 2 * 60
// although it is the third card.
TEST(StatisticsDeletion, RemovesCardsWithoutKKnownNewestAnswers) {
  TTbo2 cards = CardFileBuilder({TestCard(1).RawYesNoRow("wwf" + std::string(61, 'f')),
                                 TestCard(2).RawYesNoRow("www" + std::string(61, 'f')),
                                 TestCard(3).RawYesNoRow("ww"), TestCard(4)})
                    .CardTable();
  const TTbo2 index = testing::SortedPositionIndex(cards);
  EXPECT_EQ(RemoveBadlyKnownStatistics(cards, index, 3), 3);
  EXPECT_EQ(FieldOf(cards, 2, "Score"), "000100060");
  EXPECT_EQ(FieldOf(cards, 3, "YesNoRow"), "www" + std::string(61, 'f'));
  EXPECT_EQ(FieldOf(cards, 4, "Score"), "000100120");
  EXPECT_EQ(FieldOf(cards, 5, "Score"), "000100180");
}

TEST(StatisticsDeletion, FiftyCardsStartAtTheDefaultBase) {
  CardFileBuilder builder;
  builder.AddCards(50);
  TTbo2 cards = builder.CardTable();
  EXPECT_EQ(RemoveBadlyKnownStatistics(cards, testing::SortedPositionIndex(cards), 3), 50);
  EXPECT_EQ(FieldOf(cards, 2, "Score"), "000100060");
  EXPECT_EQ(FieldOf(cards, 3, "Score"), "000100120");
}

// The base comes from the index as it was sorted before the change, so the first card gets 1'098 +
// 60 = 1'158 and not a value built on the default base.
TEST(StatisticsDeletion, ALargerFileStartsBehindThe99ShortestRetentions) {
  CardFileBuilder builder;
  builder.AddMany(120, 1, [](TestCard card, int i) { return card.Score(1000 + i); });
  TTbo2 cards = builder.CardTable();
  const TTbo2 index = testing::SortedPositionIndex(cards);
  RemoveBadlyKnownStatistics(cards, index, 3);
  // Index record 100 is the 99th card by rising retention: Score 1098.
  EXPECT_EQ(FieldOf(cards, 2, "Score"), "000001158");
}

// 86'400 + 259'200 = 345'600 seconds are 4 days, or 2 for each of the two cards. Card 3 has no
// answers and card 4 is a navigation card, so neither enters the sum.
TEST(RetentionSums, SumsTheWorkedCardsInDays) {
  const TTbo2 cards =
      CardFileBuilder({TestCard(1, "a", "b", 86'400).Known(t0),
                       TestCard(2, "a", "b", 259'200).Known(t0), TestCard(3, "a", "b", 500),
                       TestCard(4, "Start <navigation>", "b", 999).Known(t0)})
          .CardTable();
  const std::optional<RetentionSums> sums = SumRetentionTimes(cards);
  ASSERT_TRUE(sums.has_value());
  EXPECT_EQ(sums->count, 2);
  EXPECT_EQ(sums->sum, 345'600);
  EXPECT_EQ(sums->totalDays, "4.00");
  EXPECT_EQ(sums->averageDays, "2.00");
}

// Cards of which none is worked give a result full of zeros; a file without cards gives no value
// at all, so callers must test for that.
TEST(RetentionSums, NoWorkedCardDividesByNothing) {
  CardFileBuilder builder;
  builder.AddCards(2);
  const std::optional<RetentionSums> sums = SumRetentionTimes(builder.CardTable());
  ASSERT_TRUE(sums.has_value());
  EXPECT_EQ(sums->count, 0);
  EXPECT_EQ(sums->averageDays, "0.00");
  EXPECT_FALSE(SumRetentionTimes(CardFileBuilder().CardTable()).has_value());
}

}  // namespace
}  // namespace karteo
