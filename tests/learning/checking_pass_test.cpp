// SPDX-License-Identifier: GPL-3.0-or-later
// The checking pass over the better-known cards and the due test after the choice.
#include <gtest/gtest.h>

#include <algorithm>

#include "selection_fixture.h"

namespace karteo::testing {
namespace {

using CheckingPass = SelectionTest;

// The caption tells which search supplied the card, so the tests use it to distinguish a find of
// the checking pass from the ordinary choice out of a box.
constexpr const char* kFoundByChecking = "Automatische Lernsteuerung Checkdurchlauf";
constexpr const char* kFoundInBox = "Automatische Lernsteuerung Karteifach-Auswahl";

// The call number equals the count of cards presented so far. With n = 5, calls 5 and 10 run the
// pass; call 0 does not, although 0 is divisible by 5. Zero and negative values switch the pass
// off and must not end in a division by zero.
TEST_F(CheckingPass, RunsForEveryNthCardOfTheSession) {
  struct Case {
    long every;
    std::vector<int> checkedCalls;  // 0-based: the presented count before the choice
  } cases[] = {{5, {5, 10}}, {3, {3, 6, 9}}, {0, {}}, {-1, {}}};
  for (const Case& c : cases) {
    CardFileBuilder builder;
    for (long id = 1; id <= 12; ++id) builder.Add(DueCard(id, 100 * id));
    settings.checkEvery = c.every;
    Start(builder);
    Draws({0, 1, 2, 3});
    std::vector<int> checked;
    for (int call = 0; call < 11; ++call) {
      Next();
      if (last.checkingRan) checked.push_back(call);
    }
    EXPECT_EQ(checked, c.checkedCalls) << "n = " << c.every;
  }
}

// The index entries of cards 1 to 4 are 2 to 5, in order of score. From check position 2 the pass
// looks at entry 3, where card 2 is resting, and then at entry 4, where card 3 is due. That makes
// two progress texts, and the position stays on the entry found.
TEST_F(CheckingPass, FindsTheFirstDueCardBehindTheCheckPosition) {
  Start(CardFileBuilder()
            .Add(RestingCard(1, 1000))
            .Add(RestingCard(2, 1100))
            .Add(DueCard(3, 1200))
            .Add(RestingCard(4, 1300)));
  selection->state.presentedCount = 5;
  selection->state.checkPosition = 2;
  EXPECT_EQ(Next(), IdOf(3));
  EXPECT_TRUE(last.checkingRan);
  EXPECT_TRUE(selection->state.due);
  EXPECT_EQ(selection->display.caption, kFoundByChecking);
  EXPECT_EQ(selection->state.checkPosition, 4);
  EXPECT_EQ(repainted, (std::vector<std::string>{"Checking ... 1", "Checking ... 2"}));
}

// A card known 400 days ago with a retention of some 10416 days is not due by its retention. The
// pass takes it all the same, and the state reports the reason in a flag of its own, with due left
// false.
TEST_F(CheckingPass, FindsACardPastTheMaximumInterval) {
  Start(CardFileBuilder()
            .Add(RestingCard(1, 1000))
            .Add(RestingCard(2, 1100))
            .Add(KnownCard(3, 900'000'000, 400 * kDay)));
  selection->state.presentedCount = 5;
  EXPECT_EQ(Next(), IdOf(3));
  EXPECT_TRUE(selection->state.maximumInterval);
  EXPECT_FALSE(selection->state.due);
}

// Five cards fill entries 2 to 6, so entry 7 is the end sentinel. Starting behind 3, the pass
// visits 4, 5 and 6 and reaches the sentinel on its fourth step, which puts the position back to
// 2. The card then comes from the box search.
TEST_F(CheckingPass, ReachingTheEndSentinelStartsTheNextPassAtTheFront) {
  CardFileBuilder builder;
  for (long id = 1; id <= 5; ++id) builder.Add(RestingCard(id, 1000 * id));
  Start(builder);
  // The box search can only supply a resting card here. With the time lock on, that card would set
  // off another checking pass and add to the recorded progress texts.
  selection->SetTimeLock(false);
  selection->state.presentedCount = 5;
  selection->state.checkPosition = 3;
  Next();
  EXPECT_EQ(selection->state.checkPosition, 2);
  EXPECT_EQ(repainted,
            (std::vector<std::string>{"Checking ... 1", "Checking ... 2", "Checking ... 3",
                                      "Checking ... 4", "Karteifachsuche ... 1"}));
  EXPECT_EQ(selection->display.caption, kFoundInBox);
}

// A run length of 3 allows four steps: from position 2 the pass visits entries 3, 4, 5 and 6 and
// leaves the position at 6. Twenty cards keep the end sentinel out of reach, so only the run
// length can stop it.
TEST_F(CheckingPass, StopsAfterItsRunLengthAndGoesOnFromThereNextTime) {
  CardFileBuilder builder;
  for (long id = 1; id <= 20; ++id) builder.Add(RestingCard(id, 1000 * id));
  settings.checkRunLength = 3;
  Start(builder);
  selection->SetTimeLock(false);
  selection->state.presentedCount = 5;
  selection->state.checkPosition = 2;
  Next();
  EXPECT_EQ(selection->state.checkPosition, 6);
  EXPECT_EQ(std::count(repainted.begin(), repainted.end(), "Checking ... 4"), 1);
  EXPECT_EQ(std::count(repainted.begin(), repainted.end(), "Checking ... 5"), 0);
}

// An unworked card is taken if the next entry is a worked one. If the next is unworked too, the
// pass steps over both. A run of two is therefore passed without a find, and card 1 comes from the
// box; in a run of three the first two are skipped and card 4, the last, is taken.
TEST_F(CheckingPass, TakesAnUnworkedCardOnlyWhereUnworkedCardsMeetAWorkedOne) {
  struct Case {
    const char* name;
    int unworked;
    const char* caption;
    long chosen;
  } cases[] = {
      {"one unworked card before a worked one", 1, kFoundByChecking, 2},
      {"two: the second is stepped over, nothing found", 2, kFoundInBox, 1},
      {"three: the last of the run is taken", 3, kFoundByChecking, 4},
  };
  for (const Case& c : cases) {
    repainted.clear();
    // Index: failed card 1 (where the pass starts), the unworked cards, a resting card.
    CardFileBuilder builder;
    builder.Add(FailedCard(1));
    for (int i = 0; i < c.unworked; ++i) builder.Add(UnworkedCard(2 + i, 1));
    builder.Add(RestingCard(10, 5000));
    Start(builder);
    selection->state.presentedCount = 5;
    Draws({0});
    EXPECT_EQ(Next(), IdOf(c.chosen)) << c.name;
    EXPECT_EQ(selection->display.caption, c.caption) << c.name;
    // The status text belongs to an unworked card. In the case of two, the box supplies the failed
    // card 1, so the text is not expected there.
    if (std::string(c.caption) == kFoundByChecking) {
      EXPECT_EQ(selection->display.status, "unbearbeitete Karte") << c.name;
    }
  }
}

// Record 4 is the resting card 3, and asking whether it is due starts the pass without any
// presented count. Normally the pass replaces it by unworked card 2, which stands before a worked
// card. With fewNewCards set card 2 is passed over, nothing else is due, and card 3 stays.
TEST_F(CheckingPass, WithFewNewCardsAnUnworkedCardIsNeverTaken) {
  for (bool fewNewCards : {false, true}) {
    // Index: failed card 1 (where the pass starts), unworked card 2, resting card 3.
    Start(CardFileBuilder().Add(FailedCard(1)).Add(UnworkedCard(2, 1)).Add(RestingCard(3, 5000)));
    selection->state.fewNewCards = fewNewCards;
    // The time lock's pass for the resting card, which is not due.
    const ChoiceResult result = selection->CheckDue(4, kNow);
    EXPECT_EQ(IdAt(result.record), IdOf(fewNewCards ? 3 : 2)) << fewNewCards;
  }
}

// Entry 3 belongs to card 2 until its BoxPos is set to 999, far beyond the five records of the
// table. The error box counts entries without the first sentinel and so reports number 2. The pass
// gives up, goes back to position 2 and leaves the card asked about, record 2, as the choice.
TEST_F(CheckingPass, IndexEntryNamingNoCardRestartsThePass) {
  Start(CardFileBuilder()
            .Add(RestingCard(1, 1000))
            .Add(RestingCard(2, 2000))
            .Add(RestingCard(3, 3000)));
  file.positionIndex.GoTo(3);
  file.positionIndex.SetField("BoxPos", std::string("999"));
  // The time lock's pass for a card that is not due yet.
  const ChoiceResult result = selection->CheckDue(2, kNow);
  EXPECT_TRUE(result.checkingRan);
  EXPECT_EQ(result.record, 2);
  EXPECT_EQ(dialogs.Texts(DialogEvent::Kind::ErrorBox),
            (std::vector<std::string>{"Fehler Nr. 2 in Indextabelle -> Indexneuaufbau empfohlen"}));
  EXPECT_EQ(selection->display.status, "Neuer Check-Durchlauf");
  EXPECT_EQ(selection->state.checkPosition, 2);
}

using DueTest = SelectionTest;

// The due card was last presented 3700 seconds ago against a retention of 3600. For the card
// presented 50 seconds in the future the unsigned 32-bit difference wraps to 4294967246 seconds,
// shown as 49710:06:27:26. Despite that huge value the card counts neither as due nor as past the
// maximum interval.
TEST_F(DueTest, ShowsRetentionAndTimeSinceTheLastPresentation) {
  struct Case {
    const char* name;
    TestCard card;
    std::string retention;
    std::string sinceLast;
    bool overlearning;
    bool due;
    bool maximumInterval;
  } cases[] = {
      {"failed card", FailedCard(1), "0", "1:00:00:00", false, false, false},
      {"unworked card", UnworkedCard(1, 1), "0", "", false, false, false},
      {"due card", DueCard(1, 3600), "0:01:00:00", "0:01:01:40", false, true, false},
      {"card past the maximum interval", KnownCard(1, 900'000'000, 400 * kDay), "10416:16:00:00",
       "400:00:00:00", false, false, true},
      {"card presented in the future", KnownCard(1, 5000, 0).Known(kNow + 50), "0:01:23:20",
       "49710:06:27:26", false, false, false},
  };
  for (const Case& c : cases) {
    Start(CardFileBuilder().Add(c.card));
    selection->CheckDue(2, kNow);
    EXPECT_EQ(selection->display.retention, c.retention) << c.name;
    EXPECT_EQ(selection->display.sinceLast, c.sinceLast) << c.name;
    EXPECT_EQ(selection->state.overlearning, c.overlearning) << c.name;
    EXPECT_EQ(selection->state.due, c.due) << c.name;
    EXPECT_EQ(selection->state.maximumInterval, c.maximumInterval) << c.name;
  }
}

// Record 2 is resting card 1, and card 3 is the only due card. The exchange happens only with the
// time lock on, outside the sequence method and not after a link; otherwise the card asked for
// stays and is marked as overlearning.
TEST_F(DueTest, TimeLockReplacesACardNotYetDueByADueOne) {
  struct Case {
    const char* name;
    bool timeLock;
    bool sequence;
    bool link;
    long presented;
    bool overlearning;
  } cases[] = {
      {"time lock on: the due card is presented", true, false, false, 3, false},
      {"time lock off: overlearning", false, false, false, 1, true},
      {"sequence method: overlearning", true, true, false, 1, true},
      {"reached by a link: overlearning", true, false, true, 1, true},
  };
  for (const Case& c : cases) {
    Start(CardFileBuilder()
              .Add(RestingCard(1, 1000))
              .Add(RestingCard(2, 2000))
              .Add(DueCard(3, 3000)));
    selection->state.timeLock = c.timeLock;
    selection->state.sequenceMethod = c.sequence;
    const ChoiceResult result = selection->CheckDue(2, kNow, c.link);
    EXPECT_EQ(IdAt(result.record), IdOf(c.presented)) << c.name;
    // The card table itself must stand on the chosen record too, because the pass moves through
    // other cards and callers read the fields of the current one.
    EXPECT_EQ(file.cards.RecordNo(), result.record) << c.name;
    EXPECT_EQ(selection->state.overlearning, c.overlearning) << c.name;
  }
}

// Record 3 is card 2. The pass runs but finds nothing, so the display has to show this card's own
// retention, 2000 seconds or 0:00:33:20, and not that of a card looked at on the way.
TEST_F(DueTest, WithoutADueCardTheCardNotYetDueStaysAsOverlearning) {
  Start(CardFileBuilder().Add(RestingCard(1, 1000)).Add(RestingCard(2, 2000)));
  const ChoiceResult result = selection->CheckDue(3, kNow);
  EXPECT_TRUE(result.checkingRan);
  EXPECT_EQ(result.record, 3);
  EXPECT_TRUE(selection->state.overlearning);
  EXPECT_EQ(selection->display.retention, "0:00:33:20");
}

}  // namespace
}  // namespace karteo::testing
