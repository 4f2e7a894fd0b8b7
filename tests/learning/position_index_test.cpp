// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/position_index.h"

#include <gtest/gtest.h>

#include <random>

#include "cards/history_rows.h"
#include "support/card_file_builder.h"
#include "support/recording_dialogs.h"

namespace karteo {
namespace {

using testing::CardFileBuilder;
using testing::FieldOf;
using testing::IndexOrder;
using testing::RecordingDialogs;
using testing::TestCard;

// A card file whose cards (records 2, 3, ...) have the given scores.
CardFile WithScores(const std::vector<long long>& scores) {
  // The score at index i goes to card ID i + 1 in record i + 2, so scores {0, 60, 500} become IDs
  // 1, 2, 3 in records 2, 3, 4. The expected index orders below are lists of these record numbers.
  CardFileBuilder builder;
  for (std::size_t i = 0; i < scores.size(); ++i) {
    builder.Add(TestCard(static_cast<long>(i) + 1).Score(scores[i]));
  }
  return builder.Build();
}

std::string IdOf(const CardFile& file, int record) { return FieldOf(file.cards, record, "ID"); }

// Both ways of finding the old entry: by walking, and by the Score it was sorted by.
enum class Lookup { Walk, Hint };

// Each test body runs once per Lookup value. GoogleTest makes a new fixture object for each run,
// so dialogs and order start fresh in every test.
class UpdatePositionIndexTest : public ::testing::TestWithParam<Lookup> {
 protected:
  // oldScore must be the Score under which the record's entry now stands. Only the Hint call
  // passes it on; the Walk call finds the entry without it. The card table is left alone, so its
  // Score field still holds the old value afterwards.
  void Update(CardFile& file, int record, long long oldScore, long long retention) {
    if (GetParam() == Lookup::Hint) {
      UpdatePositionIndex(file.positionIndex, order, record, IdOf(file, record), retention,
                          oldScore, dialogs);
    } else {
      UpdatePositionIndex(file.positionIndex, record, IdOf(file, record), retention, dialogs);
    }
  }
  RecordingDialogs dialogs;
  PositionIndexOrder order;
};

TEST_P(UpdatePositionIndexTest, KnownCardMovesBeforeTheFirstEntryOfAtLeastItsRetention) {
  // Records 2..6 with scores 0, 100, 3600, 3600, 90000: index order 2, 3, 4, 5, 6.
  CardFile file = WithScores({0, 100, 3600, 3600, 90000});
  const int count = file.positionIndex.RecordCount();
  // Retention 3600 passes record 3 (100) and stops before record 4, the first of the two entries
  // with 3600. A tie therefore puts the moved card in front of its equals.
  Update(file, 2, 0, 3600);
  EXPECT_EQ(IndexOrder(file.positionIndex), (std::vector<int>{3, 2, 4, 5, 6}));
  EXPECT_EQ(file.positionIndex.RecordCount(), count);
  // Card entries begin at index entry 2, so entry 3 is the second card in the order, here the
  // moved record 2.
  EXPECT_EQ(FieldOf(file.positionIndex, 3, "Score"), "000003600");
  EXPECT_EQ(FieldOf(file.positionIndex, 3, "BoxPos"), "2");
  EXPECT_EQ(FieldOf(file.positionIndex, 3, "ID"), "000001");
  EXPECT_TRUE(dialogs.events.empty());
}

TEST_P(UpdatePositionIndexTest, MovesTowardsTheFrontAndInPlace) {
  struct Case {
    const char* name;
    int record;
    long long oldScore;
    long long retention;
    std::vector<int> order;
  } cases[] = {
      {"not known goes before every other weight-0 card", 5, 500, 0, {5, 2, 3, 4, 6}},
      {"a shorter retention moves the entry forward", 6, 900, 150, {2, 3, 6, 4, 5}},
      {"a new value that keeps the place overwrites the entry", 4, 200, 150, {2, 3, 4, 5, 6}},
      {"a new value between the neighbours keeps the order", 4, 200, 250, {2, 3, 4, 5, 6}},
      {"the best-known card can move to the end", 2, 0, 999'999'900, {3, 4, 5, 6, 2}},
  };
  // The card file is rebuilt for each case while the order member lives on, so with Hint the same
  // order object meets a new index every time.
  for (const Case& c : cases) {
    // Scores of records 2..6: 0, 0, 200, 500, 900.
    CardFile file = WithScores({0, 0, 200, 500, 900});
    Update(file, c.record, c.oldScore, c.retention);
    EXPECT_EQ(IndexOrder(file.positionIndex), c.order) << c.name;
    // Five card entries plus the two index entries that belong to no card.
    EXPECT_EQ(file.positionIndex.RecordCount(), 7) << c.name;
  }
}

TEST_P(UpdatePositionIndexTest, EqualRetentionLeavesTheEntryUntouched) {
  CardFile file = WithScores({0, 60, 500});
  // A Score text in another form shows that the entry is not rewritten.
  file.positionIndex.GoTo(3);
  // The index writes scores with nine digits, as in "000003600", so rewriting this entry would
  // replace the short text.
  file.positionIndex.SetField("Score", std::string("60"));
  Update(file, 3, 60, 60);
  EXPECT_EQ(FieldOf(file.positionIndex, 3, "Score"), "60");
  EXPECT_EQ(IndexOrder(file.positionIndex), (std::vector<int>{2, 3, 4}));
}

TEST_P(UpdatePositionIndexTest, CardWithoutEntryGetsOne) {
  CardFile file = WithScores({0, 60, 500});
  // The scores ascend with the record numbers, so index entry 3 is the one for record 3.
  file.positionIndex.DeleteRecordAt(3);  // record 3's entry is missing
  // The old score 60 no longer leads to an entry. The new one goes between 0 and 500, which brings
  // the count back from 4 to 5.
  Update(file, 3, 60, 100);
  EXPECT_EQ(IndexOrder(file.positionIndex), (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(file.positionIndex.RecordCount(), 5);
}

INSTANTIATE_TEST_SUITE_P(BothLookups, UpdatePositionIndexTest,
                         ::testing::Values(Lookup::Walk, Lookup::Hint));

TEST(UpdatePositionIndex, FindingTheOldEntryByItsScoreGivesTheWalkingResult) {
  // A fixed seed repeats the same rounds on every run, so a reported round and step can be
  // reproduced.
  std::mt19937 generator(20240611);
  for (int round = 0; round < 100; ++round) {
    std::vector<long long> scores;
    const int cards = 1 + static_cast<int>(generator() % 30);
    for (int i = 0; i < cards; ++i) scores.push_back(generator() % 6 * 100);  // many ties
    CardFile walked = WithScores(scores);
    CardFile hinted = WithScores(scores);
    RecordingDialogs dialogs;
    // One order object serves all ten steps of a round, so anything it keeps between calls has to
    // stay in step with the index it has changed.
    PositionIndexOrder order;
    for (int step = 0; step < 10; ++step) {
      const int record = 2 + static_cast<int>(generator() % cards);
      // Retentions run from 0 to 600, one step above the highest starting score of 500, so moves
      // to the very end occur too.
      const long long retention = generator() % 7 * 100;
      // Read before the updates. Both card tables hold the same scores, so the value from walked
      // also fits hinted.
      const long long oldScore = std::stoll(FieldOf(walked.cards, record, "Score"));
      UpdatePositionIndex(walked.positionIndex, record, IdOf(walked, record), retention, dialogs);
      UpdatePositionIndex(hinted.positionIndex, order, record, IdOf(hinted, record), retention,
                          oldScore, dialogs);
      // The index update does not write the card table. Without this the next step on the same
      // record would pass an outdated oldScore as the hint.
      for (CardFile* file : {&walked, &hinted}) {
        file->cards.GoTo(record);
        file->cards.SetField("Score", FormatScore(retention));
      }
      ASSERT_EQ(IndexOrder(hinted.positionIndex), IndexOrder(walked.positionIndex))
          << "round " << round << " step " << step;
    }
  }
}

TEST(CountWeightZero, CountsCardEntriesBelowOneAtTheFront) {
  struct Case {
    const char* name;
    std::vector<long long> scores;
    int count;
  } cases[] = {
      {"no failed card", {1, 5, 9}, 0},
      {"failed cards before the first known one", {0, 0, 0, 7}, 3},
      {"failed cards stand first wherever they are in the card table", {0, 8, 0}, 2},
      {"every card failed", {0, 0}, 2},
      {"an empty card file", {}, 0},
  };
  for (const Case& c : cases) {
    // The count depends on the index order, not the card table: {0, 8, 0} is sorted to 0, 0, 8 and
    // gives 2.
    EXPECT_EQ(CountWeightZero(WithScores(c.scores).positionIndex), c.count) << c.name;
  }
  // The sentinel is the first of at most 500 entries examined.
  EXPECT_EQ(CountWeightZero(WithScores(std::vector<long long>(600, 0)).positionIndex), 499);
}

}  // namespace
}  // namespace karteo
