// SPDX-License-Identifier: GPL-3.0-or-later
// A learner opens the example card file, learns 30 cards in the learning window, saves and
// opens it again: every judgement must be in the files exactly as the learning engine
// computes it.
#include <filesystem>
#include <set>
#include <string>

#include "learning/history.h"
#include "learning/position_index.h"
#include "learning_window_fixture.h"
#include "storage/card_file_open.h"
#include "storage/card_file_save.h"

namespace karteo::testing {
namespace {

const std::filesystem::path kExampleDirectory =
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "examples" /
    "beispiel";

class LearningEndToEndTest : public LearningWindowTest {
 protected:
  // Copies the example card file with its media into the temporary directory and opens it.
  void OpenExample() {
    std::filesystem::copy(kExampleDirectory, dir.path() / "beispiel",
                          std::filesystem::copy_options::recursive);
    cardTablePath = (dir.path() / "beispiel" / "beispiel.tbo").string();
    program.state.cardFile.programSettingsPath = program.state.programSettingsPath;
    const OpenOutcome opened =
        OpenCardFile(program.state.cardFile, cardTablePath, dialogs, random, clock);
    ASSERT_TRUE(opened.opened);
    ASSERT_FALSE(opened.indexesRebuilt);
    ASSERT_GE(program.state.cardFile.cards.RecordCount(), 12);
  }

  std::string cardTablePath;
};

TEST_F(LearningEndToEndTest, ThirtyJudgementsAreSavedAsTheEngineComputesThem) {
  ASSERT_TRUE(std::filesystem::exists(kExampleDirectory / "beispiel.tbo"));
  OpenExample();
  // The engine's own account of the session: the same judgements on a copy of the tables.
  CardFile expected = program.state.cardFile;
  ShowWindow();
  ASSERT_TRUE(window->isVisible());

  const std::string script = "wwfwfwwffwwwfwwwffwfwwwwfwffww";
  std::uint32_t previousStep = clock.Now();
  int weightZero = 0;
  std::set<int> judgedRecords;
  int recorded = 0;
  for (char judgement : script) {
    clock.Advance(7);
    const int record = CurrentRecord();
    const bool known = judgement == 'w';
    const bool overlearning = window->Selection().state.overlearning;
    if (JudgementIsRecorded(expected.cards, record, known, overlearning)) {
      const std::uint32_t seconds = SecondsOnCard(clock.Now(), previousStep);
      const JudgementResult result =
          RecordJudgement(expected.cards, record, known, clock.Now(), seconds, weightZero, dialogs);
      UpdatePositionIndex(expected.positionIndex, record, CardView(expected.cards, record).Id(),
                          result.newRetention, dialogs);
      judgedRecords.insert(record);
      ++recorded;
    }
    Press(known ? Qt::Key_Return : Qt::Key_Delete);
    ASSERT_TRUE(window->Session().Ready());
  }
  // The home card shown first and "known" on cards shown as overlearning record nothing.
  EXPECT_GE(recorded, 20);
  EXPECT_GE(judgedRecords.size(), 4u);
  window->close();
  ASSERT_TRUE(program.state.cardFile.changed);
  ASSERT_TRUE(SaveCardFile(program.state.cardFile, dialogs).AllSaved());

  CardFile reopened;
  reopened.programSettingsPath = program.state.programSettingsPath;
  const OpenOutcome opened = OpenCardFile(reopened, cardTablePath, dialogs, random, clock);
  ASSERT_TRUE(opened.opened);
  EXPECT_FALSE(opened.indexesRebuilt);
  ASSERT_EQ(reopened.cards.RecordCount(), expected.cards.RecordCount());
  for (int record = 2; record < expected.cards.RecordCount(); ++record) {
    const CardView saved(reopened.cards, record);
    const CardView computed(expected.cards, record);
    SCOPED_TRACE("card " + std::string(computed.Id()));
    EXPECT_EQ(saved.YesNoRow(), computed.YesNoRow());
    EXPECT_EQ(saved.TimeRow(), computed.TimeRow());
    EXPECT_EQ(saved.Score(), computed.Score());
    EXPECT_EQ(saved.TimeLearned(), computed.TimeLearned());
  }
  for (int record : judgedRecords) {
    EXPECT_EQ(ParseTimeRow(CardView(reopened.cards, record).TimeRow()).times[0] > 0, true);
  }
  EXPECT_EQ(IndexOrder(reopened.positionIndex), IndexOrder(expected.positionIndex));
  for (int entry = 1; entry <= expected.positionIndex.RecordCount(); ++entry) {
    EXPECT_EQ(FieldOf(reopened.positionIndex, entry, "Score"),
              FieldOf(expected.positionIndex, entry, "Score"));
  }
}

}  // namespace
}  // namespace karteo::testing
