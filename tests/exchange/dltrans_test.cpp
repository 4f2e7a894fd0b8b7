// SPDX-License-Identifier: GPL-3.0-or-later
// The transfer dialog: a version 1 export table becomes a new card file beside it.
#include "exchange/dltrans.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "exchange/qt_separator_pair.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "program/program.h"
#include "support/recording_dialogs.h"
#include "support/recording_ports.h"
#include "support/temp_dir.h"
#include "support/when_modal_shows.h"

namespace karteo::testing {
namespace {

// Runs the transfer dialog on a small export table and checks the new card file it writes into the
// folder of the source: a .tbo table with the cards and an .ini file with the topics. WithDialog
// shows the dialog, runs the test's action and cancels it afterwards; files already written stay.
// The file chooser returns the source member, so a test can swap the input before it clicks the
// open button.
class TransferDialogTest : public ::testing::Test {
 protected:
  TransferDialogTest() {
    program.services.dialogs = &dialogs;
    program.ports.help = &help;
    // A heading line, one card with A4 between its fields, and a last line starting with 999999
    // that carries the topic name between asterisks. The literals are split where a digit follows
    // "\xA4", as the escape would otherwise take the digit in.
    source = dir.Write("alt.txt",
                       "Kopf\r\n000001\xA4"
                       "00\xA4Haus\xA4house||Haus\xA4"
                       "1\xA4"
                       "0\xA4"
                       "f\xA4"
                       "0\r\n999999xxxx*Tiere*\r\n");
    // Reads source at the click, which is why it may be set here and replaced later, although it
    // is declared after the dialog.
    dialog.chooseFile = [this] { return source; };
  }

  void WithDialog(const std::function<void()>& action) {
    WhenModalShows([this, action](QWidget*) {
      action();
      // Ends the modal dialog so that Show returns; the checks on the files follow after that.
      dialog.BitBtnCancel->click();
    });
    dialog.Show();
  }

  QString Status() const { return dialog.StatusBarTrans->currentMessage(); }

  TempDir dir;
  RecordingDialogs dialogs;
  RecordingHelp help;
  Program program;
  TF_dltrans dialog{program};
  std::string source;
};

TEST_F(TransferDialogTest, BuildsTheCardFileAndItsTopicsBesideTheSource) {
  WithDialog([this] {
    dialog.BitBtnOpen->click();
    EXPECT_EQ(dialog.EditUrsprung->text().toStdString(), source);
    // Typed key by key, because QLineEdit does not run a validator on text set with setText.
    // Slashes and dots fall away, so "Neu/../x" leaves "Neux", a name within the source's folder.
    QTest::keyClicks(dialog.MaskEditZiel, "Neu/../x");
    EXPECT_EQ(dialog.MaskEditZiel->text(), "Neux") << "only letters reach the name";
    dialog.BitBtnOK->click();
    EXPECT_EQ(Status(), "Sie können die Kartei über Menü - Kartei - öffnen jetzt benutzen.");
  });
  // The "||" in the source is a line break within the back. In the table it is written as a
  // backslash and the letter n, two characters, so the card stays on one line.
  const std::string table = TempDir::Read(dir.File("Neux.tbo"));
  EXPECT_NE(table.find("000001\x0f"
                       "00\x0fHaus\x0fhouse\\nHaus\x0f"),
            std::string::npos);
  // The default is empty, so a missing entry would fail the comparison. The first topic gets the
  // number 0.
  EXPECT_EQ(IniFile(dir.File("Neux.ini")).ReadString("TOPIC", "0", ""), "Tiere");
}

TEST_F(TransferDialogTest, AnExistingCardFileIsReplacedOnlyAfterTheQuestion) {
  const std::string existing = dir.Write("Liste.tbo", "alte Kartei\r\n");
  // Queued for the two clicks on OK: the first question is answered no, the second yes.
  dialogs.Answer(false);
  dialogs.Answer(true);
  WithDialog([this] {
    dialog.BitBtnOpen->click();
    QTest::keyClicks(dialog.MaskEditZiel, "Liste");
    dialog.BitBtnOK->click();
    EXPECT_EQ(TempDir::Read(dir.File("Liste.tbo")), "alte Kartei\r\n") << "answered no";
    dialog.BitBtnOK->click();
    EXPECT_EQ(Status(), "Sie können die Kartei über Menü - Kartei - öffnen jetzt benutzen.");
  });
  // The question appears at both clicks: an earlier no is not remembered.
  EXPECT_EQ(dialogs.Texts(DialogEvent::Kind::YesNo),
            std::vector<std::string>(2, "\nKartei Liste.tbo ist schon vorhanden. Ersetzen?"));
  // The replaced table stays beside the new one, with the extension .tb~.
  EXPECT_EQ(TempDir::Read(dir.File("Liste.tb~")), "alte Kartei\r\n");
  EXPECT_NE(TempDir::Read(existing).find("Haus\x0fhouse"), std::string::npos);
}

TEST_F(TransferDialogTest, BinaryInputIsRefusedAndWritesNothing) {
  source = dir.Write("alt.txt", std::string("K\0o\0p\0f\0\r\0\n\0", 12));
  WithDialog([this] {
    dialog.BitBtnOpen->click();
    QTest::keyClicks(dialog.MaskEditZiel, "Neu");
    dialog.BitBtnOK->click();
    EXPECT_EQ(Status(), "Steuerzeichen in Zeile 1");
  });
  EXPECT_FALSE(FileExists(dir.File("Neu.tbo")));
}

TEST_F(TransferDialogTest, AMissingNameOrSeparatorWritesNothing) {
  WithDialog([this] {
    // No name has been typed yet. The name is checked before the separator, and its absence brings
    // up an error box besides the status text.
    dialog.BitBtnOpen->click();
    dialog.BitBtnOK->click();
    EXPECT_EQ(Status(), "Karteiname fehlt");
    QTest::keyClicks(dialog.MaskEditZiel, "Neu");
    dialog.frontBack->character->clear();
    dialog.BitBtnOK->click();
    EXPECT_EQ(Status(), "Trennzeichen fehlt");
    dialog.BitBtnHelp->click();
  });
  // One box for two failed attempts: the missing separator is reported in the status bar only.
  EXPECT_EQ(dialogs.Texts(DialogEvent::Kind::ErrorBox),
            std::vector<std::string>{"Eingabe Name neue Kartei fehlt"});
  EXPECT_FALSE(FileExists(dir.File("Neu.tbo")));
  EXPECT_EQ(help.topics, std::vector<int>{20049});
}

}  // namespace
}  // namespace karteo::testing
