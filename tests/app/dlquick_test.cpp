// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dlquick.h"

#include <QPushButton>
#include <QTableWidget>

#include "platform/ini_file.h"
#include "shell_fixture.h"

namespace karteo {
namespace {

using testing::WhenModalShows;

// Exercises the quick selection dialog against a settings file holding nine history entries. Each
// test hands an action to WithQuickSelection, which runs it inside the modal dialog and then makes
// sure the dialog closes. Results are read in two places: Row looks at the grid on screen, Stored
// at the settings file, so a change must arrive in both to pass. Opening failures and questions
// are caught by the recording dialogs of the base fixture.
class QuickSelectionTest : public testing::ShellTest {
 protected:
  QuickSelectionTest() {
    IniFile settings(program.state.programSettingsPath);
    // Nine of the ten places are filled, so row 9 starts empty and its key is missing from the
    // file.
    for (int entry = 1; entry <= 9; ++entry) {
      settings.WriteString("LIST", std::to_string(entry), "/k/" + std::to_string(entry));
    }
    CreateWindows();
  }

  // Shows the quick selection, runs the action on it and closes it again.
  void WithQuickSelection(const std::function<void(TF_dlquick&)>& action) {
    TF_dlquick& quick = windows->QuickSelection();
    // The action has to be registered before exec(), which blocks until the dialog is closed.
    WhenModalShows([&quick, action](QWidget*) {
      action(quick);
      // An action may already have closed the dialog by selecting an entry. If it is still open,
      // as after a deletion or an ignored selection, this click lets exec() return.
      if (quick.isVisible()) quick.BitBtnClose->click();
    });
    quick.exec();
  }

  std::vector<std::string> Stored() const {
    const IniFile settings(program.state.programSettingsPath);
    std::vector<std::string> entries;
    for (int entry = 1; entry <= 10; ++entry) {
      entries.push_back(settings.ReadString("LIST", std::to_string(entry), "<none>"));
    }
    return entries;
  }

  QString Row(int row) const {
    return windows->QuickSelection().StringGridQuick->item(row, 1)->text();
  }

  // Presses the mouse on the handle of one row and releases it on another.
  void Drag(int from, int to) {
    // Column 0 holds the handles and column 1 the paths. The positions are viewport coordinates,
    // so the mouse events must go to the viewport and not to the grid itself.
    QTableWidget* grid = windows->QuickSelection().StringGridQuick;
    const QPoint start = grid->visualItemRect(grid->item(from, 0)).center();
    const QPoint end = grid->visualItemRect(grid->item(to, 0)).center();
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, start);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, end);
  }
};

TEST_F(QuickSelectionTest, ShowsTheTenHistoryEntries) {
  WithQuickSelection([this](TF_dlquick& quick) {
    EXPECT_EQ(quick.StringGridQuick->rowCount(), 10);
    EXPECT_EQ(Row(0), "/k/1");
    EXPECT_EQ(Row(8), "/k/9");
    EXPECT_EQ(Row(9), "");
    EXPECT_EQ(quick.windowTitle(), "Schnellauswahl Lernkartei");
  });
}

TEST_F(QuickSelectionTest, DeletingRowThreeMovesTheRowsUpAndRewritesKarteoIni) {
  WithQuickSelection([this](TF_dlquick& quick) {
    // Grid rows count from 0 and keys from 1, so row 3 is "/k/4". After the deletion "/k/5" stands
    // there and "/k/9" has moved from row 8 to row 7.
    quick.StringGridQuick->selectRow(3);
    QTest::keyClick(quick.StringGridQuick, Qt::Key_Delete);
    EXPECT_EQ(Row(3), "/k/5");
    EXPECT_EQ(Row(8), "");
  });
  EXPECT_EQ(Stored(), (std::vector<std::string>{"/k/1", "/k/2", "/k/3", "/k/5", "/k/6", "/k/7",
                                                "/k/8", "/k/9", "", ""}));
}

TEST_F(QuickSelectionTest, DraggingTheYellowHandleMovesAnEntryAndWritesBack) {
  // The entry is moved, not swapped: 1, 2, 3 becomes 2, 3, 1.
  WithQuickSelection([this](TF_dlquick&) { Drag(0, 2); });
  EXPECT_EQ(Stored()[0], "/k/2");
  EXPECT_EQ(Stored()[1], "/k/3");
  EXPECT_EQ(Stored()[2], "/k/1");
}

TEST_F(QuickSelectionTest, AnEntryThatNamesNoCardFileIsReportedAndStaysInTheHistory) {
  WithQuickSelection([](TF_dlquick& quick) {
    quick.StringGridQuick->selectRow(1);
    quick.BitBtnOK->click();
  });
  EXPECT_EQ(dialogs.Messages(), (std::vector<std::string>{"\nDatei kann nicht\ngeöffnet werden"}));
  EXPECT_EQ(Stored()[1], "/k/2");
}

TEST_F(QuickSelectionTest, EnterAndADoubleClickInTheGridSelectLikeTheButton) {
  WithQuickSelection([](TF_dlquick& quick) {
    quick.StringGridQuick->selectRow(2);
    QTest::keyClick(quick.StringGridQuick, Qt::Key_Return);
  });
  // The first selection leaves the judgement lock held. Without moving the fake clock past the
  // hold time, the double click below would be ignored and only one message recorded.
  clock.AdvanceMilliseconds(JudgementLock::kHoldMilliseconds);
  WithQuickSelection([](TF_dlquick& quick) {
    QTableWidget* grid = quick.StringGridQuick;
    const QPoint cell = grid->visualItemRect(grid->item(4, 1)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);
  });
  EXPECT_EQ(dialogs.Messages(), (std::vector<std::string>{"\nDatei kann nicht\ngeöffnet werden",
                                                          "\nDatei kann nicht\ngeöffnet werden"}));
}

TEST_F(QuickSelectionTest, TheHelpButtonShowsItsTopic) {
  testing::RecordingHelp help;
  program.ports.help = &help;
  windows->QuickSelection().BitBtnHelp->click();
  EXPECT_EQ(help.topics, (std::vector<int>{20054}));
}

TEST_F(QuickSelectionTest, ASecondSelectionWithinOneTimerTickIsIgnored) {
  WithQuickSelection([this](TF_dlquick& quick) {
    // The lock is taken here and the clock stands still, so the click on OK falls within the hold
    // time: the dialog stays open and no message appears.
    program.LockJudgement();
    quick.StringGridQuick->selectRow(1);
    quick.BitBtnOK->click();
    EXPECT_TRUE(quick.isVisible());
  });
  EXPECT_TRUE(dialogs.events.empty());
}

TEST_F(QuickSelectionTest, UnsavedChangesAreOfferedForSavingFirst) {
  program.state.cardFile.open = true;
  program.MarkChanged();
  // The answer must be queued before the dialog runs, since the question comes up while exec() is
  // still blocking.
  dialogs.Answer(false);
  WithQuickSelection([](TF_dlquick& quick) {
    quick.StringGridQuick->selectRow(0);
    quick.BitBtnOK->click();
  });
  ASSERT_FALSE(dialogs.events.empty());
  // Only the first event is compared, which proves that the question comes before anything the
  // opening itself reports.
  EXPECT_EQ(dialogs.events[0].text, "\nAktuelle Kartei\nzuerst speichern?");
  EXPECT_FALSE(program.state.cardFile.changed)
      << "changes the learner chose not to save are dropped";
}

}  // namespace
}  // namespace karteo
