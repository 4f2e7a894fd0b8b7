// SPDX-License-Identifier: GPL-3.0-or-later
#include "hypertext/link_index.h"

#include <gtest/gtest.h>

#include "hypertext/link_state.h"
#include "support/card_file_builder.h"
#include "support/recording_dialogs.h"

namespace karteo {
namespace {

using testing::CardFileBuilder;
using testing::TestCard;

TEST(FindCardPositionTest, FindsCardsByIdWithAndWithoutGaps) {
  struct Case {
    std::vector<long> ids;  // card i at record i + 2
    long wanted;
    int record;
  };
  const Case cases[] = {
      {{1, 2, 3, 4, 5}, 1, 2},
      {{1, 2, 3, 4, 5}, 3, 4},
      {{1, 2, 3, 4, 5}, 5, 6},
      {{1, 2, 3, 4, 5}, 6, 0},
      {{1, 2, 3, 4, 5}, 0, 0},
      {{1, 2, 3, 4, 5}, -4, 0},
      {{3, 7, 10, 40}, 7, 3},  // probe lands past the end: steps backwards
      {{3, 7, 10, 40}, 5, 0},  // between two IDs
      {{3, 7, 10, 40}, 2, 0},  // below the first
      {{3, 7, 10, 40}, 40, 5},
      {{3, 7, 10, 40}, 41, 0},
      {{1, 2, 30, 31, 32, 33, 34, 35}, 30, 4},  // probe lands before it: steps forwards
      {{1, 2, 30, 31, 32, 33, 34, 35}, 3, 0},
      {{5, 3, 1, 2, 4}, 4, 6},  // the index sorts what the card table does not
      {{1, 2, 3}, 999999, 0},
      {{1, 2, 3}, 1000000, 0},
  };
  testing::RecordingDialogs dialogs;
  for (const Case& c : cases) {
    const CardFile file = CardFileBuilder().AddIds(c.ids).Build();
    EXPECT_EQ(FindCardPosition(file, c.wanted, dialogs), c.record) << c.wanted;
  }
  EXPECT_TRUE(dialogs.events.empty());
}

TEST(FindCardPositionTest, ARecordNumberBeyondTheLastCardGivesNothing) {
  CardFile file = CardFileBuilder().AddIds({1, 2, 3}).Build();
  testing::RecordingDialogs dialogs;
  // Card 3's entry names the end sentinel's record (5), which is no card.
  file.linkIndex.GoTo(4);
  file.linkIndex.SetField("BoxPos", std::string("5"));
  EXPECT_EQ(FindCardPosition(file, 3, dialogs), 0);
  file.linkIndex.SetField("BoxPos", std::string("4"));
  EXPECT_EQ(FindCardPosition(file, 3, dialogs), 4);
}

TEST(FindCardPositionTest, AnUnsearchableLinkIndexIsReportedAndGivesNothing) {
  CardFile file = CardFileBuilder().AddIds({1, 2}).Build();
  file.linkIndex.Clear();
  testing::RecordingDialogs dialogs;
  EXPECT_EQ(FindCardPosition(file, 1, dialogs), 0);
  EXPECT_EQ(dialogs.Texts(testing::DialogEvent::Kind::ErrorBox),
            std::vector<std::string>{"Fehler beim Suchen nach Linkposition"});
}

TEST(FindCardPositionTest, LeavesBothCursorsWhereTheyWere) {
  CardFile file = CardFileBuilder().AddIds({4, 8, 15, 16}).Build();
  file.cards.GoTo(3);
  file.linkIndex.GoTo(2);
  testing::RecordingDialogs dialogs;
  EXPECT_EQ(FindCardPosition(file, 16, dialogs), 5);
  EXPECT_EQ(file.cards.RecordNo(), 3);
  EXPECT_EQ(file.linkIndex.RecordNo(), 2);
}

TEST(AppendLinkEntryTest, AddsTheNewCardBeforeTheEndSentinel) {
  CardFile file = CardFileBuilder().AddIds({1, 2, 3}).Build();
  file.cards.GoTo(5);
  file.cards.InsertRecord();  // a new card at record 5, before the end sentinel
  AppendLinkEntry(file.linkIndex, 4, 5);
  const TTbo2& index = file.linkIndex;
  ASSERT_EQ(index.RecordCount(), 6);
  EXPECT_EQ(index.ValueAt(1, 5), "000004");
  EXPECT_EQ(index.ValueAt(2, 5), "5");
  EXPECT_EQ(index.ValueAt(1, 6), "999999");
  testing::RecordingDialogs dialogs;
  EXPECT_EQ(FindCardPosition(file, 4, dialogs), 5);
}

constexpr std::uint32_t kNow = 1'700'000'000;
constexpr long kDay = 86400;

// A card last presented `ago` seconds before now with the newest answer first.
TestCard Presented(long id, const std::string& answers, std::uint32_t ago, long retention) {
  return TestCard(id)
      .RawYesNoRow(answers)
      .RawTimeRow(std::to_string(kNow - ago) + " " + std::to_string(kNow - ago - kDay) + " ")
      .RawScore(std::to_string(retention));
}

TEST(LinkStateTest, ColoursByTheLearningStateOfTheTarget) {
  const TestCard navigation = TestCard(5).Question("<navigation><home><br>Start");
  const TestCard unworked = TestCard(6).RawYesNoRow(std::string(64, 'f')).RawTimeRow("0 0 0 ");
  const CardFile prototype =
      CardFileBuilder(
          {
              Presented(1, "wf", kDay, 3 * kDay),          // known, due in two days
              Presented(2, "wf", 4 * kDay, 3 * kDay),      // known, due a day ago
              Presented(3, "fw", kDay, 0),                 // last judged not known
              Presented(4, "ww", 400 * kDay, 999 * kDay),  // known, beyond the maximum interval
              navigation,
              unworked,
          })
          .Build();
  struct Case {
    long id;
    int state;
  };
  const Case cases[] = {{1, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 3}, {6, 3}, {7, 0}, {0, 0}};
  const DueSettings due{kNow, 1.0, 365 * kDay};
  testing::RecordingDialogs dialogs;
  for (const Case& c : cases) {
    CardFile file = prototype;
    file.cards.GoTo(4);
    EXPECT_EQ(LinkState(file, c.id, due, dialogs), c.state) << c.id;
    EXPECT_EQ(file.cards.RecordNo(), 4) << c.id;
  }
}

TEST(LinkStateTest, AMarkInCapitalsLeavesTheLinkColouredByTheHistory) {
  // The link state looks for the mark as the editor writes it; the card is still never
  // learned, as every navigation card.
  TestCard capitals = Presented(1, "wf", kDay, 3 * kDay);
  capitals.Question("<NAVIGATION>Start");
  CardFile file = CardFileBuilder({capitals}).Build();
  testing::RecordingDialogs dialogs;
  EXPECT_EQ(LinkState(file, 1, {kNow, 1.0, 365 * kDay}, dialogs), 1);
}

TEST(LinkStateTest, TheTimeFactorStretchesTheDueTime) {
  CardFile file = CardFileBuilder({Presented(1, "w", 4 * kDay, 3 * kDay)}).Build();
  testing::RecordingDialogs dialogs;
  EXPECT_EQ(LinkState(file, 1, {kNow, 1.0, 365 * kDay}, dialogs), 2);
  EXPECT_EQ(LinkState(file, 1, {kNow, 2.0, 365 * kDay}, dialogs), 1);
}

}  // namespace
}  // namespace karteo
