// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/editor_session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/card_view.h"
#include "platform/cp1252.h"
#include "storage/card_schema.h"
#include "storage/index_build.h"
#include "support/card_file_builder.h"
#include "support/recording_dialogs.h"
#include "support/recording_ports.h"

namespace karteo {
namespace {

using testing::CardFileBuilder;
using testing::FieldOf;
using testing::Rows;
using testing::TestCard;

// A program on a card file of `count` cards "F<i>"/"B<i>" with IDs 1 .. count, and an editor
// session on it whose text keeper records what it is given.
class EditorSessionTest : public ::testing::Test {
 protected:
  // Card i becomes record i + 1, behind the start sentinel. The session already exists at this
  // point, so a test has to call Open afterwards to place it on a card.
  void Load(int count) {
    CardFileBuilder builder;
    for (int i = 1; i <= count; ++i) {
      builder.Add(TestCard(i, "F" + std::to_string(i), "B" + std::to_string(i), 1000 + i));
    }
    program.state.cardFile = builder.InMemory();
    program.services.dialogs = &dialogs;
    program.ports.mainWindow = &mainWindow;
  }
  CardFile& File() { return program.state.cardFile; }
  std::string Field(int record, std::string_view column) {
    return FieldOf(File().cards, record, std::string(column));
  }
  std::vector<std::string> Ids() {
    std::vector<std::string> ids;
    // Leaves out both sentinels, record 1 and record RecordCount(), and gives the IDs in table
    // order.
    for (int r = 2; r < File().cards.RecordCount(); ++r) ids.push_back(Field(r, "ID"));
    return ids;
  }
  // Both indexes equal a rebuild from the card table.
  void ExpectIndexesRebuilt() {
    // The rebuild works on a second card file with its own dialogs, so it changes neither the
    // indexes under test nor the recorded events.
    CardFile rebuilt;
    rebuilt.cards = File().cards;
    testing::RecordingDialogs quiet;
    ASSERT_TRUE(BuildPositionIndex(rebuilt, quiet));
    ASSERT_TRUE(BuildLinkIndex(rebuilt, quiet));
    EXPECT_EQ(Rows(File().linkIndex), Rows(rebuilt.linkIndex));
    // The position index is compared by its number of rows only, the link index row by row.
    EXPECT_EQ(Rows(File().positionIndex).size(), Rows(rebuilt.positionIndex).size());
  }

  Program program;
  testing::RecordingDialogs dialogs;
  testing::RecordingMainWindow mainWindow;
  // Receives the typed text when a card could not be stored, so that the user's words are not
  // lost.
  std::vector<std::string> kept;
  // The text arrives as a view, so each one is copied into a string of its own.
  EditorSession session{program, [this](std::string_view text) { kept.emplace_back(text); }};
};

TEST_F(EditorSessionTest, OpensOnTheLastCardAndWalksThroughTheCards) {
  Load(5);
  ShownCard card = session.Open();
  EXPECT_EQ(card.id, "000005");
  EXPECT_EQ(card.position, 5);
  // The length is that of one side, not of both: "F5" and "B5" together would be 4 bytes.
  EXPECT_EQ(session.Status().text, "Textlänge: 2 Bytes (Zeichen, Leerzeichen, Zeilenumbrüche)");
  EXPECT_EQ(session.Next({card.front, card.back}).id, "000005");  // stays on the last card
  EXPECT_EQ(session.First({"F5", "B5"}).id, "000001");
  // Previous on the first card stays there, as Next does on the last.
  EXPECT_EQ(session.Previous({"F1", "B1"}).id, "000001");
  card = session.Next({"F1", "B1"});
  EXPECT_EQ(card.front, "F2");
  EXPECT_EQ(card.back, "B2");
  EXPECT_EQ(session.Last({"F2", "B2"}).id, "000005");
  EXPECT_TRUE(dialogs.events.empty());
  // No side was reported as edited, so walking through the cards stores nothing and leaves the
  // file unchanged.
  EXPECT_FALSE(File().changed);
}

// With the learning window open the session starts on the card handed over by ID and not on the
// last one. An ID without a card, here 77, leads to the first card.
TEST_F(EditorSessionTest, OpensOnTheHandoverCardWhileLearning) {
  Load(5);
  program.state.learningWindowOpen = true;
  program.state.handoverCardId = 3;
  EXPECT_EQ(session.Open().id, "000003");
  EXPECT_FALSE(session.CardOperationsEnabled());
  program.state.handoverCardId = 77;
  EXPECT_EQ(session.Open().id, "000001");
}

TEST_F(EditorSessionTest, OpeningOnSentinelsOnlyCreatesTheFirstCardWithTheHint) {
  program.state.cardFile = CardFileBuilder().InMemory();
  // No card is left, but the highest ID ever given counts on: 41 + 1 = 42. An old ID is therefore
  // not given out twice.
  program.state.cardFile.highestCardId = 41;
  program.services.dialogs = &dialogs;
  const ShownCard card = session.Open();
  EXPECT_EQ(card.id, "000042");
  // Card text is held in Windows-1252 and this source in UTF-8, so the side is converted before
  // comparing.
  EXPECT_EQ(Cp1252ToUtf8(card.front),
            "Sie sehen hier die erste leere Karte, weitere Leerkarten erhalten Sie durch "
            "Anklicken des Leerkartensymbols (links über dem Symbol \"Ausschneiden\")");
  EXPECT_EQ(Ids(), std::vector<std::string>{"000042"});
  // An empty side is stored as a dash.
  EXPECT_EQ(Field(2, "Answer"), "-");
  EXPECT_TRUE(File().changed);
}

TEST_F(EditorSessionTest, LeavingAnEditedCardStoresItWithoutCarriageReturns) {
  Load(3);
  session.Open();
  session.First({"F3", "B3"});
  // Marks side 0, the front, as edited. Without this call Next would move on without storing the
  // text.
  session.SideEdited(0);
  EXPECT_TRUE(session.Unsaved());
  EXPECT_TRUE(session.SideChanged(0));
  // Leaving the card is what saves it: the sides passed in belong to card 1, and the returned card
  // is already card 2. The carriage return is dropped and the line feed stays.
  const ShownCard next = session.Next({"neu\r\nvorne", "B1"});
  EXPECT_EQ(next.id, "000002");
  EXPECT_EQ(Field(2, "Question"), "neu\nvorne");
  EXPECT_TRUE(File().changed);
  // Only at least one notice to the main window is required; how many there are is left open.
  EXPECT_GE(mainWindow.changes, 1);
  EXPECT_FALSE(session.Unsaved());
  EXPECT_FALSE(session.SideChanged(0));
}

TEST_F(EditorSessionTest, EmptySidesAreStoredAsDashWithTheirHint) {
  struct Case {
    EditedSides edits;
    std::string front, back, hint;
  };
  // A side of blanks and line ends counts as empty for the hint but keeps its content, less the
  // carriage return. Only a side with no characters becomes "-". The two hints differ in wording
  // by the side that is empty.
  const std::vector<Case> cases = {
      {{"", "B"}, "-", "B", "Hinweis: leere Seite(n) bei Karte an Pos. 1"},
      {{"F", "  \r\n"}, "F", "  \n", "Hinweis: leere Seite(n) bei Karte Pos. 1"},
      {{"F", "B"}, "F", "B", ""},
  };
  for (const Case& c : cases) {
    Load(2);
    session.Open();
    session.First({"F2", "B2"});
    // Only the back is reported as edited, yet SaveCard writes both sides, as the changed front in
    // the first case shows.
    session.SideEdited(1);
    ASSERT_TRUE(session.SaveCard(c.edits));
    EXPECT_EQ(Field(2, "Question"), c.front) << c.hint;
    EXPECT_EQ(Field(2, "Answer"), c.back) << c.hint;
    EXPECT_EQ(session.EmptyHint(), c.hint);
    // The button is enabled just when there is a hint to follow.
    EXPECT_EQ(session.GotoEnabled(), !c.hint.empty());
    EXPECT_EQ(session.Status().text, "Änderung in Karte 000001 gespeichert");
    EXPECT_TRUE(session.Status().highlighted);
  }
}

// A full card leaves the hint of the empty side met last, so "oo" still leads back there.
TEST_F(EditorSessionTest, ShowingACardHintsAtItsEmptySidesAndTheGotoButtonGoesThere) {
  // A dash and an empty string both count as an empty side, so card 3 is wholly empty although its
  // two sides are stored differently.
  CardFileBuilder builder;
  builder.Add(TestCard(1, "-", "B")).Add(TestCard(2, "F", "")).Add(TestCard(3, "", "-"));
  builder.Add(TestCard(4, "F", "B"));
  program.state.cardFile = builder.InMemory();
  program.services.dialogs = &dialogs;
  session.Open();
  const std::vector<std::string> hints = {
      "Hinweis: leere Vorderseite an Pos. 1", "Hinweis: leere Rückseite an Pos. 2",
      "Hinweis: leere Karte an Pos. 3", "Hinweis: leere Karte an Pos. 3"};
  // SetCursor takes record numbers: 2 to 5 are positions 1 to 4.
  for (int record = 2; record <= 5; ++record) {
    const ShownCard card = session.SetCursor(record, {"F", "B"});
    EXPECT_EQ(session.EmptyHint(), hints[static_cast<std::size_t>(record - 2)]);
    EXPECT_TRUE(session.GotoEnabled());
    // A stored dash is shown as an empty side. The fronts of records 2 ("-") and 4 ("") are the
    // empty ones.
    EXPECT_EQ(card.front.empty(), record == 2 || record == 4) << record;
  }
  // The cursor is on card 4 by now, and the hint still names position 3.
  const ShownCard hinted = session.GoToHintedCard({"F", "B"});
  EXPECT_EQ(hinted.position, 3);
  EXPECT_EQ(hinted.id, "000003");
}

TEST_F(EditorSessionTest, MarkTwoOnPositionSevenLeadsBackThere) {
  Load(10);
  session.Open();
  // Record 8 is position 7, and the caption of a set mark shows the position. Marks are numbered
  // from 0, so index 1 is "M2".
  session.SetCursor(8, {"F10", "B10"});
  EXPECT_EQ(session.MarkCaption(1), "M2");
  EXPECT_FALSE(session.MarkSet(1));
  session.SetMark(1);
  EXPECT_EQ(session.MarkCaption(1), "7");
  EXPECT_EQ(session.MarkCaption(0), "M1");
  session.First({"F7", "B7"});
  EXPECT_EQ(session.GoToMark(1, {"F1", "B1"}).position, 7);
  // Opening the editor again clears the marks.
  session.Open();
  EXPECT_EQ(session.MarkCaption(1), "M2");
}

TEST_F(EditorSessionTest, AMovedTableAsksAndKeepsTheTypedTextWhenNotStored) {
  struct Case {
    bool search;
    long shownId;  // the card whose text was typed
    bool stored;
    std::string message;
  };
  const std::vector<Case> cases = {
      {true, 2, true, ""},
      {false, 2, false,
       "\nÄnderung Karte ID.000002 nicht gespeichert.\nDer geschriebene Text liegt in der "
       "Zwischenablage\n(Vorderseite, Leerzeile, Rückseite)."},
  };
  for (const Case& c : cases) {
    Load(4);
    kept.clear();
    // Both cases share one dialog recorder, so its events are cleared to keep the counts below per
    // case.
    dialogs.events.clear();
    session.Open();
    session.SetCursor(3, {"F4", "B4"});
    session.SideEdited(0);
    // The session still takes record 3 as its card while the table stands on record 5. SaveCard
    // must notice this, or it would write the text into card 4.
    File().cards.GoTo(5);  // the learning window moved the table
    // Yes makes the session search for card 000002 and store the text there. No leaves the card as
    // it was and hands the text to the keeper.
    dialogs.Answer(c.search);
    EXPECT_EQ(session.SaveCard({"getippt", "hinten"}), c.stored);
    ASSERT_EQ(dialogs.Texts(testing::DialogEvent::Kind::YesNo).size(), 1u);
    EXPECT_EQ(dialogs.Texts(testing::DialogEvent::Kind::YesNo)[0],
              "\nÄnderung Karte ID.000002 nicht gespeichert\nweil Position geändert.\nJetzt "
              "suchen und speichern?");
    EXPECT_EQ(Field(3, "Question"), c.stored ? "getippt" : "F2");
    if (c.stored) {
      EXPECT_TRUE(kept.empty());
    } else {
      // Front and back are joined by two CR LF pairs, which gives the blank line that the message
      // speaks of.
      EXPECT_EQ(kept, std::vector<std::string>{"getippt\r\n\r\nhinten"});
      EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{c.message});
    }
  }
}

TEST_F(EditorSessionTest, AFailedUpdateKeepsTheTypedText) {
  Load(3);
  session.Open();
  session.SetCursor(3, {"F3", "B3"});
  session.SideEdited(1);
  File().cards.GoTo(3);
  // Card 000002 no longer exists under its ID, so even after the answer yes the search finds
  // nothing and the update fails.
  File().cards.SetField(card_column::kId, "000099");  // the card is gone under the cursor
  dialogs.Answer(true);
  EXPECT_FALSE(session.SaveCard({"F2", "neu"}));
  EXPECT_EQ(kept, std::vector<std::string>{"F2\r\n\r\nneu"});
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  // Searching backwards from offset 0 can only match at the start, so this tests how the message
  // begins.
  EXPECT_EQ(dialogs.Messages()[0].rfind("Update fehlgeschlagen\nDer geschriebene Text", 0), 0u);
}

TEST_F(EditorSessionTest, ThreeInsertedCardsGetSixtyOneHundredTwentyAndOneHundredEightySeconds) {
  Load(2);
  session.Open();
  session.First({"F2", "B2"});
  ShownCard card;
  // Each new card goes behind the current one and becomes current itself, so the three stand in
  // the order of insertion between cards 1 and 2. Their IDs go on from the highest, 2, to 3, 4 and
  // 5.
  for (int k = 0; k < 3; ++k) card = session.InsertEmptyCard({card.front, card.back});
  EXPECT_EQ(Ids(), (std::vector<std::string>{"000001", "000003", "000004", "000005", "000002"}));
  // Each fresh card gets 60 seconds more than the one before, so the three scores differ and
  // follow the order of insertion.
  EXPECT_EQ(Field(3, "Score"), "000000060");
  EXPECT_EQ(Field(4, "Score"), "000000120");
  EXPECT_EQ(Field(5, "Score"), "000000180");
  EXPECT_EQ(Field(5, "Question"), "-");
  EXPECT_EQ(Field(5, "Topic"), "00");
  EXPECT_EQ(card.id, "000005");
  EXPECT_EQ(session.Status().text, "Karte ID: 000005 (Leerkarte) an Pos. 4 eingefügt");
  EXPECT_TRUE(session.Status().highlighted);
  // The flag is set although the link index already equals a rebuild, so it does not mean that the
  // rows are wrong.
  EXPECT_TRUE(File().indexTablesStale);
  ExpectIndexesRebuilt();
  // The counter lives for the program run: a reopened editor counts on.
  session.Open();
  session.InsertEmptyCard({"", ""});
  // Open went to the last card, so the new one stands directly before the end sentinel. It is the
  // fourth of the run: 4 * 60 = 240.
  EXPECT_EQ(FieldOf(File().cards, File().cards.RecordCount() - 1, "Score"), "000000240");
}

TEST_F(EditorSessionTest, APastedCopyIsANewCardWithFreshStatistics) {
  CardFileBuilder builder;
  // Card 1 gets a history of two answers, so that a copied history could be told from a fresh one.
  builder.Add(TestCard(1, "eins", "one").Known(100).Known(200)).Add(TestCard(2, "zwei", "two"));
  program.state.cardFile = builder.InMemory();
  program.services.dialogs = &dialogs;
  session.Open();
  session.First({"zwei", "two"});
  session.CopyCard({"eins", "one"});
  EXPECT_EQ(session.Clipboard(), ClipboardKind::kCopy);
  EXPECT_EQ(session.PasteIdent(), "000001");
  // The copy keeps the text but gets the next free ID, an unworked history and the first fresh
  // score. The original, still record 2, keeps its own history.
  const ShownCard pasted = session.PasteCard({"eins", "one"});
  EXPECT_EQ(pasted.id, "000003");
  EXPECT_EQ(pasted.front, "eins");
  EXPECT_EQ(Field(3, "YesNoRow"), UnworkedYesNoRow());
  EXPECT_EQ(Field(3, "TimeRow"), UnworkedTimeRow());
  EXPECT_EQ(Field(3, "Score"), "000000060");
  EXPECT_NE(Field(2, "YesNoRow"), UnworkedYesNoRow());
  EXPECT_EQ(session.Status().text, "Karte ID: 000003 an Pos. 2 eingefügt");
  EXPECT_EQ(session.Clipboard(), ClipboardKind::kCopy);  // a copy can be pasted again
  ExpectIndexesRebuilt();
}

TEST_F(EditorSessionTest, APastedCutCardKeepsItsIdAndStatistics) {
  CardFileBuilder builder;
  builder.Add(TestCard(1, "eins", "one").Known(100).NotKnown(200));
  builder.Add(TestCard(2, "zwei", "two")).Add(TestCard(3, "drei", "three"));
  program.state.cardFile = builder.InMemory();
  program.services.dialogs = &dialogs;
  session.Open();
  // Read before the cut, because the card then leaves the table and its later record is a
  // different one.
  const std::string history = Field(2, "YesNoRow");
  const std::string score = Field(2, "Score");
  session.First({"drei", "three"});
  // The card behind the cut one moves up and becomes current.
  const ShownCard after = session.CutCard({"eins", "one"});
  EXPECT_EQ(after.id, "000002");
  EXPECT_EQ(session.Status().text, "Karte 000001 gelöscht");
  EXPECT_EQ(Ids(), (std::vector<std::string>{"000002", "000003"}));
  EXPECT_EQ(session.Clipboard(), ClipboardKind::kCut);
  // Goes on to card 3, so that the paste puts card 1 behind it at the end instead of back where it
  // was.
  session.Next({"zwei", "two"});
  const ShownCard pasted = session.PasteCard({"drei", "three"});
  EXPECT_EQ(pasted.id, "000001");
  EXPECT_EQ(Ids(), (std::vector<std::string>{"000002", "000003", "000001"}));
  EXPECT_EQ(Field(4, "YesNoRow"), history);
  EXPECT_EQ(Field(4, "Score"), score);
  // A cut card can be pasted only once. It keeps its ID, so a second paste would put the same ID
  // into the table twice.
  EXPECT_EQ(session.Clipboard(), ClipboardKind::kEmpty);
  EXPECT_EQ(session.PasteIdent(), "");
  ExpectIndexesRebuilt();
}

TEST_F(EditorSessionTest, ACutOfAMovedTableRemovesNothingAndLeavesNothingToPaste) {
  Load(3);
  session.Open();
  // The session stands on card 3 and the table on card 1. A cut checks this and refuses, without
  // the search that saving offers.
  File().cards.GoTo(2);
  session.CutCard({"F3", "B3"});
  EXPECT_EQ(Ids().size(), 3u);
  // The clipboard must stay empty after a failed cut; otherwise a paste would add a second card
  // with an ID that still exists.
  EXPECT_EQ(session.Clipboard(), ClipboardKind::kEmpty);
  EXPECT_EQ(dialogs.Messages(),
            std::vector<std::string>{
                "\nDelete fehlgeschlagen.\nBitte neu positionieren\nund nochmal versuchen."});
}

TEST_F(EditorSessionTest, WhileLearningTheCardOperationsChangeNothing) {
  Load(3);
  program.state.learningWindowOpen = true;
  program.state.handoverCardId = 2;
  session.Open();
  // The whole table is taken before the calls, so a change to any field would show, not just a
  // different number of cards.
  const std::vector<std::vector<std::string>> before = Rows(File().cards);
  session.InsertEmptyCard({"F2", "B2"});
  session.CopyCard({"F2", "B2"});
  session.CutCard({"F2", "B2"});
  session.PasteCard({"F2", "B2"});
  session.MarkForDeletion({"F2", "B2"});
  EXPECT_EQ(Rows(File().cards), before);
  EXPECT_EQ(session.Clipboard(), ClipboardKind::kEmpty);
}

TEST_F(EditorSessionTest, AMarkedCardDisappearsOnClosingAndBothIndexesAreRebuilt) {
  Load(4);
  session.Open();
  session.SetCursor(3, {"F4", "B4"});
  // Marking only writes "<+++>" in front of the question. The card stays in the table until the
  // editor is closed.
  const ShownCard marked = session.MarkForDeletion({"F2", "B2"});
  EXPECT_EQ(marked.front, "<+++>F2");
  EXPECT_EQ(Ids().size(), 4u);
  session.SetCursor(5, {"<+++>F2", "B2"});
  // The mark can also be typed. Close has to store this last edit before it removes the marked
  // cards, or card 4 would stay.
  session.SideEdited(0);
  session.Close({"<+++>getippt", "B4"});
  EXPECT_EQ(Ids(), (std::vector<std::string>{"000001", "000003"}));
  // Closing rebuilt the indexes, so no question about a stale link index is left for later.
  EXPECT_FALSE(File().indexTablesStale);
  ExpectIndexesRebuilt();
  EXPECT_TRUE(File().changed);
}

TEST_F(EditorSessionTest, DeletingStatisticsGivesTheCardAFreshHistory) {
  CardFileBuilder builder;
  builder.Add(TestCard(1, "eins", "one").Known(100).Known(900)).Add(TestCard(2, "zwei", "two"));
  program.state.cardFile = builder.InMemory();
  program.services.dialogs = &dialogs;
  session.Open();
  session.First({"zwei", "two"});
  // The card keeps its text and ID and is set back to the state of a new one, with the next fresh
  // score, here the first of the run.
  session.DeleteStatistics({"eins", "one"});
  EXPECT_EQ(Field(2, "Score"), "000000060");
  EXPECT_EQ(Field(2, "TimeLearned"), "00");
  EXPECT_EQ(Field(2, "YesNoRow"), UnworkedYesNoRow());
  EXPECT_EQ(Field(2, "TimeRow"), UnworkedTimeRow());
  // An unworked card has no statistics to delete, so the command is disabled.
  EXPECT_FALSE(session.DeleteStatisticsEnabled());
  EXPECT_TRUE(File().indexTablesStale);
  EXPECT_EQ(session.Status().text, "Statistik der Karte 000001 gelöscht");
}

TEST(RemoveMarkedCards, StopsAtTheEndSentinelAndRebuildsOnlyWhenNeeded) {
  CardFile file =
      CardFileBuilder({{1, "<+++>a", "x"}, {2, "b", "y"}, {3, "c <+++>", "z"}}).InMemory();
  testing::RecordingDialogs dialogs;
  EXPECT_EQ(RemoveMarkedCards(file, dialogs), 2);
  // Two sentinels and the one card left make three records.
  EXPECT_EQ(file.cards.RecordCount(), 3);
  EXPECT_EQ(FieldOf(file.linkIndex, 2, "ID"), "000002");
  // BoxPos holds the record number: card 2 moved from record 3 to record 2 when the card before it
  // was removed.
  EXPECT_EQ(FieldOf(file.linkIndex, 2, "BoxPos"), "2");
  EXPECT_EQ(file.linkIndex.RecordCount(), 3);
  EXPECT_FALSE(file.indexTablesStale);
  // A second run finds no mark and removes nothing.
  EXPECT_EQ(RemoveMarkedCards(file, dialogs), 0);
  EXPECT_TRUE(dialogs.Messages().empty());
}

}  // namespace
}  // namespace karteo
