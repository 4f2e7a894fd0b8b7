// SPDX-License-Identifier: GPL-3.0-or-later
// The sequence method: through the card table in record order.
#include <gtest/gtest.h>

#include "platform/ini_file.h"
#include "selection_fixture.h"
#include "support/temp_dir.h"

namespace karteo::testing {
namespace {

class SequenceChoice : public SelectionTest {
 protected:
  void StartSequence(const CardFileBuilder& builder) {
    settings.sequenceMethod = true;
    Start(builder);
    file.settingsPath = directory.File("kartei.ini");
  }
  TempDir directory;
};

TEST_F(SequenceChoice, GoesThroughTheCardsInOrderUntilTheEnd) {
  StartSequence(CardFileBuilder()
                    .Add(FailedCard(1))
                    .Add(FailedCard(2).Question("<navigation>"))
                    .Add(FailedCard(3).Answer(""))
                    .Add(UnworkedCard(4, 1))
                    .Add(RestingCard(5, 9000))
                    .Add(DueCard(6, 100)));
  EXPECT_EQ(Next(), IdOf(1));
  EXPECT_EQ(selection->display.caption, "Lernsteuerung nach Reihenfolge");
  EXPECT_EQ(selection->display.randomDraw, "");
  EXPECT_EQ(selection->display.boxWidth, "");
  EXPECT_EQ(Next(), IdOf(4));  // the navigation card and the empty card are stepped over
  EXPECT_EQ(Next(), IdOf(6));  // the time lock holds back card 5, which is not due
  EXPECT_TRUE(selection->state.due);
  EXPECT_TRUE(dialogs.events.empty());

  Next();
  EXPECT_TRUE(last.sessionEnded);
  EXPECT_EQ(dialogs.Messages(),
            (std::vector<std::string>{"\nKarteiende erreicht. \nLerndurchlauf beendet."}));
  EXPECT_EQ(selection->state.sequencePosition, 2);
  EXPECT_TRUE(selection->state.firstSequenceCall);

  // The next learning session starts with the first card again.
  IniFile ini(file.settingsPath);
  selection->SavePositions(ini);
  EXPECT_EQ(ini.ReadInteger("ROW", "Pos", -5), 1);
  selection->StartSession(LoadSelectionSettings(ini), kNow);
  EXPECT_EQ(Next(), IdOf(1));
}

TEST_F(SequenceChoice, FirstCallContinuesWhereTheLastSessionStopped) {
  CardFileBuilder builder;
  for (long id = 1; id <= 6; ++id) builder.Add(UnworkedCard(id, 1));
  settings.sequencePosition = 4;  // ROW/Pos as the session loaded it
  StartSequence(builder);
  EXPECT_EQ(Next(), IdOf(3));  // record 4
  EXPECT_EQ(Next(), IdOf(4));
  IniFile ini(file.settingsPath);
  selection->SavePositions(ini);
  EXPECT_EQ(ini.ReadInteger("ROW", "Pos", 0), 5);  // the card shown last comes first again
}

TEST_F(SequenceChoice, FirstCallTakesTheStoredPositionEvenAfterARestart) {
  CardFileBuilder builder;
  for (long id = 1; id <= 8; ++id) builder.Add(UnworkedCard(id, 1));
  Start(builder);
  selection->RestartSequence();
  selection->SetSequenceMethod(true, 6);
  EXPECT_EQ(Next(), IdOf(5));  // record 6
  selection->RestartSequence();
  EXPECT_EQ(Next(), IdOf(1));  // later calls go where the restart put them
}

TEST_F(SequenceChoice, WithTheTimeLockOffEveryCardComesInTurn) {
  StartSequence(CardFileBuilder()
                    .Add(RestingCard(1, 9000))
                    .Add(KnownCard(2, 900'000'000, 400 * kDay))
                    .Add(RestingCard(3, 9000)));
  selection->SetTimeLock(false);
  EXPECT_EQ(Next(), IdOf(1));
  EXPECT_FALSE(selection->state.maximumInterval);
  EXPECT_EQ(Next(), IdOf(2));
  EXPECT_TRUE(selection->state.maximumInterval);
  EXPECT_EQ(selection->display.status, "Karte mit Maximalzeit");
  EXPECT_EQ(Next(), IdOf(3));
}

TEST_F(SequenceChoice, RepeatsFailedCardsFromTheBoxWhileTheyPileUp) {
  CardFileBuilder builder;
  for (long id = 1; id <= 5; ++id) builder.Add(DueCard(id, 100 * id));
  for (long id = 6; id <= 10; ++id) builder.Add(FailedCard(id));
  StartSequence(builder);
  Draws({1});
  // The first call of a session always takes the sequence.
  EXPECT_EQ(Next(), IdOf(1));
  EXPECT_FALSE(selection->state.errorRepetition);

  // Five failed cards reach the threshold: the box of the first two index entries.
  EXPECT_EQ(Next(), IdOf(7));
  EXPECT_TRUE(selection->state.errorRepetition);
  EXPECT_EQ(selection->state.boxWidth, 2);
  EXPECT_EQ(selection->display.caption, "Automatische Lernsteuerung Karteifach-Auswahl");

  // With no failed card left the sequence goes on where it stopped.
  selection->state.weightZeroCount = 0;
  EXPECT_EQ(Next(), IdOf(2));
  EXPECT_FALSE(selection->state.errorRepetition);
}

}  // namespace
}  // namespace karteo::testing
