// SPDX-License-Identifier: GPL-3.0-or-later
// The import dialog on a card file in memory: the enabled states, the text import with and
// without swap, its refusals, and the table import behind its question.
#include "exchange/dlimp.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "exchange/qt_separator_pair.h"
#include "program/program.h"
#include "storage/card_file_save.h"
#include "support/card_file_builder.h"
#include "support/fake_clock.h"
#include "support/fake_random.h"
#include "support/recording_dialogs.h"
#include "support/recording_ports.h"
#include "support/temp_dir.h"
#include "support/when_modal_shows.h"

namespace karteo::testing {
namespace {

class ImportDialogTest : public ::testing::Test {
 protected:
  ImportDialogTest() {
    program.services.dialogs = &dialogs;
    program.services.random = &random;
    program.services.clock = &clock;
    program.ports.mainWindow = &mainWindow;
    program.ports.help = &help;
    // The same two cards go to disk and into memory, so a test can tell which of the two an import
    // has changed.
    cardTable = CardFileBuilder().Add(TestCard(1)).Add(TestCard(4)).Write(dir.path().string());
    program.state.cardFile = CardFileBuilder().Add(TestCard(1)).Add(TestCard(4)).InMemory();
    program.state.cardFile.cardTablePath = cardTable;
    program.state.cardFile.settingsPath = dir.File("kartei.ini");
    // The path is read from chosen at the click, not here, so each WithFile call can hand over
    // another file.
    dialog.chooseFile = [this] { return chosen; };
  }

  // Shows the dialog, chooses the file, runs the action inside and closes the dialog.
  void WithFile(const std::string& bytes, const std::function<void()>& action) {
    chosen = dir.Write("import.txt", bytes);
    // Queued before Show, because the steps have to run while the modal dialog is up.
    WhenModalShows([this, action](QWidget*) {
      // Some tests call WithFile repeatedly on one dialog object, so this also checks that a new
      // showing starts with both import buttons disabled again.
      EXPECT_FALSE(dialog.BitBtnVTrain->isEnabled());
      EXPECT_FALSE(dialog.BitBtnExcel->isEnabled());
      dialog.BitBtnDatei->click();
      EXPECT_TRUE(dialog.BitBtnVTrain->isEnabled());
      action();
      // Comes last: closing the dialog lets Show return, and with it WithFile.
      dialog.BitBtnClose->click();
    });
    dialog.Show();
  }

  QString Status() const { return dialog.StatusBarImport->currentMessage(); }
  std::string Field(int record, const std::string& column) const {
    // Reads the cards in memory; the table on disk has to be read through cardTable.
    return FieldOf(program.state.cardFile.cards, record, column);
  }

  TempDir dir;
  RecordingDialogs dialogs;
  FakeRandom random;
  FakeClock clock;
  RecordingMainWindow mainWindow;
  RecordingHelp help;
  Program program;
  TF_dlimp dialog{program};
  std::string cardTable;
  std::optional<std::string> chosen;
};

TEST_F(ImportDialogTest, TheTextImportAppendsTheCardsAndEnablesSaving) {
  // With the separators as the dialog offers them, the byte A4 ends the front and "|" ends the
  // card. The line breaks after the separators belong to neither side, which leaves "Haus" and
  // "house".
  WithFile("Haus\xA4\r\nhouse|\r\n", [this] {
    dialog.BitBtnVTrain->click();
    EXPECT_EQ(Status(), "1 Karten importiert");
    // After an import the button is disabled, so a second click cannot append the same cards
    // again.
    EXPECT_FALSE(dialog.BitBtnVTrain->isEnabled());
  });
  // The highest ID was 4, so the new card gets 5. It takes record 4, where the closing record was,
  // and that moves on to record 5.
  EXPECT_EQ(Field(4, "ID"), "000005");
  EXPECT_EQ(Field(4, "Question"), "Haus");
  EXPECT_EQ(Field(4, "Answer"), "house");
  EXPECT_EQ(Field(5, "ID"), "##");
  EXPECT_GT(mainWindow.changes, 0);
  EXPECT_EQ(dialog.EditDatei->text().toStdString(), *chosen);
}

TEST_F(ImportDialogTest, SwapPutsThePartBeforeTheSeparatorIntoTheBack) {
  WithFile("Haus\xA4\r\nhouse|\r\n", [this] {
    dialog.CheckBoxTausch->setChecked(true);
    dialog.BitBtnVTrain->click();
  });
  EXPECT_EQ(Field(4, "Question"), "house");
  EXPECT_EQ(Field(4, "Answer"), "Haus");
}

TEST_F(ImportDialogTest, RefusalsImportNothing) {
  const struct {
    std::function<void(TF_dlimp&)> prepare;
    const char* status;
  } cases[] = {
      {[](TF_dlimp&) {}, "Falsche(s) Trennzeichen in Karte 1"},
      {[](TF_dlimp& d) { d.cardSep->character->setText(" "); }, "Eingabe fehlt"},
      {[](TF_dlimp& d) { d.EditThemaNr->setText("20"); }, "Eingabe fehlt - Zahl von 0 - 19"},
      {[](TF_dlimp& d) { d.EditThemaNr->setText("x"); }, "Eingabe fehlt - Zahl von 0 - 19"},
  };
  for (const auto& c : cases) {
    // With "|" as the card separator the first card is just "a", which has no A4 in it, hence the
    // complaint about card 1. The other cases read the same bytes but report the bad input field,
    // so the fields are checked before the cards are.
    WithFile(
        "a|b\xA4"
        "c|",
        [&] {
          c.prepare(dialog);
          dialog.BitBtnVTrain->click();
          EXPECT_EQ(Status(), c.status);
          // The next case uses the same dialog, and a bad value left behind would make it fail for
          // the wrong reason.
          dialog.EditThemaNr->setText("0");
          dialog.cardSep->character->setText("|");
        });
    // Two cards plus the opening and closing records.
    EXPECT_EQ(program.state.cardFile.cards.RecordCount(), 4) << c.status;
  }
  EXPECT_EQ(mainWindow.changes, 0);
}

// Only spaces are stripped from a separator: a tab-separated file imports, with the tab typed
// into the edit or given by its code.
TEST_F(ImportDialogTest, ATabOrLineFeedSeparatorIsTakenAsIt) {
  // The empty string stands for typing the tab itself, "9" for giving its character code.
  for (const char* code : {"", "9"}) {
    WithFile("Haus\thouse\r\nBaum\tt\r\n", [this, code] {
      if (*code == '\0') {
        dialog.frontBack->character->setText("\t");
      } else {
        // keyClicks adds to the text already there, so the field is emptied first. Unlike setText,
        // typed keys also raise the textEdited signal.
        dialog.frontBack->decimal->clear();
        QTest::keyClicks(dialog.frontBack->decimal, code);
      }
      // The file ends its lines with CR LF, yet a single line feed separates the cards and no CR
      // stays on "house": the text is converted before it is split.
      dialog.cardSep->character->setText("\n");
      dialog.BitBtnVTrain->click();
      EXPECT_EQ(Status(), "2 Karten importiert");
    });
    EXPECT_EQ(Field(4, "Question"), "Haus");
    EXPECT_EQ(Field(4, "Answer"), "house");
    EXPECT_EQ(Field(5, "Answer"), "t");
    // Back to two cards, so that the second round finds its new cards in records 4 and 5 again.
    program.state.cardFile = CardFileBuilder().Add(TestCard(1)).Add(TestCard(4)).InMemory();
  }
}

TEST_F(ImportDialogTest, ACtrlZInTheFileImportsNothingAndSaysWhere) {
  // The control character is in the third line, after a complete first card. That card is not
  // imported either: the file is refused as a whole.
  WithFile("Haus\xA4\r\nhouse|\r\nBa\x1Aum\xA4\r\ntree|\r\n", [this] {
    dialog.BitBtnVTrain->click();
    EXPECT_EQ(Status(), "Steuerzeichen in Zeile 3");
  });
  EXPECT_EQ(program.state.cardFile.cards.RecordCount(), 4);
  EXPECT_EQ(mainWindow.changes, 0);
}

TEST_F(ImportDialogTest, TheTableImportAsksFirstAndReplacesTheCardTableOnDisk) {
  const std::string before = TempDir::Read(cardTable);
  // Answers for the two clicks on the table import in turn: no, then yes.
  dialogs.answers = {false, true};
  // One row of eight fields with A4 between them. The literals are split because a hex escape
  // takes in all hex digits that follow, so "\xA4" directly before "00" would be read as one
  // number.
  WithFile(
      "000007\xA4"
      "00\xA4"
      "a\xA4"
      "b\xA4"
      "1\xA4"
      "0\xA4"
      "f\xA4"
      "0\r\n",
      [this, &before] {
        dialog.BitBtnExcel->click();
        EXPECT_EQ(TempDir::Read(cardTable), before) << "answered no";
        // The refusal left the button enabled, so the question can be asked again without choosing
        // the file anew.
        dialog.BitBtnExcel->click();
        EXPECT_EQ(Status(), "1 Karten importiert");
        dialog.BitBtnHelp->click();
      });
  // The backup holds the table as it was before the accepted import, byte for byte.
  EXPECT_EQ(TempDir::Read(BackupPathOf(cardTable)), before);
  // The A4 between the fields has become the byte 0F, the field separator of the card table.
  EXPECT_NE(TempDir::Read(cardTable).find("000007\x0f"
                                          "00\x0f"
                                          "a\x0f"
                                          "b"),
            std::string::npos);
  EXPECT_EQ(program.state.cardFile.cards.RecordCount(), 4) << "the cards in memory stay";
  EXPECT_GT(mainWindow.changes, 0);
  ASSERT_FALSE(dialogs.Messages().empty());
  EXPECT_TRUE(dialogs.Messages().back().starts_with("Aktivieren des Importes durch"));
  EXPECT_EQ(help.topics, std::vector<int>{20055});
}

TEST_F(ImportDialogTest, ATextWithoutACompleteCardIsAFailure) {
  // No "|" occurs, so not even one card is completed. That gives another message than a finished
  // card lacking its A4, which is reported with its number.
  WithFile("Haus\thouse\r\n", [this] {
    dialog.BitBtnVTrain->click();
    EXPECT_EQ(Status(), "Keine Karte gefunden: Trennzeichen?");
  });
  EXPECT_EQ(program.state.cardFile.cards.RecordCount(), 4);
  EXPECT_EQ(mainWindow.changes, 0);
}

}  // namespace
}  // namespace karteo::testing
