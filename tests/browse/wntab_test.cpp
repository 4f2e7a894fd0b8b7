// SPDX-License-Identifier: GPL-3.0-or-later
#include "browse/wntab.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include "platform/ini_file.h"
#include "program/program.h"
#include "support/card_file_builder.h"
#include "support/recording_ports.h"
#include "support/temp_dir.h"

namespace karteo {
namespace {

using testing::CardFileBuilder;
using testing::RecordingEditor;
using testing::RecordingEditorCursor;
using testing::RecordingMainWindow;
using testing::TempDir;
using testing::TestCard;

class OverviewTableTest : public ::testing::Test {
 protected:
  // The settings path follows the card file because that assignment replaces the whole structure.
  // A failed ASSERT leaves only this helper, not the test that called it.
  void Open(const CardFileBuilder& builder) {
    program.state.cardFile = builder.InMemory();
    program.state.cardFile.settingsPath = directory.File("kartei.ini");
    program.ports.mainWindow = &mainWindow;
    window = std::make_unique<TF_wntab>(program);
    window->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
  // Qt returns null for a cell that was never filled, so an empty string stands for both an unset
  // and a blank cell.
  QString Cell(int line, int column) const {
    const QTableWidgetItem* item = window->StringGridTab->item(line, column);
    return item ? item->text() : QString();
  }
  void Key(int key) { QTest::keyClick(window->StringGridTab, static_cast<Qt::Key>(key)); }
  // Lines count from 0. visualRect gives viewport coordinates, so the events go to the viewport
  // and not to the grid. The single click comes first, as it does when a user double-clicks.
  void DoubleClickLine(int line) {
    QTableWidget* grid = window->StringGridTab;
    const QRect cell = grid->visualRect(grid->model()->index(line, 2));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  }

  TempDir directory;
  Program program;
  RecordingMainWindow mainWindow;
  // Declared last so that it is destroyed before the program and the recorder it refers to.
  std::unique_ptr<TF_wntab> window;
};

TEST_F(OverviewTableTest, ShowsEachCardAsPlainTextWithNumbersWithoutLeadingZeros) {
  Open(CardFileBuilder({TestCard(42, "Das <b>Haus</b>", "eins\nzwei").Topic("03")}).AddCards(9));
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Karteikarten Übersicht"));
  EXPECT_EQ(Cell(0, 0), "42");
  EXPECT_EQ(Cell(0, 1), " 3");
  EXPECT_EQ(Cell(0, 2), "Das Haus");
  EXPECT_EQ(Cell(0, 3), "eins zwei");
  ASSERT_GT(window->VisibleCards(), 10);
  EXPECT_EQ(Cell(9, 0), "51");
  EXPECT_EQ(Cell(10, 0), "");
  EXPECT_EQ(window->StatusCount->text(), "von 10");
  EXPECT_EQ(window->StatusPos->text(), "Pos. 1");
  EXPECT_EQ(window->StringGridTab->horizontalHeaderItem(3)->text(), QString::fromUtf8("Rückseite"));
  EXPECT_EQ(window->StringGridTab->columnWidth(3), 1014);
}

// One page down from position 2 gives 2 + page, and the card there has the number 1 + page. A
// hundred presses go far past the end but stop at record 101, the last card, with empty lines
// below it. Up from the first line then scrolls back by one.
TEST_F(OverviewTableTest, PagesWithTheKeysAndStopsWithTheLastCardInTheFirstLine) {
  Open(CardFileBuilder().AddCards(100));
  const int page = window->VisibleCards();
  Key(Qt::Key_PageDown);
  EXPECT_EQ(window->Position(), 2 + page);
  EXPECT_EQ(Cell(0, 0), QString::number(1 + page));
  for (int i = 0; i < 100; ++i) Key(Qt::Key_PageDown);
  EXPECT_EQ(window->Position(), 101);
  EXPECT_EQ(Cell(0, 0), "100");
  EXPECT_EQ(Cell(1, 0), "");
  Key(Qt::Key_Up);
  EXPECT_EQ(window->Position(), 100);
  EXPECT_EQ(window->StatusPos->text(), "Pos. 99");
}

TEST_F(OverviewTableTest, DownOnTheLastLineScrollsByOneCard) {
  Open(CardFileBuilder().AddCards(100));
  const int page = window->VisibleCards();
  // page - 1 presses bring the selection from row 1 to the last row without scrolling. The next
  // one moves the first line to record 3, so the selected record is 3 + page - 1, shown as
  // position page + 1.
  for (int i = 1; i < page; ++i) Key(Qt::Key_Down);
  EXPECT_EQ(window->SelectedRow(), page);
  EXPECT_EQ(window->Position(), 2);
  Key(Qt::Key_Down);
  EXPECT_EQ(window->Position(), 3);
  EXPECT_EQ(window->StatusPos->text(), QString("Pos. %1").arg(page + 1));
}

// Opening switches the commands off in the main window and closing switches them on again; closing
// also writes the window's placement.
TEST_F(OverviewTableTest, DisablesTheMainWindowsCardCommandsWhileOpen) {
  Open(CardFileBuilder().AddCards(3));
  EXPECT_FALSE(mainWindow.commands.at("MTabelle"));
  EXPECT_FALSE(mainWindow.commands.at("TbLern"));
  EXPECT_FALSE(mainWindow.commands.at("MDatabase"));
  window->Close();
  EXPECT_TRUE(mainWindow.commands.at("MTabelle"));
  EXPECT_TRUE(mainWindow.commands.at("TbLern"));
  EXPECT_TRUE(mainWindow.commands.at("MDatabase"));
  const IniFile settings(program.state.cardFile.settingsPath);
  EXPECT_NE(settings.ReadString("POS", "cxU", ""), "");
}

// Another window of the program takes the activation from the overview and gives it back.
class OverviewActivationTest : public OverviewTableTest {
 protected:
  // Activation changes arrive as events, so they have to be processed before a test can look at
  // their effect.
  void ActivateOther() {
    other.show();
    QApplication::setActiveWindow(&other);
    QApplication::processEvents();
  }
  void ActivateOverview() {
    QApplication::setActiveWindow(window.get());
    QApplication::processEvents();
  }
  QWidget other;
};

// Only leaving the overview brings up the learning window, and only if that is visible: the first
// change finds it hidden, and activating the overview itself adds no call.
TEST_F(OverviewActivationTest, LeavingItWhileLearningRunsGivesTheLearningWindowTheFocus) {
  testing::RecordingLearningWindow learning;
  program.ports.learning = &learning;
  Open(CardFileBuilder().AddCards(3));
  ActivateOverview();
  ActivateOther();
  EXPECT_EQ(learning.shows, 0);  // no learning window on screen
  learning.visible = true;
  ActivateOverview();
  EXPECT_EQ(learning.shows, 0);
  ActivateOther();
  EXPECT_EQ(learning.shows, 1);
}

TEST_F(OverviewActivationTest, EveryActivationMakesTheSearchForgetItsLastFoundCard) {
  testing::RecordingCardSearch search;
  program.ports.cardSearch = &search;
  Open(CardFileBuilder().AddCards(3));
  ActivateOther();
  // Opening the window may already have activated it, so the test compares with the count at this
  // point instead of with zero.
  const int before = search.forgotten;
  ActivateOverview();
  EXPECT_EQ(search.forgotten, before + 1);
  ActivateOther();
  EXPECT_EQ(search.forgotten, before + 1);
}

// No editor is connected, so the button is disabled, and a double click and Return must both cope
// with the missing port.
TEST_F(OverviewTableTest, WithoutAnEditorOpeningACardDoesNothing) {
  Open(CardFileBuilder().AddCards(5));
  EXPECT_FALSE(window->BitBtnEditor->isEnabled());
  DoubleClickLine(2);
  Key(Qt::Key_Return);
  EXPECT_TRUE(window->isVisible());
}

TEST_F(OverviewTableTest, ADoubleClickOpensTheCardOfItsLineInTheEditor) {
  RecordingEditor editor;
  RecordingEditorCursor cursor;
  program.ports.editor = &editor;
  program.ports.editorCursor = &cursor;
  Open(CardFileBuilder().AddCards(5));
  EXPECT_TRUE(window->BitBtnEditor->isEnabled());
  DoubleClickLine(2);
  EXPECT_EQ(editor.shows, 1);
  EXPECT_EQ(cursor.records, std::vector<int>{4});
  EXPECT_EQ(program.state.cardFile.cards.RecordNo(), 4);
  // A line after the last card opens nothing.
  DoubleClickLine(7);
  EXPECT_EQ(editor.shows, 1);
}

TEST_F(OverviewTableTest, ForAnEditorOnTheLearningWindowsCardItClosesBeforeOpeningTheCard) {
  RecordingEditor editor;
  RecordingEditorCursor cursor;
  program.ports.editor = &editor;
  program.ports.editorCursor = &cursor;
  Open(CardFileBuilder().AddCards(5));
  program.state.editorCalledFromLearning = true;
  DoubleClickLine(3);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(editor.shows, 1);
  EXPECT_EQ(cursor.records, std::vector<int>{5});
}

// Open is not used because it would assign the card file anew just before building the window.
// Here the table has to stand on record 6 before the overview exists, so that its first show can
// start there, at card 5.
TEST_F(OverviewTableTest, OpenedBesideTheEditorItsFirstShowStartsAtTheEditorsCard) {
  RecordingEditor editor;
  editor.Show();
  program.ports.editor = &editor;
  program.state.cardFile = CardFileBuilder().AddCards(8).InMemory();
  program.state.cardFile.settingsPath = directory.File("kartei.ini");
  program.ports.mainWindow = &mainWindow;
  program.state.cardFile.cards.GoTo(6);
  window = std::make_unique<TF_wntab>(program);
  window->Show();
  EXPECT_EQ(window->Position(), 6);
  EXPECT_EQ(Cell(0, 0), "5");
}

TEST_F(OverviewTableTest, TheHelpButtonShowsTheOverviewsTopic) {
  testing::RecordingHelp help;
  program.ports.help = &help;
  Open(CardFileBuilder().AddCards(1));
  QTest::mouseClick(window->BitBtnHellp, Qt::LeftButton);
  EXPECT_EQ(help.topics, std::vector<int>{20047});
}

// With no cards the first line stays blank and the count is 0, although the table still has its
// records before and after the cards.
TEST_F(OverviewTableTest, AnEmptyCardFileShowsAnEmptyTable) {
  Open(CardFileBuilder());
  EXPECT_EQ(Cell(0, 0), "");
  EXPECT_EQ(window->StatusCount->text(), "von 0");
}

}  // namespace
}  // namespace karteo
