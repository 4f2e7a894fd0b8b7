// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dloption.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>
#include <filesystem>

#include "platform/ini_file.h"
#include "program/program.h"
#include "storage/card_file_settings.h"
#include "support/recording_dialogs.h"
#include "support/recording_ports.h"
#include "support/temp_dir.h"
#include "support/when_modal_shows.h"
#include "ui/qt_conversions.h"

namespace karteo {
namespace {

using testing::RecordingDialogs;
using testing::TempDir;

// Tests the general options dialog against two settings files in a temporary directory, one for
// the card file and one for the program. A test writes its stored values first; Open then loads
// them into the program's state and shows the dialog on that state. Fonts, colours and the video
// size chosen in the dialog reach the state at once, while the files change only with OK. The
// tests therefore compare three places: the controls, the state in memory and the settings read
// back from disk.
class GeneralOptionsDialogTest : public ::testing::Test {
 protected:
  GeneralOptionsDialogTest() {
    program.state.cardFile.settingsPath = directory.File("kartei.ini");
    program.state.programDirectory = directory.path().string() + "/";
    program.state.programSettingsPath = directory.File("karteo.ini");
    program.services.dialogs = &dialogs;
  }
  // Opens the card file settings as the program's opening reads them, then the dialog.
  void Open() {
    // Must come before the dialog is made and shown, or the dialog would show the state's defaults
    // instead of the stored values.
    ApplyCardFileSettings(program.state.cardFile);
    dialog = std::make_unique<TF_dloption>(program);
    dialog->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
  }
  // Opens the file anew for each call, so a check sees what is on disk. The tests also write
  // through this temporary and count on the value having reached the file by the next call.
  IniFile CardFileSettings() const { return IniFile(program.state.cardFile.settingsPath); }

  TempDir directory;
  Program program;
  RecordingDialogs dialogs;
  // Declared last and so destroyed first, while the program and the recorder it works with still
  // exist.
  std::unique_ptr<TF_dloption> dialog;
};

TEST_F(GeneralOptionsDialogTest, ShowsWhatTheOpenCardFileUsesAndShowingChangesNothing) {
  CardFileSettings().WriteInteger("Player", "Size", 30);
  CardFileSettings().WriteInteger("Show", "Stat", 0);
  CardFileSettings().WriteInteger("Show", "Select", 1);
  CardFileSettings().WriteInteger("Keys", "Space", 1);
  Open();
  EXPECT_EQ(dialog->windowTitle(), "Allgemeine Einstellungen");
  // The stored size of 30 does not come through; the box is expected to stand at 100.
  EXPECT_EQ(dialog->ComboBoxZ->currentText(), "100");
  EXPECT_EQ(dialog->ComboBoxZ->count(), 16);
  EXPECT_FALSE(dialog->CheckBoxStat->isChecked());
  EXPECT_TRUE(dialog->CheckBoxAuswahl->isChecked());
  // Not stored: as the open card file uses it, off.
  EXPECT_FALSE(dialog->CheckBoxInput->isChecked());
  EXPECT_FALSE(dialog->CheckBoxTipp->isChecked());
  EXPECT_FALSE(dialog->CheckBoxAlign->isChecked());
  EXPECT_TRUE(dialog->CheckBoxCursor->isChecked());
  // The stored number is the position in the list, not the count of spaces: 1 selects the entry
  // "3".
  EXPECT_EQ(dialog->ComboBoxLeertasten->currentText(), "3");
  const CardFileOptions& held = program.state.cardFile.options;
  EXPECT_FALSE(held.showStatistics || held.showInput || held.showTyping || held.centredPictures);
  EXPECT_TRUE(held.showChoice);
  // The front sample shows the front page colour in force.
  EXPECT_EQ(dialog->RichEditFontVorne->palette().color(QPalette::Base),
            ToQColor(program.state.cardFile.display.frontPage));
  EXPECT_EQ(dialog->RichEditFontVorne->palette().color(QPalette::Base), QColor(0xA3, 0xFE, 0xB5));
}

// The learner who only looks and presses OK changes nothing the program does.
TEST_F(GeneralOptionsDialogTest, OkWithoutAChangeKeepsWhatIsInForce) {
  Open();
  // Copies, not references, because OK and the reload below may write to the same state.
  const DisplayDefaults display = program.state.cardFile.display;
  const CardFileOptions options = program.state.cardFile.options;
  QTest::mouseClick(dialog->BitBtnOK, Qt::LeftButton);
  EXPECT_FALSE(dialog->isVisible());
  // Reloads from the file, so the comparisons cover what OK stored and not only what was left in
  // memory.
  ApplyCardFileSettings(program.state.cardFile);
  EXPECT_EQ(program.state.cardFile.display.frontPage, display.frontPage);
  EXPECT_EQ(program.state.cardFile.display.backPage, display.backPage);
  EXPECT_EQ(program.state.cardFile.display.frontFont, display.frontFont);
  EXPECT_EQ(program.state.cardFile.options.showInput, options.showInput);
  EXPECT_EQ(program.state.cardFile.options.showTyping, options.showTyping);
  EXPECT_EQ(program.state.cardFile.options.showChoice, options.showChoice);
  EXPECT_EQ(program.state.cardFile.options.showStatistics, options.showStatistics);
  EXPECT_EQ(program.state.cardFile.options.centredPictures, options.centredPictures);
  // The file had no such entry before, so "0" shows that OK also writes settings nobody touched.
  EXPECT_EQ(CardFileSettings().ReadString("Show", "Stat", ""), "0");
}

TEST_F(GeneralOptionsDialogTest, OkStoresEverySettingAndCloseStoresNothing) {
  const std::string media = directory.File("medien") + "/";
  std::filesystem::create_directory(media);
  Open();
  dialog->CheckBoxAlign->click();
  dialog->ComboBoxLeertasten->setCurrentIndex(1);
  dialog->MaskEditDir->setText(QString::fromStdString(media));
  dialog->EditLogo->setText("  hinter.jpg ");
  QTest::mouseClick(dialog->BitBtnClose, Qt::LeftButton);
  EXPECT_FALSE(dialog->isVisible());
  // The default "none" tells a missing entry from any value the dialog could have stored.
  EXPECT_EQ(CardFileSettings().ReadString("Show", "Align", "none"), "none");

  dialog->Show();
  // The box was ticked before Close, so this click gives "1" only if Show has set the box back to
  // the state. Had the tick survived, the click would clear it.
  dialog->CheckBoxAlign->click();
  dialog->ComboBoxLeertasten->setCurrentIndex(1);
  dialog->MaskEditDir->setText(QString::fromStdString(media));
  dialog->EditLogo->setText("  hinter.jpg ");
  QTest::mouseClick(dialog->BitBtnOK, Qt::LeftButton);
  EXPECT_FALSE(dialog->isVisible());
  const IniFile settings = CardFileSettings();
  EXPECT_EQ(settings.ReadString("Show", "Align", ""), "1");
  EXPECT_EQ(settings.ReadString("Show", "Input", ""), "0");
  EXPECT_EQ(settings.ReadString("Keys", "Space", ""), "1");
  EXPECT_EQ(settings.ReadString("Media", "Dir", ""), media);
  // The colour is stored as one decimal number with red in the lowest byte: A3, FE, B5 becomes
  // 0xB5FEA3, which is 11927203.
  EXPECT_EQ(settings.ReadString("ColorV", "c", ""), "11927203");
  // The background picture belongs to the program and goes into its settings file, not into the
  // card file's. The blanks around the name are dropped.
  EXPECT_EQ(IniFile(program.state.programSettingsPath).ReadString("Bckgr", "pic", ""),
            "hinter.jpg");
  EXPECT_EQ(program.state.cardFile.options.mediaDirectory, media);
  EXPECT_TRUE(program.state.cardFile.options.centredPictures);
  // Position 1 in the list, stored as "1" above, is held in memory as the real count of 3.
  EXPECT_EQ(program.state.cardFile.options.revealSpaces, 3);
}

TEST_F(GeneralOptionsDialogTest, OkTellsTheWindowsShowingSidesAndCloseDoesNot) {
  int told = 0;
  program.displayDefaultsChanged.Add([&told] { ++told; });
  Open();
  QTest::mouseClick(dialog->BitBtnClose, Qt::LeftButton);
  EXPECT_EQ(told, 0);
  dialog->Show();
  QTest::mouseClick(dialog->BitBtnOK, Qt::LeftButton);
  // Exactly one call: the earlier Close added nothing, and OK tells the windows once however many
  // settings it stores.
  EXPECT_EQ(told, 1);
}

// A CD or a stick not inserted: the directory is noted as missing and stored all the same,
// and everything else is stored with it.
TEST_F(GeneralOptionsDialogTest, AMediaDirectoryThatIsNotThereIsNotedAndStored) {
  program.state.cardFile.directory = directory.path().string() + "/";
  Open();
  dialog->PageControlOption->setCurrentIndex(2);
  dialog->MaskEditDir->setFocus();
  dialog->MaskEditDir->setText("/gibt/es/nicht/");
  // setText does not emit editingFinished; leaving the field with Tab does, and that brings up the
  // note.
  QTest::keyClick(dialog->MaskEditDir, Qt::Key_Tab);
  EXPECT_EQ(dialog->StatusBarOption->currentMessage(),
            "Medienverzeichnis zurzeit nicht vorhanden, wird trotzdem gespeichert");
  dialog->CheckBoxAlign->click();
  QTest::mouseClick(dialog->BitBtnOK, Qt::LeftButton);
  EXPECT_FALSE(dialog->isVisible());
  // The missing directory is reported in the status line alone, so no dialog may have appeared.
  EXPECT_TRUE(dialogs.events.empty());
  EXPECT_EQ(CardFileSettings().ReadString("Media", "Dir", ""), "/gibt/es/nicht/");
  EXPECT_EQ(CardFileSettings().ReadString("Show", "Align", ""), "1");
  EXPECT_EQ(program.state.cardFile.options.mediaDirectory, "/gibt/es/nicht/");
}

TEST_F(GeneralOptionsDialogTest, AStoredFontThatIsNotInstalledIsShownInAnotherAndSaidSo) {
  CardFileSettings().WriteString("FontV", "Name", "Keine Solche Schrift");
  Open();
  // Only the beginning is compared, because the name of the replacement depends on the fonts
  // installed.
  EXPECT_TRUE(dialog->StatusBarOption->currentMessage().startsWith(
      "Schrift \"Keine Solche Schrift\" nicht installiert, ersetzt durch"));
}

TEST_F(GeneralOptionsDialogTest, TheTypingLineAsksAndExcludesTheOtherTwoLines) {
  CardFileSettings().WriteInteger("Show", "Input", 1);
  CardFileSettings().WriteInteger("Show", "Select", 1);
  Open();
  ASSERT_FALSE(dialog->CheckBoxTipp->isChecked());
  // Queued before the click, since the question is asked during it. A refusal must leave the box
  // unticked and the other two lines as they were.
  dialogs.Answer(false);
  dialog->CheckBoxTipp->click();
  EXPECT_FALSE(dialog->CheckBoxTipp->isChecked());
  EXPECT_TRUE(dialog->CheckBoxInput->isChecked());
  ASSERT_EQ(dialogs.Texts(testing::DialogEvent::Kind::YesNo).size(), 1u);
  EXPECT_EQ(dialogs.Texts(testing::DialogEvent::Kind::YesNo)[0],
            "\nVorsicht! Tipptrainingsfenster\ndarf nur für Tipptraining\naktiviert "
            "werden!\nJetzt aktivieren?");

  dialogs.Answer(true);
  dialog->CheckBoxTipp->click();
  EXPECT_TRUE(dialog->CheckBoxTipp->isChecked());
  EXPECT_FALSE(dialog->CheckBoxInput->isChecked());
  EXPECT_FALSE(dialog->CheckBoxAuswahl->isChecked());
  // The exclusion works in both directions: ticking the choice line clears the typing line.
  dialog->CheckBoxAuswahl->click();
  EXPECT_FALSE(dialog->CheckBoxTipp->isChecked());
  EXPECT_TRUE(dialog->CheckBoxAuswahl->isChecked());
}

TEST_F(GeneralOptionsDialogTest, AFontChosenTakesEffectAtOnceButIsStoredOnlyWithOk) {
  Open();
  // Set up before the click that opens the font dialog, as that click does not return until the
  // dialog closes. A failed ASSERT inside leaves only this lambda, not the test.
  testing::WhenModalShows([](QWidget* modal) {
    auto* fonts = qobject_cast<QFontDialog*>(modal);
    ASSERT_NE(fonts, nullptr);
    QFont font("DejaVu Serif");
    font.setPointSize(20);
    fonts->setCurrentFont(font);
    fonts->accept();
  });
  QTest::mouseClick(dialog->BitBtnFontVorne, Qt::LeftButton);
  EXPECT_EQ(program.state.cardFile.display.frontFont.name, "DejaVu Serif");
  EXPECT_EQ(program.state.cardFile.display.frontFont.size, 20);
  // 20 points at 96 dots per inch are 26.67 pixels, rounded to 27 and held as a negative number.
  EXPECT_EQ(program.state.cardFile.display.frontFont.height, -27);
  EXPECT_EQ(dialog->RichEditFontVorne->font().family(), "DejaVu Serif");
  QTest::mouseClick(dialog->BitBtnClose, Qt::LeftButton);
  EXPECT_EQ(CardFileSettings().ReadString("FontV", "Name", "none"), "none");
  // Close withholds the font from the file but does not take it back from the state.
  EXPECT_EQ(program.state.cardFile.display.frontFont.name, "DejaVu Serif");
}

TEST_F(GeneralOptionsDialogTest, AColourChosenGoesToTheHolderAndTheSampleAtOnce) {
  Open();
  testing::WhenModalShows([](QWidget* modal) {
    auto* colours = qobject_cast<QColorDialog*>(modal);
    ASSERT_NE(colours, nullptr);
    colours->setCurrentColor(QColor(0x10, 0x20, 0x30));
    colours->accept();
  });
  QTest::mouseClick(dialog->BitBtnColorHinten1, Qt::LeftButton);
  // Red sits in the lowest byte, so the colour 10, 20, 30 reads 0x302010 as a number.
  EXPECT_EQ(program.state.cardFile.display.backPage, 0x302010u);
  EXPECT_EQ(dialog->RichEditFontHinten->palette().color(QPalette::Base), QColor(0x10, 0x20, 0x30));
  testing::WhenModalShows([](QWidget* modal) {
    // White is selected but never accepted, so the value compared below must still be the default.
    qobject_cast<QColorDialog*>(modal)->setCurrentColor(Qt::white);
    modal->close();  // cancelled: nothing changes
  });
  QTest::mouseClick(dialog->BitBtnZusatzV, Qt::LeftButton);
  EXPECT_EQ(program.state.cardFile.display.frontTextPage, DisplayDefaults{}.frontTextPage);
}

TEST_F(GeneralOptionsDialogTest, ChoosingAVideoSizeTellsTheZoomFactor) {
  Open();
  dialog->ComboBoxZ->setCurrentIndex(2);
  // setCurrentIndex does not emit activated, which Qt sends only for a choice by the user, so the
  // test emits it itself.
  emit dialog->ComboBoxZ->activated(2);
  EXPECT_EQ(dialog->StatusBarOption->currentMessage(), "Zoomfaktor Video = 70 Prozent");
  // Holds without OK having been pressed: entry 2 of the list is 70 percent and takes effect on
  // selection.
  EXPECT_EQ(program.state.cardFile.options.playerSizePercent, 70);
}

}  // namespace
}  // namespace karteo
