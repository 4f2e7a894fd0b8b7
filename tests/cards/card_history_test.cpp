// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/card_history.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/card_file_builder.h"

namespace karteo::testing {
namespace {

constexpr std::uint32_t t = 1'600'000'000;

TEST(DueTime, StretchesTheRetentionByTheTimeFactorIn32Bits) {
  EXPECT_EQ(DueTime(t, 1000, 1.0), t + 1000);
  EXPECT_EQ(DueTime(t, 1000, 1.25), t + 1250);
  EXPECT_EQ(DueTime(t, 999, 1.5), t + 1498);            // 1498.5 truncated
  EXPECT_EQ(DueTime(4'294'967'000u, 1000, 1.0), 704u);  // wraps like the stored times
  // An absurd factor from a settings file still gives a time, the same for any such factor.
  EXPECT_EQ(DueTime(t, 1000, std::nan("")), DueTime(t, 1000, 1e300));
  EXPECT_EQ(DueTime(t, 1000, HUGE_VAL), DueTime(t, 1000, 1e300));

  CardHistory history;
  history.times[0] = t;
  history.score = 100;
  EXPECT_FALSE(IsDue(history, 1.0, t + 100));
  EXPECT_TRUE(IsDue(history, 1.0, t + 101));

  EXPECT_FALSE(MaximumIntervalPassed(t, 86400, t + 86400));
  EXPECT_TRUE(MaximumIntervalPassed(t, 86400, t + 86401));
  // The sum wraps like every stored time, and is compared as it wrapped.
  EXPECT_TRUE(MaximumIntervalPassed(4'294'967'000u, 1000, 4'294'967'200u));
}

TEST(ReadCardHistory, ParsesRowsScoreAndCorrection) {
  // Newest first; the oldest lies more than two years before the next one.
  const CardFile file =
      CardFileBuilder()
          .Add(TestCard(1).Known(t - 900 * 86400).Known(t - 10).Known(t).Score(86400))
          .Build();
  const CardHistory history = ReadCardHistory(file.cards, 2);
  EXPECT_EQ(history.NewestTime(), t);
  EXPECT_EQ(history.NewestAnswer(), 'w');
  EXPECT_EQ(history.score, 86400);
  EXPECT_TRUE(history.corrected);
  EXPECT_EQ(history.times[2], 0u);
  EXPECT_FALSE(history.IsUnworked());
}

}  // namespace
}  // namespace karteo::testing
