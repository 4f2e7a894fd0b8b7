// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/prediction.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace karteo {
namespace {

// Only differences between times enter the intervals, but the base must not be 0, since a time of
// 0 marks an entry without a presentation.
constexpr std::uint32_t t = 1'600'000'000;

// Rows from presentations given newest first, as the card keeps them.
std::pair<TimeRow, AnswerRow> Rows(std::vector<std::pair<std::uint32_t, char>> newestFirst) {
  // Entries past the given history keep time 0 and answer 'f', the form of an unused entry. The
  // history must not be longer than the rows; the longest one used here has 64 presentations.
  TimeRow times{};
  AnswerRow answers;
  answers.fill('f');
  for (std::size_t i = 0; i < newestFirst.size(); ++i) {
    times[i] = newestFirst[i].first;
    answers[i] = newestFirst[i].second;
  }
  return {times, answers};
}

Prediction Predict(std::vector<std::pair<std::uint32_t, char>> newestFirst) {
  const auto [times, answers] = Rows(std::move(newestFirst));
  return PredictRetention(times, answers);
}

std::vector<std::uint32_t> Values(const RegressionSeries& series) {
  // Only the first count values of y belong to the series. They stand newest interval first.
  return {series.y.begin(), series.y.begin() + series.count};
}

TEST(PredictRetention, ThreeKnownPresentationsGive540) {
  const Prediction p = Predict({{t + 360, 'w'}, {t + 60, 'w'}, {t, 'w'}});
  // Without a failure in the history both series hold the same intervals. The newest has the
  // highest x, so the points are (2, 300) and (1, 60): slope 240, intercept 180 - 240 * 1.5 =
  // -180, and at x = 3 the line gives 540.
  for (const RegressionSeries* series : {&p.series1, &p.series2}) {
    EXPECT_FALSE(series->trivial);
    EXPECT_EQ(Values(*series), (std::vector<std::uint32_t>{300, 60}));
    EXPECT_EQ(series->X(0), 2);
    EXPECT_EQ(series->X(1), 1);
    EXPECT_DOUBLE_EQ(series->b, 240.0);
    EXPECT_DOUBLE_EQ(series->a, -180.0);
    EXPECT_EQ(series->xNext, 3);
    EXPECT_DOUBLE_EQ(series->yNext, 540.0);
    EXPECT_EQ(series->value, 540);
  }
  EXPECT_EQ(p.presentations, 3);
  EXPECT_EQ(p.combined, 540);
}

TEST(PredictRetention, AFailureSplitsTheSeriesAndTheMeanGives730) {
  const Prediction p = Predict(
      {{t + 1000, 'w'}, {t + 500, 'w'}, {t + 200, 'w'}, {t + 50, 'f'}, {t + 10, 'w'}, {t, 'w'}});
  // An interval counts only if the presentations at both its ends were known, so the 150 and 40
  // seconds around the failure are left out. The slope is (500 - 10) / 2 = 245, the mean 270, the
  // intercept 270 - 490 = -220, and x = 4 gives 760.
  EXPECT_EQ(Values(p.series1), (std::vector<std::uint32_t>{500, 300, 10}));
  EXPECT_DOUBLE_EQ(p.series1.b, 245.0);
  EXPECT_DOUBLE_EQ(p.series1.a, -220.0);
  EXPECT_EQ(p.series1.xNext, 4);
  EXPECT_EQ(p.series1.value, 760);

  // Series 2 stops at the latest failure. Its line has slope 200 and intercept 100, so x = 3 gives
  // 700, and the mean of 760 and 700 is 730.
  EXPECT_EQ(Values(p.series2), (std::vector<std::uint32_t>{500, 300}));
  EXPECT_EQ(p.series2.xNext, 3);
  EXPECT_EQ(p.series2.value, 700);
  EXPECT_EQ(p.combined, 730);
}

TEST(PredictRetention, TrivialSeriesAndTheCombinationRules) {
  // In these cases a series is trivial when it has fewer than two intervals, because no line can
  // be fitted to it. A single interval still supplies a value, as the 400 shows.
  struct Case {
    const char* name;
    std::vector<std::pair<std::uint32_t, char>> history;
    long long combined;
    bool firstTrivial;
    bool secondTrivial;
  } cases[] = {
      {"first judgement known: no interval, retention 1", {{t, 'w'}}, 1, true, true},
      {"last judgement not known gives 0", {{t + 100, 'f'}, {t, 'w'}}, 0, true, true},
      {"one success interval is taken as it is", {{t + 400, 'w'}, {t, 'w'}}, 400, true, true},
      {"known after a failure: series 1 empty, at least 1",
       {{t + 400, 'w'}, {t, 'f'}},
       1,
       true,
       true},
      {"series 2 trivial beside a line: the line's value",
       {{t + 900, 'w'}, {t + 800, 'f'}, {t + 300, 'w'}, {t + 100, 'w'}, {t, 'w'}},
       // Series 1 = (200, 100): b 100, a 0, value 300; series 2 has no value.
       300,
       false,
       true},
      {"a falling line stops at slope 0: the mean of the values",
       // Series 1 = (60, 300): b 0, a 180, value 180; series 2 the same: equal values.
       {{t + 360, 'w'}, {t + 300, 'w'}, {t, 'w'}},
       180,
       false,
       false},
  };
  for (const Case& c : cases) {
    const Prediction p = Predict(c.history);
    EXPECT_EQ(p.combined, c.combined) << c.name;
    EXPECT_EQ(p.series1.trivial, c.firstTrivial) << c.name;
    EXPECT_EQ(p.series2.trivial, c.secondTrivial) << c.name;
  }
}

TEST(PredictRetention, ZeroIntervalsCountOnlyInTheLastRun) {
  // Two presentations in the same second: series 1 drops the 0, series 2 keeps it.
  const Prediction p = Predict({{t + 100, 'w'}, {t + 100, 'w'}, {t, 'w'}});
  EXPECT_EQ(Values(p.series1), (std::vector<std::uint32_t>{100}));
  EXPECT_TRUE(p.series1.trivial);
  EXPECT_EQ(Values(p.series2), (std::vector<std::uint32_t>{0, 100}));
  EXPECT_EQ(p.combined, 100);  // series 1 trivial: its value alone
}

TEST(PredictRetention, AllZeroLastRunAvoidsDividingByZero) {
  // The 50 seconds back to the failure do not count, which leaves (0, 0) as the last run. Two
  // points are enough for a series that is not trivial, even if all values are 0.
  const Prediction p = Predict({{t, 'w'}, {t, 'w'}, {t, 'w'}, {t - 50, 'f'}});
  EXPECT_FALSE(p.series2.trivial);
  EXPECT_DOUBLE_EQ(p.series2.b, 0.0);
  EXPECT_DOUBLE_EQ(p.series2.a, 0.5);  // Sy taken as 1 over two points
  // The fitted 0.5 is truncated, not rounded up.
  EXPECT_EQ(p.series2.value, 0);
}

TEST(PredictRetention, AnAnswerBeyondTheLastTimeIsNotKnown) {
  // The old-entry correction zeroes the oldest time and leaves its 'w' behind.
  const Prediction p = Predict({{t + 3000, 'w'}, {t + 2000, 'w'}, {t, 'w'}, {0, 'w'}});
  EXPECT_EQ(Values(p.series1), (std::vector<std::uint32_t>{1000, 2000}));
  EXPECT_EQ(Values(p.series2), (std::vector<std::uint32_t>{1000, 2000}));
  EXPECT_EQ(p.combined, 1500);  // a falling line: the mean of the two intervals
}

TEST(PredictRetention, OldestOfMoreThanTwentyPresentationsNoLongerCountsAsKnown) {
  // 20 is the last count at which nothing is dropped. 20 presentations give 19 intervals, all
  // used; 21 give 20, of which 19 are used.
  for (int count : {20, 21, 30}) {
    std::vector<std::pair<std::uint32_t, char>> history;
    for (int i = 0; i < count; ++i) history.emplace_back(t - 100u * i, 'w');
    const Prediction p = Predict(history);
    const int intervals = count - 1;
    EXPECT_EQ(p.oldestDropped, count > 20) << count;
    // The interval to the oldest presentation falls out of both series above 20.
    EXPECT_EQ(p.series1.count, count > 20 ? intervals - 1 : intervals) << count;
    EXPECT_EQ(p.series2.count, count > 20 ? intervals - 1 : intervals) << count;
    // All intervals are 100 seconds, so the line is flat and dropping one does not change the
    // prediction.
    EXPECT_EQ(p.combined, 100) << count;
  }
}

TEST(PredictRetention, SixtyFourKnownPresentationsUseEveryEntry) {
  std::vector<std::pair<std::uint32_t, char>> history;
  for (int i = 0; i < 64; ++i) history.emplace_back(t - 10u * i, 'w');
  const Prediction p = Predict(history);
  EXPECT_EQ(p.presentations, 64);
  EXPECT_EQ(p.series1.count, 62);  // 63 intervals, the oldest dropped
  EXPECT_EQ(p.series2.count, 62);
  EXPECT_EQ(p.combined, 10);
}

TEST(PredictRetention, ShrinkingIntervalsFlattenTheLineToTheirMean) {
  // Series 1 = (10, 1000, 2000): the slope would be negative and is taken as 0.
  const Prediction p = Predict({{t + 3010, 'w'}, {t + 3000, 'w'}, {t + 2000, 'w'}, {t, 'w'}});
  EXPECT_DOUBLE_EQ(p.series1.b, 0.0);
  // The mean 1003.33... has no exact binary form, hence the tolerance. The combined value is cut
  // to the whole number 1003.
  EXPECT_NEAR(p.series1.a, 3010.0 / 3, 1e-9);
  EXPECT_EQ(p.combined, 1003);
}

TEST(PredictRetention, CombinationCanComeOutZeroForAKnownCard) {
  // Series 1 = (1, 1) gives 1, the last run (0, 0) gives 0: their mean truncates to 0.
  const Prediction p = Predict(
      {{t, 'w'}, {t, 'w'}, {t, 'w'}, {t - 5, 'f'}, {t - 10, 'w'}, {t - 11, 'w'}, {t - 12, 'w'}});
  EXPECT_EQ(p.series1.value, 1);
  EXPECT_EQ(p.series2.value, 0);
  // A known card without any usable interval gets at least 1, but that floor does not hold for the
  // mean of two series: (1 + 0) / 2 becomes 0.
  EXPECT_EQ(p.combined, 0);
}

}  // namespace
}  // namespace karteo
