// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/throttled_progress.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fake_clock.h"
#include "support/logging_progress.h"

namespace karteo {
namespace {

using ::testing::ElementsAre;
using testing::FakeClock;
using testing::LoggingProgress;

// Checks how ThrottledProgress holds back positions on their way to the window behind it, with a
// fake clock in place of real time. Calls go to progress, and the log of window shows what got
// through. A held position must come out before any text, range or close that follows it.
struct ThrottledProgressTest : ::testing::Test {
  LoggingProgress window;
  FakeClock clock;
  // Declared last because it is built from the two members above.
  ThrottledProgress progress{window, clock};

  // Asks for positions first..last, the clock moving by millisecondsEach per position.
  void Move(long first, long last, std::uint64_t millisecondsEach) {
    for (long position = first; position <= last; ++position) {
      progress.SetPosition(position);
      clock.AdvanceMilliseconds(millisecondsEach);
    }
  }
};

TEST_F(ThrottledProgressTest, ShortWorkShowsOnlyTheLastPositionBeforeClosing) {
  progress.Show();
  progress.SetRange(1, 1000);
  // The clock stands still, so every position is held until Close passes on the last one.
  Move(1, 1000, 0);
  progress.Close();
  EXPECT_THAT(window.log, ElementsAre("show", "range 1 1000", "position 1000", "close"));
}

TEST_F(ThrottledProgressTest, TextsPassAtOnceAfterThePositionReachedBeforeThem) {
  progress.Show();
  progress.SetPosition(7);
  progress.SetStep("Index aufbauen", colours::kBlue);
  progress.SetCaption("Intern");
  progress.SetStatus("Speichertabelle");
  progress.SetPosition(9);
  // No text follows position 9, so it is the new range that pushes it out.
  progress.SetRange(1, 5);
  EXPECT_THAT(window.log,
              ElementsAre("show", "position 7", "step Index aufbauen 16711680", "caption Intern",
                          "status Speichertabelle", "position 9", "range 1 5"));
}

TEST_F(ThrottledProgressTest, LongWorkMovesTheBarAtMostThirtyTimesASecond) {
  progress.Show();
  Move(1, 100000, 1);  // 100 seconds
  // The entry for "show" is not a move.
  const auto moves = static_cast<long>(window.log.size()) - 1;
  // This allows 1562 - 1 = 1561 moves at the least and 100000 / 33 = 3030 at the most.
  EXPECT_GE(moves, 100 * 1000 / 64 - 1);  // the clock is read every 64 positions, 64 ms apart
  EXPECT_LE(moves, 100 * 1000 / 33);
  progress.Close();
  EXPECT_EQ(window.log[window.log.size() - 2], "position 100000");
}

TEST_F(ThrottledProgressTest, NoPositionPassesInTheFirstHundredMilliseconds) {
  progress.Show();
  // Those reads fall on positions 1, 65 and 129, and 128 ms is the first past 100. Later positions
  // stay held, as nothing closes the bar.
  Move(1, 64 * 3, 1);  // 192 ms: clock reads at 0, 64, 128 ms
  EXPECT_THAT(window.log, ElementsAre("show", "position 129"));
}

TEST_F(ThrottledProgressTest, ABarMovedWithoutShowCountsItsWorkFromTheFirstPosition) {
  // Time before the first position must not count as work, or that position would pass at once.
  clock.AdvanceMilliseconds(5000);
  Move(1, 64, 1);
  EXPECT_THAT(window.log, ElementsAre());
  progress.Close();
  EXPECT_THAT(window.log, ElementsAre("position 64", "close"));
}

}  // namespace
}  // namespace karteo
