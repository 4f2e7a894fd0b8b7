// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/learner_simulation.h"

#include <gtest/gtest.h>

#include <string>

#include "cards/card_view.h"
#include "cards/history_rows.h"
#include "support/card_file_builder.h"
#include "support/recording_dialogs.h"
#include "support/temp_dir.h"

namespace karteo {
namespace {

using testing::CardFileBuilder;
using testing::RecordingDialogs;
using testing::TempDir;

// Runs simulated learning courses on an in-memory file of 40 cards and checks that they are
// repeatable and correctly timed. Learn drives one course: it alternates Prepare and Judge until
// Prepare returns false, calls Finish, and flattens the card histories into one text that two runs
// can be compared by. The timing test runs the same loop itself and sorts the recorded
// presentation times into days counted from this start time.
constexpr std::uint32_t kStart = 1'700'000'000;

struct Learned {
  std::string cards;
  int judgements = 0;
};

Learned Learn(const LearnerPlan& plan) {
  TempDir dir;
  CardFile file = CardFileBuilder().AddCards(40).InMemory();
  file.settingsPath = dir.File("kartei.ini");
  RecordingDialogs dialogs;
  LearnerSimulation learner(file, plan, dialogs);
  Learned learned;
  while (learner.Prepare()) learner.Judge();
  learner.Finish();
  learned.judgements = learner.Judgements();
  // Record 2 is the first card and the last record is not a card, so the loop begins at 2 and
  // stops before RecordCount().
  for (int record = 2; record < file.cards.RecordCount(); ++record) {
    const CardView card(file.cards, record);
    learned.cards += std::string(card.YesNoRow()) + "|" + std::string(card.TimeRow()) + "|" +
                     std::string(card.Score()) + "\n";
  }
  return learned;
}

TEST(LearnerSimulation, LearnsTheSameForTheSameSeedAndOtherwiseForAnother) {
  const LearnerPlan plan{4, 12, 0.75, 9, kStart};
  LearnerPlan other = plan;
  other.seed = 10;

  const Learned first = Learn(plan);
  // Four days of twelve cards make 4 * 12 = 48 judgements.
  EXPECT_EQ(first.judgements, 48);
  EXPECT_EQ(Learn(plan).cards, first.cards);
  EXPECT_NE(Learn(other).cards, first.cards);
}

TEST(LearnerSimulation, JudgesOnEachDayAtTheSimulatedTimes) {
  TempDir dir;
  CardFile file = CardFileBuilder().AddCards(40).InMemory();
  file.settingsPath = dir.File("kartei.ini");
  RecordingDialogs dialogs;
  LearnerSimulation learner(file, LearnerPlan{3, 5, 1.0, 1, kStart}, dialogs);
  while (learner.Prepare()) learner.Judge();
  learner.Finish();

  int presentations[3] = {};
  for (int record = 2; record < file.cards.RecordCount(); ++record) {
    for (const std::uint32_t time : ParseTimeRow(CardView(file.cards, record).TimeRow()).times) {
      // A zero is an unused place in the time row; without the skip it would fail the check
      // against kStart.
      if (time == 0) continue;
      ASSERT_GE(time, kStart);
      const std::uint32_t day = (time - kStart) / 86400;
      ASSERT_LT(day, 3u);
      // Each sitting of five cards lasts at most five looks of two minutes.
      EXPECT_LT((time - kStart) % 86400, 5u * 120u + 1u);
      ++presentations[day];
    }
  }
  // Three days of five cards give 15 presentations; the loop below then shows that no day borrowed
  // from another.
  EXPECT_EQ(presentations[0] + presentations[1] + presentations[2], 15);
  for (const int count : presentations) EXPECT_EQ(count, 5);
  EXPECT_TRUE(dialogs.events.empty());
}

}  // namespace
}  // namespace karteo
