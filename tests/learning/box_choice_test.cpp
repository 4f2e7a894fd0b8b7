// SPDX-License-Identifier: GPL-3.0-or-later
// The random choice in the box of the worst-known cards.
#include <gtest/gtest.h>

#include "learning/history.h"
#include "selection_fixture.h"

namespace karteo::testing {
namespace {

using BoxChoice = SelectionTest;

// Exercises the choice of the next card from the box, the front part of an index sorted by score.
// A test builds a card file, starts a session, lines up fixed draws and asks for the next card;
// the draw modulo the box width, plus 2, is the index entry tried. Cards that must not come now
// are drawn again, the box widens after many fruitless draws and narrows when too many cards have
// weight 0, and counts, display texts and dialogs are checked alongside.
TEST_F(BoxChoice, DrawPicksTheIndexEntryAfterTheDrawAndShowsIt) {
  // Index order by score: cards 3, 1, 2, 4 at entries 2, 3, 4, 5.
  Start(CardFileBuilder()
            .Add(DueCard(1, 100))
            .Add(DueCard(2, 200))
            .Add(FailedCard(3))
            .Add(DueCard(4, 300)));
  selection->state.boxWidth = 3;
  Draws({7});  // 7 mod 3 = 1: entry 3
  EXPECT_EQ(Next(), IdOf(1));
  // The display counts from 1, so the drawn position 1 appears as 2.
  EXPECT_EQ(selection->display.randomDraw, "2");
  EXPECT_EQ(selection->display.boxWidth, "3");
  EXPECT_EQ(selection->display.caption, "Automatische Lernsteuerung Karteifach-Auswahl");
  EXPECT_TRUE(selection->state.due);
  EXPECT_EQ(repainted, (std::vector<std::string>{"Karteifachsuche ... 1"}));
  EXPECT_EQ(file.cards.RecordNo(), 2);
}

TEST_F(BoxChoice, FailedCardIsAnnouncedAsRepetition) {
  Start(CardFileBuilder().Add(FailedCard(1)).Add(DueCard(2, 100)));
  Draws({0});
  EXPECT_EQ(Next(), IdOf(1));
  EXPECT_EQ(selection->display.status, "Wiederholung nach Fehler");
}

TEST_F(BoxChoice, NarrowsAtTheWeightZeroThresholdAndWidensWhenNoneIsLeft) {
  CardFileBuilder builder;
  for (long id = 1; id <= 4; ++id) builder.Add(FailedCard(id));
  for (long id = 5; id <= 30; ++id) builder.Add(DueCard(id, 100 * id));
  Start(builder);
  selection->state.boxWidth = settings.maximumWidth;
  ASSERT_EQ(selection->state.weightZeroCount, 4);

  // Card 5 is not known: the fifth weight-0 card narrows the box to the minimum.
  const int record = 6;
  JudgementResult judged = RecordJudgement(file.cards, record, false, kNow, 3,
                                           selection->state.weightZeroCount, dialogs);
  // Called after each judgement with its new and old retention, so that the index order fits the
  // changed card again; the draws below rely on card 5 having moved to the front.
  selection->UpdatePositionIndex(record, IdAt(record), judged.newRetention, judged.oldRetention);
  EXPECT_EQ(selection->state.weightZeroCount, 5);
  EXPECT_EQ(selection->state.boxWidth, 2);

  // Every draw now lands on the first two index entries: cards 5 and 1.
  Draws({49, 13, 7, 30, 22});
  for (int i = 0; i < 5; ++i) {
    const std::string id = Next();
    EXPECT_TRUE(id == IdOf(5) || id == IdOf(1)) << id;
  }

  // Once every failed card is known again, the box returns to the maximum.
  for (int failed = 2; failed <= 6; ++failed) {
    judged = RecordJudgement(file.cards, failed, true, kNow, 3, selection->state.weightZeroCount,
                             dialogs);
    selection->UpdatePositionIndex(failed, IdAt(failed), judged.newRetention, judged.oldRetention);
  }
  EXPECT_EQ(selection->state.weightZeroCount, 0);
  EXPECT_EQ(selection->state.boxWidth, 50);
}

TEST_F(BoxChoice, WeightZeroCheckForgetsACountThatNoLongerHolds) {
  Start(CardFileBuilder().Add(DueCard(1, 100)).Add(DueCard(2, 200)));
  // Set by hand to a count the cards do not bear out: neither of them is failed.
  selection->state.weightZeroCount = 3;
  Draws({0});
  Next();
  EXPECT_EQ(selection->state.weightZeroCount, 0);
  EXPECT_EQ(selection->state.boxWidth, 3);  // the maximum, limited to the last position
}

// Records the box width at every draw.
class WidthProbe final : public Random {
 public:
  void Seed(std::uint32_t) override {}
  int Next() override {
    widths.push_back(selection->state.boxWidth);
    // 12345 gives 45 for widths of 50 and 100 and 145 for 200, so one constant serves at every
    // width.
    return 12345;
  }
  // Not owned; it has to point at the selection before the first draw, since Next reads through
  // it.
  const CardSelection* selection = nullptr;
  std::vector<long> widths;
};

TEST_F(BoxChoice, FruitlessDrawsWidenTheBoxTwiceThenGiveUp) {
  CardFileBuilder builder;
  // No resting card is due, so each draw fails; 300 cards leave room for the widest box of 200.
  for (long id = 1; id <= 300; ++id) builder.Add(RestingCard(id, 1000 + id));
  file = builder.Build();
  WidthProbe probe;
  CardSelection box(file, probe, dialogs);
  // The selection takes the probe and the probe looks back at the selection, so this link can only
  // be made once both exist.
  probe.selection = &box;
  box.StartSession(settings, kNow);
  const ChoiceResult result = box.ChooseNextCard(kNow);

  ASSERT_EQ(probe.widths.size(), 500u);
  EXPECT_EQ(probe.widths[73], 50);    // draw 74
  EXPECT_EQ(probe.widths[74], 100);   // draw 75
  EXPECT_EQ(probe.widths[98], 100);   // draw 99
  EXPECT_EQ(probe.widths[99], 200);   // draw 100
  EXPECT_EQ(probe.widths[499], 200);  // draw 500
  EXPECT_EQ(box.display.boxWidened, ">>");
  EXPECT_EQ(dialogs.Messages(),
            (std::vector<std::string>{
                "\nLernen mit der autom. Standardmethode\nzur Zeit nicht mehr sinnvoll."}));
  // The card drawn last is taken: 12345 mod 200 = 145, entry 147.
  EXPECT_EQ(result.record, 147);
  EXPECT_EQ(box.display.status, "Karteifachsuche ... 501");
}

TEST_F(BoxChoice, WithTheTimeLockOffAKnownCardNotYetDueIsTaken) {
  Start(CardFileBuilder().Add(RestingCard(1, 5000)).Add(RestingCard(2, 6000)));
  selection->SetTimeLock(false);
  EXPECT_EQ(selection->state.boxWidth, 50);
  Draws({1});
  EXPECT_EQ(Next(), IdOf(2));
  EXPECT_EQ(random.drawCount, 1);
  EXPECT_FALSE(selection->state.due);
  selection->CheckDue(last.record, kNow);
  EXPECT_TRUE(selection->state.overlearning);
}

TEST_F(BoxChoice, TheCardPresentedLastIsDrawnAgainOnlyWithOneWeightZeroCard) {
  struct Case {
    const char* name;
    CardFileBuilder cards;
    std::vector<int> draws;
    int draws_made;
    long chosen;
  } cases[] = {
      {"redrawn while more than one weight-0 card exists",
       CardFileBuilder().Add(FailedCard(1)).Add(FailedCard(2)).Add(FailedCard(3)),
       {0, 1},
       2,
       2},
      {"accepted with one, then its neighbour in the card table is taken",
       CardFileBuilder().Add(FailedCard(1)).Add(DueCard(2, 100)).Add(DueCard(3, 200)),
       {0},
       1,
       2},
      {"the neighbour of the last card is the one before it",
       CardFileBuilder().Add(DueCard(2, 100)).Add(FailedCard(1)),
       {0},
       1,
       2},
      {"a single card comes again", CardFileBuilder().Add(FailedCard(1)), {0}, 1, 1},
  };
  for (Case& c : cases) {
    repainted.clear();
    Start(c.cards);
    // In the first case draw 0 hits card 1 again and is rejected, so draw 1 brings card 2; in the
    // others card 1 is the sole one with weight 0 and the first draw stands.
    selection->state.lastCardId = IdOf(1);
    Draws(c.draws);
    EXPECT_EQ(Next(), IdOf(c.chosen)) << c.name;
    EXPECT_EQ(random.drawCount, c.draws_made) << c.name;
  }
}

TEST_F(BoxChoice, NavigationEmptyAndUnworkedCardsAreRedrawn) {
  struct Case {
    const char* name;
    bool fewNewCards;
    long chosen;
    int draws_made;
  } cases[] = {
      {"navigation and empty cards are never drawn", false, 3, 3},
      {"few new cards also skips the unworked one", true, 4, 4},
  };
  for (const Case& c : cases) {
    // Index order: failed 1 (navigation), 2 (empty back), unworked 3, failed 4.
    Start(CardFileBuilder()
              .Add(FailedCard(1).Question("<navigation>Inhalt"))
              .Add(FailedCard(2).Answer("- "))
              .Add(UnworkedCard(3, 1))
              .Add(FailedCard(4)));
    // With few new cards the third draw, entry 5, is turned down as well and the fourth takes
    // entry 4, card 4.
    selection->state.fewNewCards = c.fewNewCards;
    selection->state.boxWidth = 4;
    Draws({0, 1, 3, 2});  // entries 2, 3, 5 (unworked card 3), 4
    EXPECT_EQ(Next(), IdOf(c.chosen)) << c.name;
    EXPECT_EQ(random.drawCount, c.draws_made) << c.name;
  }
}

TEST_F(BoxChoice, IndexEntryBeyondTheCardTableIsReported) {
  Start(CardFileBuilder().Add(FailedCard(1)).Add(FailedCard(2)));
  // Entry 3 belongs to card 2; draw 1 meets its bad record number, and after the report draw 0
  // goes on to entry 2.
  file.positionIndex.GoTo(3);
  file.positionIndex.SetField("BoxPos", std::string("77"));
  Draws({1, 0});
  EXPECT_EQ(Next(), IdOf(1));
  EXPECT_EQ(
      dialogs.Texts(DialogEvent::Kind::ErrorBox),
      (std::vector<std::string>{"Fehler (Nr.8) in Indextabelle -> Indexneuaufbau empfohlen"}));
}

TEST_F(BoxChoice, FewNewCardsRedrawsAnUnworkedCardAfterTheChoice) {
  // With every draw fruitless the last one is taken; few new cards then draws again.
  CardFileBuilder builder;
  builder.Add(UnworkedCard(1, 1));
  Start(builder);
  // The only card is unworked, so no draw can succeed; the fixed number of searches is what ends
  // the redrawing.
  selection->state.fewNewCards = true;
  Draws({0});
  Next();
  // One full search and six more: seven times 500 draws.
  EXPECT_EQ(random.drawCount, 7 * 500);
}

}  // namespace
}  // namespace karteo::testing
