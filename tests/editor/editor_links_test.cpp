// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "editor/editor_session.h"
#include "support/card_file_builder.h"
#include "support/recording_dialogs.h"

namespace karteo {
namespace {

using testing::CardFileBuilder;

// Checks how the editor jumps between cards by link, back, home and visual overview, and what it
// does when the link index is stale. Each session call takes the sides now on the screen and
// returns the card to show, which a test puts into shown when the next call should start from it.
// Answers to questions are set before the call that asks them. Cursor() counts records including
// the start sentinel, so position p is record p + 1.
constexpr std::string_view kStaleQuestion = "\nLinkindex nicht mehr aktuell.\nJetzt neu aufbauen?";

class EditorLinksTest : public ::testing::Test {
 protected:
  // Open comes last because it needs the card file and the dialogs. Home and overview are set as
  // card IDs, not as positions.
  EditorLinksTest() {
    program.state.cardFile = CardFileBuilder().AddCards(6).InMemory();
    program.state.cardFile.options.homeCardId = 2;
    program.state.cardFile.options.visualOverviewId = 5;
    program.services.dialogs = &dialogs;
    shown = session.Open();
  }
  // Returns the sides just as they were shown, like a user who has typed nothing.
  EditedSides Edits() const { return {shown.front, shown.back}; }
  std::vector<std::string> Questions() const {
    return dialogs.Texts(testing::DialogEvent::Kind::YesNo);
  }

  Program program;
  testing::RecordingDialogs dialogs;
  EditorSession session{program, [](std::string_view) {}};
  ShownCard shown;
};

TEST_F(EditorLinksTest, ALinkLeadsToItsTargetAndBackReturns) {
  shown = session.First(Edits());
  std::optional<ShownCard> target = session.FollowLink(4, Edits());
  ASSERT_TRUE(target);
  EXPECT_EQ(target->id, "000004");
  shown = *target;
  target = session.FollowLink(6, Edits());
  ASSERT_TRUE(target);
  shown = *target;
  // The two links left cards 1 and 4 on the stack, so going back gives 4 first and then 1.
  EXPECT_EQ(session.GoBack(Edits())->id, "000004");
  EXPECT_EQ(session.GoBack(Edits())->id, "000001");
  EXPECT_EQ(session.GoBack(Edits())->position, 1);  // an empty stack leads to the first card
  EXPECT_TRUE(Questions().empty());
}

TEST_F(EditorLinksTest, HomeAndTheVisualOverviewGoToTheirCards) {
  EXPECT_EQ(session.GoHome(Edits()).id, "000002");
  EXPECT_EQ(session.GoVisualOverview(Edits()).id, "000005");
  program.state.cardFile.options.homeCardId = 99;
  // A home ID without a card leads to the first card instead of failing.
  EXPECT_EQ(session.GoHome(Edits()).id, "000001");
}

TEST_F(EditorLinksTest, AnUnknownTargetIsReportedAndTheEditorStays) {
  EXPECT_FALSE(session.FollowLink(77, Edits()));
  EXPECT_EQ(dialogs.Messages(),
            std::vector<std::string>{"\nZielkarte nicht gefunden.\nNummer nicht (mehr) gültig"});
  // The session opened on the last of six cards, which is record 7, and the failed link did not
  // move it.
  EXPECT_EQ(session.Cursor(), 7);
}

TEST_F(EditorLinksTest, AfterAPasteFollowingALinkAsksToRebuildTheLinkIndexFirst) {
  shown = session.First(Edits());
  session.CopyCard(Edits());
  // The copy lands behind card 1 as record 3 and pushes cards 2 to 6 down by one record, so the
  // index tables become stale.
  shown = session.PasteCard(Edits());
  ASSERT_TRUE(program.state.cardFile.indexTablesStale);
  dialogs.Answer(false);
  // Answering no gives up the jump: the cursor stays on the pasted card and the tables stay stale,
  // so the next attempt asks again.
  EXPECT_FALSE(session.FollowLink(5, Edits()));
  EXPECT_EQ(session.Cursor(), 3);
  dialogs.Answer(true);
  const std::optional<ShownCard> target = session.FollowLink(5, Edits());
  ASSERT_TRUE(target);
  EXPECT_EQ(target->id, "000005");
  // Card 5 was record 6 before the paste and is record 7 now, which only a rebuilt index can tell.
  EXPECT_EQ(session.Cursor(), 7);
  EXPECT_EQ(Questions(),
            (std::vector<std::string>{std::string(kStaleQuestion), std::string(kStaleQuestion)}));
  EXPECT_FALSE(program.state.cardFile.indexTablesStale);
  // Rebuilt now: the next link asks nothing.
  EXPECT_TRUE(session.FollowLink(1, Edits()));
  EXPECT_EQ(Questions().size(), 2u);
}

TEST_F(EditorLinksTest, RebuildingTheLinkIndexStaysOnTheCardAndLeavesBothIndexesCurrent) {
  shown = session.First(Edits());
  // Changes the score of card 1, so the position index has something to catch up on.
  session.DeleteStatistics(Edits());
  shown = session.Next(Edits());
  EXPECT_EQ(session.RebuildLinkIndex(Edits()).id, "000002");
  EXPECT_FALSE(program.state.cardFile.indexTablesStale);
  const int score = program.state.cardFile.positionIndex.FieldIndex("Score");
  const int id = program.state.cardFile.positionIndex.FieldIndex("ID");
  bool found = false;
  // Looks the entry up by ID, since its row in this index is not assumed. Records 1 and
  // RecordCount() are the sentinels.
  for (int entry = 2; entry < program.state.cardFile.positionIndex.RecordCount(); ++entry) {
    if (program.state.cardFile.positionIndex.ValueAt(id, entry) == "000001") {
      // The first fresh score of a program run is 60 seconds, stored with nine digits.
      EXPECT_EQ(program.state.cardFile.positionIndex.ValueAt(score, entry), "000000060");
      found = true;
    }
  }
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace karteo
