// SPDX-License-Identifier: GPL-3.0-or-later
// The import dialog's part for other programs' files, on a card file on disk: the kind
// follows the chosen file, each kind imports and reports, a refusal changes nothing.
#include "exchange/fr_foreign_import.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <filesystem>

#include "exchange/dlimp.h"
#include "program/program.h"
#include "support/card_file_builder.h"
#include "support/fake_clock.h"
#include "support/fake_random.h"
#include "support/recording_dialogs.h"
#include "support/recording_ports.h"
#include "support/temp_dir.h"
#include "support/when_modal_shows.h"

namespace karteo::testing {
namespace {

// Drives the part of the import dialog that takes other programs' files. WithFile opens the whole
// dialog, chooses a path through the part's own file chooser, runs the test's action and closes
// the dialog again. The name of the file sets the kind and the options on offer, and the import
// button then adds the cards. The outcome shows in the dialog's status bar, in the part's report,
// in the cards in memory and, for packages with pictures, in the folder of the card table.
class ForeignImportTest : public ::testing::Test {
 protected:
  ForeignImportTest() {
    program.services.dialogs = &dialogs;
    program.services.random = &random;
    program.services.clock = &clock;
    program.ports.mainWindow = &mainWindow;
    program.state.cardFile = CardFileBuilder().Add(TestCard(1)).InMemory();
    // The path to a real table is needed because imported pictures go into a folder beside it.
    program.state.cardFile.cardTablePath =
        CardFileBuilder().Add(TestCard(1)).Write(dir.path().string());
    // The part has a file chooser separate from the one of the dialog around it.
    frame().chooseFile = [this] { return chosen; };
  }

  TFrameForeignImport& frame() { return *dialog.FrameAndere; }

  // Shows the dialog, chooses the file, runs the action inside and closes the dialog.
  void WithFile(const std::string& path, const std::function<void()>& action) {
    chosen = path;
    WhenModalShows([this, action](QWidget*) {
      // Tests with several cases show the same dialog again, so this also checks that an earlier
      // choice no longer counts after reopening.
      EXPECT_FALSE(frame().BitBtnImportAndere->isEnabled());
      frame().BitBtnDateiAndere->click();
      EXPECT_TRUE(frame().BitBtnImportAndere->isEnabled());
      action();
      // The dialog around the part owns the close button; the click ends the modal run started by
      // Show.
      dialog.BitBtnClose->click();
    });
    dialog.Show();
  }

  QString Status() const { return dialog.StatusBarImport->currentMessage(); }
  // The report can run over several lines, whereas the status bar has just the one message.
  QString Report() { return frame().MemoBericht->toPlainText(); }
  std::string Field(int record, const std::string& column) const {
    return FieldOf(program.state.cardFile.cards, record, column);
  }

  TempDir dir;
  RecordingDialogs dialogs;
  FakeRandom random;
  FakeClock clock;
  RecordingMainWindow mainWindow;
  Program program;
  TF_dlimp dialog{program};
  std::optional<std::string> chosen;
};

TEST_F(ForeignImportTest, TheKindFollowsTheChosenFileName) {
  const struct {
    const char* name;
    int kind;  // index in ComboBoxArt
    bool delimiter;
  } cases[] = {{"liste.tsv", 0, false},
               {"liste.txt", 0, false},
               {"tabelle.CSV", 1, true},
               {"deck.apkg", 2, false}};
  // The test writes no files under these names, so the kind is taken from the name alone, in
  // either case. A .txt file counts as tab-separated here. The delimiter can be chosen for CSV
  // only, the heading line for both kinds of list but not for a package.
  for (const auto& c : cases) {
    WithFile(dir.File(c.name), [&] {
      EXPECT_EQ(frame().ComboBoxArt->currentIndex(), c.kind) << c.name;
      EXPECT_EQ(frame().ComboBoxTrennzeichen->isEnabled(), c.delimiter) << c.name;
      EXPECT_EQ(frame().CheckBoxKopfzeile->isEnabled(), c.kind != 2) << c.name;
    });
  }
}

TEST_F(ForeignImportTest, ACsvImportAddsTheCardsAndReportsWhatItSkipped) {
  const std::string path = dir.Write("karten.csv", "Vorne;Hinten\nHaus;house\nnur vorne\n");
  WithFile(path, [this] {
    frame().CheckBoxKopfzeile->setChecked(true);
    frame().ComboBoxTrennzeichen->setCurrentIndex(2);
    frame().BitBtnImportAndere->click();
    EXPECT_EQ(Status(), "1 Karten importiert");
    EXPECT_EQ(Report(), QString("1 Karten importiert\n1 Zeile übersprungen:\n  Zeile 3: kein "
                                "Trennzeichen"));
    // Disabled after the import, which keeps a second click from adding the cards twice.
    EXPECT_FALSE(frame().BitBtnImportAndere->isEnabled());
  });
  // The file started with one card in record 2, so the imported card is record 3.
  EXPECT_EQ(Field(3, "Question"), "Haus");
  EXPECT_EQ(Field(3, "Answer"), "house");
  EXPECT_GT(mainWindow.changes, 0);
}

TEST_F(ForeignImportTest, TheAnkiPackageBringsItsPicturesAlong) {
  WithFile(std::string(KARTEO_EXCHANGE_FIXTURES) + "/anki_deck.apkg", [this] {
    frame().BitBtnImportAndere->click();
    EXPECT_EQ(Status(), "5 Karten importiert");
    // A picture that the package does not contain is named in the report and does not stop the
    // import.
    EXPECT_TRUE(Report().contains("fehlt.jpg"));
  });
  // Pictures land in the folder Picture beside the card table.
  EXPECT_TRUE(std::filesystem::is_regular_file(dir.path() / "Picture" / "stern.jpg"));
  // Three records before, for one card between the opening and closing records, plus five new
  // cards.
  EXPECT_EQ(program.state.cardFile.cards.RecordCount(), 8);
}

TEST_F(ForeignImportTest, ARefusedFileChangesNothing) {
  const struct {
    std::string bytes;
    QString status;
  } cases[] = {
      {"Haus house\n", "Keine Karte gefunden: Trennzeichen?"},
      {"Haus\thouse\n\xD0\x9F\tx\n",
       "Zeile 2: Zeichen „П“ (U+041F) kann in einer Kartei nicht gespeichert werden"},
  };
  // The first text has no tab at all. The second has a good first line and a Cyrillic letter in
  // the next, and the good line is not imported either.
  for (const auto& c : cases) {
    WithFile(dir.Write("liste.tsv", c.bytes), [&] {
      frame().BitBtnImportAndere->click();
      EXPECT_EQ(Status(), c.status);
      // A refusal puts the same text into the report as into the status bar.
      EXPECT_EQ(Report(), c.status);
    });
  }
  EXPECT_EQ(program.state.cardFile.cards.RecordCount(), 3);
  EXPECT_EQ(mainWindow.changes, 0);
}

}  // namespace
}  // namespace karteo::testing
