// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's ways to the search window and the overview table, and how it makes way for the
// learning window when it closes.
#include <QScrollBar>

#include "editor/wned.h"
#include "editor_window_fixture.h"

namespace karteo {
namespace {

using testing::EditorWindowTest;

// Puts recording doubles in place of the search window and the overview table, so the tests can
// see when the editor opens, continues or closes them. The editor reaches both through the
// program's ports, which are set before it is opened. Flags in the program state tell it whether
// it stands alone, beside the learning window or on that window's card, and decide what it offers
// and what it tidies up on closing.
class EditorBrowseTest : public EditorWindowTest {
 protected:
  EditorBrowseTest() {
    program.ports.cardSearch = &search;
    program.ports.overviewTable = &table;
  }
  void TypeOnTheFront() {
    // The text has to land after what is there, so that "F3" becomes "F3X".
    window->RichEditKarteVorne->moveCursor(QTextCursor::End);
    Type("X");
  }

  testing::RecordingCardSearch search;
  testing::RecordingOverviewTable table;
};

TEST_F(EditorBrowseTest, TheSearchOpensOnTheCardShownWithWhatWasTypedStored) {
  Load(4);
  Open();
  window->ScrollBarEditor->setValue(4);
  // The button and the menu item must behave alike. The plus turns each lambda into a plain
  // function pointer, since the list needs elements of one type.
  for (const auto& open : {+[](TF_wned& editor) { editor.CardSearch->click(); },
                           +[](TF_wned& editor) { editor.MCardSearch->trigger(); }}) {
    TypeOnTheFront();
    open(*window);
    EXPECT_TRUE(search.visible);
    EXPECT_FALSE(window->HasUnsavedCard());
    // Another window moved the card table meanwhile.
    program.state.cardFile.cards.GoTo(2);
    // Nothing is unsaved now, yet the table must still go back to the card shown, record 4,
    // because the search starts from there.
    open(*window);
    EXPECT_EQ(program.state.cardFile.cards.RecordNo(), 4);
    // Reset so that the second pass has to show the window itself.
    search.visible = false;
  }
  // Two openings in each of the two passes, and one X typed in each, hence "F3XX".
  EXPECT_EQ(search.shows, 4);
  EXPECT_EQ(Field(4, "Question"), "F3XX");
  EXPECT_EQ(Item("MCardSearch")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
}

TEST_F(EditorBrowseTest, F3AndWeitersuchenSearchOn) {
  Load(4);
  Open();
  EXPECT_EQ(Item("MSearchNext")->shortcut(), QKeySequence(Qt::Key_F3));
  window->MSearchNext->trigger();
  window->RichEditKarteVorne->setFocus();
  // The key has to work while a side has the focus, not only through the menu. Searching on
  // doesn't bring up the search window.
  Press(QKeyCombination(Qt::Key_F3));
  EXPECT_EQ(search.onward, 2);
  EXPECT_EQ(search.shows, 0);
}

TEST_F(EditorBrowseTest, TheOverviewTableOpensOnTheCardShownWithWhatWasTypedStored) {
  Load(4);
  Open();
  window->ScrollBarEditor->setValue(3);
  TypeOnTheFront();
  window->BitBtnTabelle->click();
  EXPECT_TRUE(table.visible);
  EXPECT_EQ(Field(3, "Question"), "F2X");
  program.state.cardFile.cards.GoTo(2);
  // As with the search, a table position moved elsewhere must not decide which card is shown.
  window->BitBtnTabelle->click();
  EXPECT_EQ(program.state.cardFile.cards.RecordNo(), 3);
}

TEST_F(EditorBrowseTest, SearchAndTableAreOfferedOnlyWhereTheyMayBeUsed) {
  struct State {
    const char* what;
    bool learningOpen;
    bool handover;
    bool windowsBuilt;
    bool searchEnabled;
    bool tableEnabled;
  };
  // The third row separates the two: on the learning window's card searching is allowed while the
  // overview table is not.
  const State states[] = {
      {"editing alone", false, false, true, true, true},
      {"beside the learning window", true, false, true, false, false},
      {"on the learning window's card", false, true, true, true, false},
      {"without the windows", false, false, false, false, false},
  };
  for (const State& state : states) {
    // The editor of the previous round goes before its cards and ports are replaced.
    window.reset();
    Load(4);
    program.state.learningWindowOpen = state.learningOpen;
    program.state.handoverFlag = state.handover;
    program.state.handoverCardId = 2;
    // A null port means the window was not built, and its controls have to be disabled instead of
    // calling through it.
    program.ports.cardSearch = state.windowsBuilt ? &search : nullptr;
    program.ports.overviewTable = state.windowsBuilt ? &table : nullptr;
    Open();
    // Two records, so that moving to another card doesn't switch the controls back on.
    for (const int record : {2, 4}) {
      window->ScrollBarEditor->setValue(record);
      EXPECT_EQ(window->CardSearch->isEnabled(), state.searchEnabled) << state.what;
      EXPECT_EQ(window->MCardSearch->isEnabled(), state.searchEnabled) << state.what;
      EXPECT_EQ(window->MSearchNext->isEnabled(), state.searchEnabled) << state.what;
      EXPECT_EQ(window->BitBtnTabelle->isEnabled(), state.tableEnabled) << state.what;
    }
    window->close();
  }
}

TEST_F(EditorBrowseTest, ClosedOnTheLearningWindowsCardItClosesTheOverviewTableFirst) {
  Load(4);
  // Set once only. The second opening below no longer counts as called from learning, so the
  // request is used up by then.
  program.state.handoverFlag = true;
  program.state.handoverCardId = 3;
  Open();
  EXPECT_TRUE(program.state.editorCalledFromLearning);
  table.Show();
  window->close();
  EXPECT_FALSE(table.visible);
  EXPECT_FALSE(program.state.editorCalledFromLearning);

  // Opened from the main window, the table the learner opened beside it stays.
  Open();
  EXPECT_FALSE(program.state.editorCalledFromLearning);
  table.Show();
  window->close();
  EXPECT_TRUE(table.visible);
}

TEST_F(EditorBrowseTest, ClosingBesideTheLearningWindowGivesItsCardBackAndKeepsItsCommands) {
  Load(4);
  program.state.learningWindowOpen = true;
  program.state.handoverCardId = 2;
  learning.Show();
  Open();
  // Closing hands the card back to the learning window, while the main window's commands stay off
  // because learning still goes on.
  window->close();
  EXPECT_EQ(learning.cardMadeCurrent, 1);
  EXPECT_FALSE(mainWindow.commands.at("TbLern"));
  EXPECT_FALSE(mainWindow.commands.at("MEditor"));

  // Without the learning window on screen the main window's commands come back.
  learning.Close();
  program.state.learningWindowOpen = false;
  Open();
  window->close();
  // Still 1 from the first closing: with the learning window gone there is nobody to give a card
  // back to.
  EXPECT_EQ(learning.cardMadeCurrent, 1);
  EXPECT_TRUE(mainWindow.commands.at("TbLern"));
  EXPECT_TRUE(mainWindow.commands.at("MEditor"));
}

}  // namespace
}  // namespace karteo
