// SPDX-License-Identifier: GPL-3.0-or-later
// The renumbering dialog on a card file in memory, with stand-ins for the main window and
// the help window.
#include "exchange/dlnumm.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>

#include "program/program.h"
#include "support/accessibility_tree.h"
#include "support/card_file_builder.h"
#include "support/recording_dialogs.h"
#include "support/recording_ports.h"
#include "support/temp_dir.h"
#include "support/when_modal_shows.h"

namespace karteo::testing {
namespace {

class RenumberingDialogTest : public ::testing::Test {
 protected:
  RenumberingDialogTest() {
    program.services.dialogs = &dialogs;
    program.ports.mainWindow = &mainWindow;
    program.ports.help = &help;
    // The numbers run against the order of the cards: 3 comes first and links to 2, then 2 links
    // to 3. Renumbering by position thus has to change both IDs.
    program.state.cardFile = CardFileBuilder()
                                 .Add(TestCard(3, "<a href=\"000002\">x</a>"))
                                 .Add(TestCard(2, "<a href=\"000003\">y</a>"))
                                 .InMemory();
    program.state.cardFile.settingsPath = dir.File("kartei.ini");
  }

  // Shows the dialog with the menu's caption, runs the action inside and closes it.
  void WithDialog(const std::function<void()>& action) {
    // Has to be queued before the dialog opens, since the action runs while the dialog is modal.
    WhenModalShows([this, action](QWidget*) {
      action();
      // Without this click the dialog would stay open and Show would not return.
      dialog.BitBtnAbort->click();
    });
    dialog.Show();
  }

  std::string Field(int record, const std::string& column) const {
    return FieldOf(program.state.cardFile.cards, record, column);
  }

  TempDir dir;
  RecordingDialogs dialogs;
  RecordingMainWindow mainWindow;
  RecordingHelp help;
  Program program;
  // Takes a reference to program and so has to be declared after it.
  TF_dlnumm dialog{program};
};

TEST_F(RenumberingDialogTest, StartRenumbersAndMarksTheCardFileChanged) {
  QString caption;
  WithDialog([&] {
    caption = dialog.windowTitle();
    EXPECT_EQ(dialog.EditStartNummer->text(), "1");
    // As the default button it is also triggered by the Enter key.
    EXPECT_TRUE(dialog.BitBtnOK->isDefault());
    dialog.BitBtnOK->click();
    EXPECT_EQ(dialog.StatusBarNummer->currentMessage(), "Nummerierung abgeschlossen");
  });
  EXPECT_EQ(caption, "Karten neu nummmerieren");
  // Numbering from 1 in card order turns 3 into 1, while 2 stays 2. The first card's link to 2
  // therefore keeps its text, and the second card's link to 3 becomes a link to 1.
  EXPECT_EQ(Field(2, "ID"), "000001");
  EXPECT_EQ(Field(2, "Question"), "<a href=\"000002\">x</a>");
  EXPECT_EQ(Field(3, "Question"), "<a href=\"000001\">y</a>");
  // The main window is told once for the whole run, not once for each card.
  EXPECT_EQ(mainWindow.changes, 1);
  EXPECT_TRUE(program.state.cardFile.changed);
}

TEST_F(RenumberingDialogTest, AnEmptyStartNumberChangesNothing) {
  WithDialog([&] {
    // Without a start number the click has no effect: no status text, the old IDs and no change
    // reported.
    dialog.EditStartNummer->clear();
    dialog.BitBtnOK->click();
    EXPECT_TRUE(dialog.StatusBarNummer->currentMessage().isEmpty());
  });
  EXPECT_EQ(Field(2, "ID"), "000003");
  EXPECT_EQ(mainWindow.changes, 0);
}

TEST_F(RenumberingDialogTest, ACaptionOfTheOccasionAndTheHelpTopic) {
  QString caption;
  // WithDialog goes through Show, which sets the menu's caption. This test needs ShowModal with a
  // caption of its own, so it queues its steps directly.
  WhenModalShows([&](QWidget*) {
    caption = dialog.windowTitle();
    dialog.BitBtnHelp->click();
    dialog.BitBtnAbort->click();
  });
  dialog.ShowModal("Vor Export Karten neu nummmerieren");
  EXPECT_EQ(caption, "Vor Export Karten neu nummmerieren");
  EXPECT_EQ(help.topics, std::vector<int>{20063});
  // Help and abort alone leave the old number in place.
  EXPECT_EQ(Field(2, "ID"), "000003");
}

TEST_F(RenumberingDialogTest, ControlsWithoutACaptionHaveAnAccessibleName) {
  // The type is spelled out because the three controls are of different classes and a list cannot
  // deduce a common base.
  for (QWidget* control : std::initializer_list<QWidget*>{
           dialog.EditStartNummer, dialog.StatusBarNummer, dialog.RichEdit1}) {
    EXPECT_FALSE(testing::AccessibleName(control).isEmpty()) << control->objectName().toStdString();
  }
}

}  // namespace
}  // namespace karteo::testing
