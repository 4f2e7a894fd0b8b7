// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/progress_chart.h"

#include <gtest/gtest.h>

#include "analysis/chart_plan.h"
#include "support/card_file_builder.h"
#include "support/temp_dir.h"
#include "support/test_card.h"

namespace karteo {
namespace {

using testing::CardFileBuilder;
using testing::TestCard;

// Pins down how answer histories become chart data. ComputeProgress fills time slots and totals
// from a card table, StoreProgress and the Stored functions carry them through the settings file,
// ProgressStatusLine words the totals, and PlanChart turns slots into lines and texts. The time is
// passed in, as seconds and as a calendar time, so results do not depend on when the tests run.
// The seconds place the answers, while the calendar time aligns the slot borders.
constexpr std::uint32_t kNow = 1'700'000'000;
// A Wednesday at 14:30 in the middle of a 30-day month.
constexpr LocalTime kLocal{2023, 11, 15, 14, 30, 0, 3};

ProgressResult Compute(const CardFileBuilder& builder, int period, int k,
                       const LocalTime& local = kLocal) {
  return ComputeProgress(builder.CardTable(), period, k, kNow, local);
}

TEST(ProgressChart, ThePeriodsHaveTheirSlotsAndUnits) {
  EXPECT_STREQ(PeriodAt(0).listText, "48 Stunden");
  EXPECT_EQ(PeriodAt(0).slotCount, 48);
  EXPECT_EQ(PeriodAt(1).slotCount, 42);
  EXPECT_EQ(PeriodAt(2).slotLength, 604'800u);
  EXPECT_STREQ(PeriodAt(3).unitLabel, "Monate");
  EXPECT_STREQ(PeriodAt(7).listText, "6 Wochen");
}

// lastSlotBeforeNow is the distance in seconds from the start of the newest slot to now.
struct StartCase {
  int period;
  LocalTime local;
  std::uint32_t lastSlotBeforeNow;
};

TEST(ProgressChart, TheFirstSlotStartsAlignedToTheLocalCalendar) {
  const StartCase cases[] = {
      // 14:30: the last hour slot began 30 minutes ago.
      {0, kLocal, 1'800},
      // A minute of 0 counts as 1.
      {0, {2023, 11, 15, 14, 0, 0, 3}, 60},
      // 14 o'clock: the last day slot began 14 hours ago; an hour of 0 counts as 1.
      {1, kLocal, 14 * 3'600},
      {1, {2023, 11, 15, 0, 30, 0, 3}, 3'600},
      // Wednesday is day 4 counted from Sunday: the last week slot began 3 days ago.
      {2, kLocal, 4 * 86'400},
      // The 10th of February: d - day of month = 18.
      {3, {2024, 2, 10, 12, 0, 0, 6}, 1'072'800},
  };
  for (const StartCase& c : cases) {
    const ChartPeriod& chart = PeriodAt(c.period);
    const std::uint32_t first = FirstSlotStart(c.period, kNow, c.local);
    // The last slot starts slotCount - 1 lengths after the first. For 48 hours at 14:30, first +
    // 47 * 3'600 must lie 1'800 seconds before now.
    EXPECT_EQ(kNow - (first + (chart.slotCount - 1) * chart.slotLength), c.lastSlotBeforeNow)
        << "period " << c.period;
  }
}

TEST(ProgressChart, ANeverComputedFileReadsAsSixWeeksWithFlatCurves) {
  const testing::TempDir dir;
  const IniFile settings(dir.path().string() + "/kartei.ini");
  EXPECT_EQ(StoredPeriod(settings), 1);
  EXPECT_EQ(StoredKnownInARow(settings), 2);
  // Slots that were never stored read as all zero, which is what draws the flat curves.
  for (const TimeSlot& slot : StoredSlots(settings, 43)) EXPECT_EQ(slot, TimeSlot{});
}

TEST(ProgressChart, SlotsAreStoredInFixedColumnsAndReadBack) {
  const TimeSlot slot{1'700'000'000, 12, 345, 6, 78};
  // Ten digits for the start and six for each of the four counts, padded with zeros; columns
  // missing at the end read as 0.
  EXPECT_EQ(FormatSlotKey(slot), "1700000000 000012 000345 000006 000078");
  EXPECT_EQ(ParseSlotKey(FormatSlotKey(slot)), slot);
  EXPECT_EQ(ParseSlotKey("1700000000 000012"), (TimeSlot{1'700'000'000, 12, 0, 0, 0}));
  // A count too wide for its column is kept at the widest that fits, not shifting the rest.
  EXPECT_EQ(FormatSlotKey({1, 1'000'000, 2, 3, 4}), "0000000001 999999 000002 000003 000004");

  const testing::TempDir dir;
  IniFile settings(dir.path().string() + "/kartei.ini");
  CardFileBuilder builder;
  builder.Add(TestCard(1).Known(kNow - 100));
  builder.AddCards(10);
  // Period 0 and run length 4 differ from the defaults 1 and 2, so reading them back shows that
  // they were really stored.
  const ProgressResult result = Compute(builder, 0, 4);
  StoreProgress(settings, result, kLocal);
  EXPECT_EQ(settings.ReadString("ST1", "da", ""), "15.11.2023  14:30");
  EXPECT_EQ(StoredPeriod(settings), 0);
  EXPECT_EQ(StoredKnownInARow(settings), 4);
  EXPECT_EQ(StoredSlots(settings, 48), result.timeSlots);
  // Only 48 slots were written, so asking for 49 yields an empty one at the end.
  EXPECT_EQ(StoredSlots(settings, 49).back(), TimeSlot{});
}

// Card 3 is left out as a navigation card, which leaves 4. Card 4 still counts as a card, but with
// Score 999'999'998 its answer enters neither the presentations nor the worked cards: 2 from card
// 1 and 1 from card 5 make 3. Learning time is added even for card 2, which has no answer: 100 +
// 20 = 120.
TEST(ProgressChart, CountsCardsPresentationsAndWorkedSlots) {
  const std::uint32_t day = 86'400;
  CardFileBuilder builder;
  builder.Add(TestCard(1).Known(kNow - 10 * day).Known(kNow - 2 * day).TimeLearned("100"));
  builder.Add(TestCard(2).TimeLearned("20"));
  builder.Add(TestCard(3, "<navigation> Start", "x").Known(kNow - day));
  builder.Add(TestCard(4).Known(kNow - 100 * day).Score(999'999'998));
  builder.Add(TestCard(5).Known(kNow - 200 * day));
  const ProgressResult result = Compute(builder, 1, 2);
  EXPECT_EQ(result.cards, 4);
  EXPECT_EQ(result.netLearningTime, 120);
  EXPECT_EQ(result.presentations, 3);
  const int last = 41;
  // Card 1 appears in the slot of its first presentation, card 5 from the first slot on.
  const std::uint32_t first = result.timeSlots[0].start;
  // Integer division turns a time into its slot. At 14:30 the last of the 42 day slots began 14
  // hours ago, so 10 days ago lies 31 days and 14 hours after the first border: slot 31.
  const int slotOfCard1 = static_cast<int>((kNow - 10 * day - first) / day);
  EXPECT_EQ(result.timeSlots[slotOfCard1 - 1].worked, 1u);
  EXPECT_EQ(result.timeSlots[slotOfCard1].worked, 2u);
  EXPECT_EQ(result.timeSlots[slotOfCard1].presentations, 1u);
  // The last card in table order that reaches a slot names it: card 5 at record 6, minus 2.
  EXPECT_EQ(result.timeSlots[0].existing, 4u);
  EXPECT_EQ(result.timeSlots[slotOfCard1].existing, 4u);
  EXPECT_EQ(result.timeSlots[last].existing, 4u);  // the card count
  EXPECT_EQ(result.timeSlots[last].worked, 2u);
}

TEST(ProgressChart, ARunIsLearnedFromItsKthAnswerUpToTheNextNotKnown) {
  const std::uint32_t hour = 3'600;
  // Known at -40 h, -30 h, -20 h, not known at -10 h (hourly timeSlots of "48 Stunden").
  CardFileBuilder builder;
  builder.Add(TestCard(1)
                  .Known(kNow - 40 * hour)
                  .Known(kNow - 30 * hour)
                  .Known(kNow - 20 * hour)
                  .NotKnown(kNow - 10 * hour));
  const ProgressResult twice = Compute(builder, 0, 2);
  const std::uint32_t begin = kNow - 30 * hour;
  const std::uint32_t end = kNow - 10 * hour;
  for (int s = 0; s < 48; ++s) {
    // A slot shows the state at its end, which is the start of the next slot; the last has no
    // successor and ends now.
    const std::uint32_t slotEnd = s + 1 < 48 ? twice.timeSlots[s + 1].start : kNow;
    EXPECT_EQ(twice.timeSlots[s].learned, slotEnd > begin && slotEnd <= end ? 1u : 0u) << s;
  }
  // The newest answer is not known, so the card is not learned at present, whatever the earlier
  // slots say.
  EXPECT_EQ(twice.learned, 0);
  const ProgressResult fourTimes = Compute(builder, 0, 4);
  for (const TimeSlot& slot : fourTimes.timeSlots) EXPECT_EQ(slot.learned, 0u);
}

TEST(ProgressChart, TheNewestRunOfThreeIsLearnedUpToNow) {
  const std::uint32_t hour = 3'600;
  CardFileBuilder builder;
  builder.Add(TestCard(1)
                  .NotKnown(kNow - 9 * hour)
                  .Known(kNow - 8 * hour)
                  .Known(kNow - 5 * hour)
                  .Known(kNow - 2 * hour));
  builder.AddCards(3);
  const ProgressResult result = Compute(builder, 0, 3);
  EXPECT_EQ(result.timeSlots[47].learned, 1u);
  // At 14:30 slot 44 ends 2.5 hours ago, before the newest presentation; slot 45 after it.
  EXPECT_EQ(result.timeSlots[44].learned, 0u);
  EXPECT_EQ(result.timeSlots[45].learned, 1u);
  EXPECT_EQ(result.learned, 1);
  EXPECT_NE(ProgressStatusLine(result).find("gelernt: 25.00 Proz. (1 von 4)"), std::string::npos);
}

TEST(ProgressChart, TimesAfterNowCountInNoSlot) {
  CardFileBuilder builder;
  builder.Add(TestCard(1).Known(kNow + 500));
  const ProgressResult result = Compute(builder, 0, 2);
  for (const TimeSlot& slot : result.timeSlots) EXPECT_EQ(slot.presentations, 0u);
  EXPECT_EQ(result.timeSlots[46].worked, 0u);
}

// The largest unit present picks the form, and leftover seconds are dropped: 3'700 s give 1 h 01
// min, 125 s give 2 min. The text is compared exactly: the hours form has no blank before the
// bracket, the other two have one. Zero cards must give 0.00 and not divide by zero.
TEST(ProgressChart, TheStatusLineNamesDaysHoursOrMinutes) {
  ProgressResult result;
  result.presentations = 12;
  result.learned = 1;
  result.cards = 3;
  result.netLearningTime = 3'700;
  EXPECT_EQ(
      ProgressStatusLine(result),
      "Lernzeit netto: 1 Std., 01 Min. - Vorlagen gesamt: 12 - gelernt: 33.33 Proz.(1 von 3)");
  result.netLearningTime = 2 * 86'400 + 5 * 3'600 + 7 * 60;
  EXPECT_EQ(ProgressStatusLine(result),
            "Lernzeit netto: 2 Tage, 5 Std., 07 Min. - Vorlagen gesamt: 12 - gelernt: 33.33 Proz. "
            "(1 von 3)");
  result.netLearningTime = 125;
  result.cards = 0;
  result.learned = 0;
  EXPECT_EQ(ProgressStatusLine(result),
            "Lernzeit netto: 2 Min. - Vorlagen gesamt: 12 - gelernt: 0.00 Proz. (0 von 0)");
}

// The unit steps up once the count divided by it reaches 28: 279 / 10 gives 27 lines, 280 / 10
// would give 28, so 50 is taken.
TEST(ChartPlan, TheGridUnitKeepsFewerThan28Lines) {
  EXPECT_EQ(GridUnit(27), 1);
  EXPECT_EQ(GridUnit(28), 10);
  EXPECT_EQ(GridUnit(279), 10);
  EXPECT_EQ(GridUnit(280), 50);
  EXPECT_EQ(GridUnit(1'000'000), 25000);
}

// The first argument counts records, two of which are no cards: 11 means 9 cards, 12 means 10.
TEST(ChartPlan, FewerThanTenCardsDrawNothing) {
  EXPECT_TRUE(PlanChart(11, 1, {}, 600, 390).tooFewCards);
  EXPECT_FALSE(PlanChart(12, 1, {}, 600, 390).tooFewCards);
}

TEST(ChartPlan, FlatCurvesLieOnTheBottomLine) {
  // 27 cards, 6 weeks in 630 x 390: s = 588 / 42 = 14, h = 360, g = 360 / 27.
  const ChartPlan plan = PlanChart(29, 1, std::vector<TimeSlot>(43), 630, 390);
  EXPECT_EQ(plan.gridUnit, 1);
  EXPECT_EQ(plan.gridLines, 27);
  EXPECT_EQ(plan.right, 14 * 42);
  const ChartLine& bottom = plan.lines.front();
  EXPECT_EQ(bottom, (ChartLine{1, 360, 588, 360, 1, kChartBlack}));
  int curves = 0;
  for (const ChartLine& line : plan.lines) {
    if (line.width != 3) continue;
    ++curves;
    EXPECT_EQ(line.y1, 360);
    EXPECT_EQ(line.y2, 360);
  }
  // Four curves, each joining 42 slot points by 41 segments; width 3 tells them from the other
  // lines.
  EXPECT_EQ(curves, 41 * 4);
  EXPECT_EQ(plan.texts.back(), (ChartText{588 + 7, 370, "Tage"}));
  // The label stands at the height of its grid line: 360 - 2 * 360 / 27 is about 333.
  EXPECT_EQ(plan.texts.front(), (ChartText{595, 333, "2"}));
}

TEST(ChartPlan, ACurvePointStandsAtItsShareOfTheCards) {
  std::vector<TimeSlot> timeSlots(49);
  timeSlots[0].existing = 10;
  timeSlots[1].existing = 20;
  // 20 cards, 48 hours in 720 x 390: s = 14, h = 360.
  const ChartPlan plan = PlanChart(22, 0, timeSlots, 720, 390);
  const auto first = std::find_if(plan.lines.begin(), plan.lines.end(),
                                  [](const ChartLine& line) { return line.width == 3; });
  ASSERT_NE(first, plan.lines.end());
  // Points stand in the middle of their slot, at x = 7 and 7 + 14. Heights are measured up from
  // 360: 10 of 20 cards give 360 - 180 = 180, all 20 reach 0.
  EXPECT_EQ(*first, (ChartLine{7, 180, 21, 0, 3, kChartBlue}));
}

}  // namespace
}  // namespace karteo
