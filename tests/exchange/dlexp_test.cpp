// SPDX-License-Identifier: GPL-3.0-or-later
// The export dialog on a card file in memory: the separator twins, the enabled states, the
// file choice and both exports with the renumbering dialog before them.
#include "exchange/dlexp.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "exchange/dlnumm.h"
#include "exchange/qt_separator_pair.h"
#include "platform/files.h"
#include "program/program.h"
#include "support/card_file_builder.h"
#include "support/recording_dialogs.h"
#include "support/recording_ports.h"
#include "support/temp_dir.h"
#include "support/when_modal_shows.h"

namespace karteo::testing {
namespace {

class ExportDialogTest : public ::testing::Test {
 protected:
  ExportDialogTest() {
    program.services.dialogs = &dialogs;
    program.ports.mainWindow = &mainWindow;
    program.ports.help = &help;
    UseCards({TestCard(1, "Haus", "house"), TestCard(2, "Baum", "tree")});
    // Reads the member at the moment of the click, so a test can change the choice while the
    // dialog is open. An empty value acts as a cancelled choice.
    dialog.chooseFile = [this] { return chosen; };
  }

  void UseCards(const std::vector<TestCard>& cards) {
    // Replaces the whole card file, so the settings path and the average size have to be set again
    // after it.
    program.state.cardFile = CardFileBuilder(cards).InMemory();
    program.state.cardFile.settingsPath = dir.File("kartei.ini");
    program.state.cardFile.averageCardSize = 400;
  }

  // Shows the dialog, runs the action inside and closes it.
  void WithDialog(const std::function<void()>& action) {
    // Scheduled before Show, which does not return until the dialog closes; the action runs inside
    // the dialog's event loop.
    WhenModalShows([this, action](QWidget*) {
      action();
      dialog.BitBtnClose->click();
    });
    dialog.Show();
  }

  // Clicks an export button; the renumbering dialog that comes first is closed at once.
  void ExportWith(QPushButton* button) {
    WhenModalShows([this](QWidget* modal) {
      renumberingCaption = modal->windowTitle();
      // Aborting only declines the renumbering; the export that asked for it continues.
      renumbering.BitBtnAbort->click();
    });
    button->click();
  }

  QString Status() const { return dialog.StatusBarExport->currentMessage(); }

  // Clicks an export button; true when the renumbering dialog came first (it is closed at
  // once).
  bool ExportAsksRenumbering(QPushButton* button) {
    bool asked = false;
    // If the click opens the renumbering dialog, this timer fires in that dialog's event loop,
    // finds it visible and closes it. If no dialog opens, it finds nothing visible and the answer
    // stays false.
    QTimer::singleShot(0, &renumbering, [this, &asked] {
      if (!renumbering.isVisible()) return;
      asked = true;
      renumbering.BitBtnAbort->click();
    });
    button->click();
    // Lets the timer fire when no dialog did so. It holds a reference to the local flag and must
    // not be left pending after the return.
    QCoreApplication::processEvents();
    return asked;
  }

  TempDir dir;
  RecordingDialogs dialogs;
  RecordingMainWindow mainWindow;
  RecordingHelp help;
  // Members are constructed in this order and destroyed in reverse: both dialogs refer to the
  // program, and the export dialog also refers to the renumbering one.
  Program program;
  TF_dlnumm renumbering{program};
  TF_dlexp dialog{program, renumbering};
  std::optional<std::string> chosen;
  QString renumberingCaption;
};

TEST_F(ExportDialogTest, EachSeparatorEditFollowsItsTwin) {
  WithDialog([this] {
    EXPECT_EQ(dialog.frontBack->character->text(), "¤");
    // The code is shown as a signed byte: ¤ is A4 hex, 164, and 164 - 256 = -92.
    EXPECT_EQ(dialog.frontBack->decimal->text(), "-92");
    EXPECT_EQ(dialog.cardSep->decimal->text(), "124");
    EXPECT_EQ(dialog.quote->decimal->text(), "166");
    // Leaves an old message in the status bar to show that editing a separator clears it.
    dialog.StatusBarExport->showMessage("alt");
    // Emptied first, so that the typed character is the only one in the edit.
    dialog.frontBack->character->clear();
    QTest::keyClicks(dialog.frontBack->character, "#");
    EXPECT_EQ(dialog.frontBack->decimal->text(), "35");
    EXPECT_TRUE(Status().isEmpty());
    // Both ways of writing the byte are accepted, unsigned 164 and signed -92, and lead to the
    // same character.
    for (const char* code : {"164", "-92"}) {
      dialog.cardSep->decimal->clear();
      QTest::keyClicks(dialog.cardSep->decimal, code);
      EXPECT_EQ(dialog.cardSep->character->text(), "¤") << code;
    }
  });
}

TEST_F(ExportDialogTest, TheExportButtonsWaitForAFileAndTxtIsAppended) {
  WithDialog([this] {
    EXPECT_FALSE(dialog.BitBtnNormal->isEnabled());
    EXPECT_FALSE(dialog.BitBtnZeile->isEnabled());
    EXPECT_TRUE(dialog.EditDatei->text().isEmpty());
    dialog.BitBtnDatei->click();
    EXPECT_FALSE(dialog.BitBtnNormal->isEnabled()) << "a cancelled choice changes nothing";
    // A different extension is kept and .txt is added after it; a name that already ends in .txt
    // stays as it is, as the later tests show.
    chosen = dir.File("liste.csv");
    dialog.BitBtnDatei->click();
    EXPECT_EQ(dialog.EditDatei->text().toStdString(), dir.File("liste.csv.txt"));
    EXPECT_TRUE(dialog.BitBtnNormal->isEnabled());
    EXPECT_TRUE(dialog.BitBtnZeile->isEnabled());
    EXPECT_TRUE(Status().startsWith("Laufwerk ")) << Status().toStdString();
    EXPECT_TRUE(Status().endsWith("Bytes frei, Datei: 1600 Bytes")) << Status().toStdString();
    EXPECT_EQ(dialog.windowTitle(), "Kartei Export nach Text / Tabelle");
  });
}

// Two cards between the sentinels at 400 bytes each: the file is estimated at 1600 bytes.
TEST_F(ExportDialogTest, TheCaptionWarnsWhenTheFreeSpaceIsBelowTheEstimate) {
  struct Space {
    std::optional<std::uint64_t> freeBytes;
    bool low;
    const char* status;
  };
  // One byte too few is low, exactly 1600 is enough, and an unknown amount counts as 0 bytes. The
  // last row, 2 to the power of 40, shows that large amounts are not cut to 32 bits.
  for (const Space& space : {Space{1599, true, "1599 Bytes frei, Datei: 1600 Bytes"},
                             Space{std::nullopt, true, "0 Bytes frei, Datei: 1600 Bytes"},
                             Space{1600, false, "1600 Bytes frei, Datei: 1600 Bytes"},
                             Space{std::uint64_t{1} << 40, false, "1099511627776 Bytes frei"}}) {
    std::vector<std::string> asked;
    // Set anew in each round, because it refers to that round's row and list.
    dialog.freeSpace = [&](const std::string& path) {
      asked.push_back(path);
      return space.freeBytes;
    };
    chosen = dir.File("karten");
    WithDialog([&] {
      // Checked before the choice: a warning from the round before must be gone when the dialog is
      // shown again.
      EXPECT_EQ(dialog.windowTitle(), "Kartei Export nach Text / Tabelle");
      dialog.BitBtnDatei->click();
      EXPECT_EQ(dialog.windowTitle(), space.low ? "Wenig Speicherplatz, bitte checken!"
                                                : "Kartei Export nach Text / Tabelle")
          << space.status;
      EXPECT_TRUE(Status().contains(space.status)) << Status().toStdString();
      // The warning only informs; the export stays possible with too little space.
      EXPECT_TRUE(dialog.BitBtnNormal->isEnabled()) << space.status;
    });
    // The space is asked for once, with the final path including the added .txt.
    EXPECT_EQ(asked, std::vector<std::string>{dir.File("karten.txt")}) << space.status;
  }
}

TEST_F(ExportDialogTest, TheTextExportOffersRenumberingAndWritesFormatA) {
  chosen = dir.File("karten.txt");
  WithDialog([this] {
    dialog.BitBtnDatei->click();
    ExportWith(dialog.BitBtnNormal);
    // The renumbering dialog was aborted, yet both cards are exported.
    EXPECT_EQ(Status(), "2 Karten exportiert");
    EXPECT_FALSE(dialog.BitBtnNormal->isEnabled());
    EXPECT_FALSE(dialog.BitBtnZeile->isEnabled());
  });
  EXPECT_EQ(renumberingCaption, "Vor Export Karten neu nummmerieren");
  EXPECT_EQ(TempDir::Read(dir.File("karten.txt")), "Haus\xA4\r\nhouse|\r\nBaum\xA4\r\ntree|\r\n");
}

TEST_F(ExportDialogTest, RenumberingIsOfferedOncePerCardFileUntilItsCardsChange) {
  chosen = dir.File("karten.txt");
  WithDialog([this] {
    dialog.BitBtnDatei->click();
    EXPECT_TRUE(ExportAsksRenumbering(dialog.BitBtnNormal));
    dialog.BitBtnDatei->click();
    // The offer counts for the card file and not for the kind of export, so the table export does
    // not repeat it.
    EXPECT_FALSE(ExportAsksRenumbering(dialog.BitBtnZeile));
    EXPECT_EQ(Status(), "2 Karten exportiert");
    dialog.BitBtnDatei->click();
    EXPECT_FALSE(ExportAsksRenumbering(dialog.BitBtnNormal));
    TTbo2& cards = program.state.cardFile.cards;
    // Record 1 is the leading sentinel and record 2 is "Haus", so record 3 is "Baum".
    cards.GoTo(3);
    cards.SetField("Answer", std::string("wood"));
    dialog.BitBtnDatei->click();
    EXPECT_TRUE(ExportAsksRenumbering(dialog.BitBtnNormal)) << "the cards changed";
    // Only the path changes here, the cards stay the same; that alone makes it a different card
    // file and brings the offer back.
    program.state.cardFile.cardTablePath = dir.File("andere.tbo");
    dialog.BitBtnDatei->click();
    EXPECT_TRUE(ExportAsksRenumbering(dialog.BitBtnNormal)) << "another card file";
  });
  // Every export went to the same name, and the file holds just the last one, with the changed
  // answer.
  EXPECT_EQ(TempDir::Read(dir.File("karten.txt")), "Haus\xA4\r\nhouse|\r\nBaum\xA4\r\nwood|\r\n");
}

TEST_F(ExportDialogTest, TheTableExportWritesFormatB) {
  UseCards({TestCard(1, "Haus", "er sagte\n\"ja\"")});
  chosen = dir.File("tabelle.txt");
  WithDialog([this] {
    dialog.BitBtnDatei->click();
    ExportWith(dialog.BitBtnZeile);
    EXPECT_EQ(Status(), "1 Karten exportiert");
  });
  // Compares only the start of the line, up to the answer; the remaining fields are left to the
  // tests of the export itself.
  EXPECT_TRUE(TempDir::Read(dir.File("tabelle.txt"))
                  .starts_with("000001\xA4"
                               "00\xA4Haus\xA4"
                               "er sagte\\n\xA6ja\xA6\xA4"));
}

TEST_F(ExportDialogTest, ASeparatorInACardStopsTheExportThere) {
  UseCards({TestCard(1, "a|b", "c")});
  chosen = dir.File("karten.txt");
  WithDialog([this] {
    dialog.BitBtnDatei->click();
    ExportWith(dialog.BitBtnNormal);
    // The count starts at 0, so this is the first card.
    EXPECT_EQ(Status(), "Illegales Trennzeichen | auf Karte Nr. 0");
  });
}

TEST_F(ExportDialogTest, AMissingSeparatorIsAskedFor) {
  chosen = dir.File("karten.txt");
  WithDialog([this] {
    dialog.BitBtnDatei->click();
    dialog.cardSep->character->clear();
    // Clicked directly, without a handler for the renumbering dialog: the missing separator has to
    // be noticed before that dialog would open.
    dialog.BitBtnNormal->click();
    EXPECT_EQ(Status(), "Eingabe fehlt");
    // Nothing was exported, so the button stays enabled and the user can fill in the separator and
    // try again.
    EXPECT_TRUE(dialog.BitBtnNormal->isEnabled());
    dialog.BitBtnHelp->click();
  });
  EXPECT_FALSE(FileExists(dir.File("karten.txt")));
  EXPECT_EQ(help.topics, std::vector<int>{20010});
}

TEST_F(ExportDialogTest, TheTabSeparatedExportWritesUtf8WithoutAskingToRenumber) {
  UseCards({TestCard(1,
                     "Stra\xDF"
                     "e",
                     "<b>street</b><br>road")});
  // The plain form drops the bold tags but keeps <br>, which still marks the line break within a
  // side. In both forms the Windows-1252 byte \xDF is written as the UTF-8 pair \xC3\x9F.
  const struct {
    bool plain;
    std::string bytes;
  } cases[] = {{false,
                "Stra\xC3\x9F"
                "e\t<b>street</b><br>road\r\n"},
               {true,
                "Stra\xC3\x9F"
                "e\tstreet<br>road\r\n"}};
  for (const auto& c : cases) {
    chosen = dir.File("liste.txt");
    WithDialog([&] {
      dialog.BitBtnDatei->click();
      dialog.CheckBoxOhneMarkup->setChecked(c.plain);
      // Nothing here would close a renumbering dialog, so the click has to finish the export
      // without one.
      dialog.BitBtnTabulator->click();
      EXPECT_EQ(Status(), "1 Karten exportiert");
      EXPECT_FALSE(dialog.BitBtnTabulator->isEnabled());
    });
    EXPECT_EQ(TempDir::Read(dir.File("liste.txt")), c.bytes) << c.plain;
  }
  EXPECT_TRUE(renumberingCaption.isEmpty());
}

}  // namespace
}  // namespace karteo::testing
