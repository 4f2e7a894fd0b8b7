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
#include "support/recording_dialogs.h"
#include "support/recording_ports.h"
#include "support/temp_dir.h"
#include "support/when_modal_shows.h"

namespace karteo {
namespace {

using testing::RecordingDialogs;
using testing::TempDir;

class GeneralOptionsDialogTest : public ::testing::Test {
 protected:
  GeneralOptionsDialogTest() {
    program.state.cardFile.settingsPath = directory.File("kartei.ini");
    program.state.programDirectory = directory.path().string() + "/";
    program.state.programSettingsPath = directory.File("karteo.ini");
    program.services.dialogs = &dialogs;
  }
  void Open() {
    dialog = std::make_unique<TF_dloption>(program);
    dialog->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
  }
  IniFile CardFileSettings() const { return IniFile(program.state.cardFile.settingsPath); }

  TempDir directory;
  Program program;
  RecordingDialogs dialogs;
  std::unique_ptr<TF_dloption> dialog;
};

TEST_F(GeneralOptionsDialogTest, ShowsTheStoredSettingsWithTheDialogsDefaults) {
  CardFileSettings().WriteInteger("Player", "Size", 30);
  CardFileSettings().WriteInteger("Show", "Stat", 0);
  CardFileSettings().WriteInteger("Keys", "Space", 1);
  Open();
  EXPECT_EQ(dialog->windowTitle(), "Allgemeine Einstellungen");
  EXPECT_EQ(dialog->ComboBoxZ->currentText(), "100");
  EXPECT_EQ(dialog->ComboBoxZ->count(), 16);
  EXPECT_FALSE(dialog->CheckBoxStat->isChecked());
  EXPECT_TRUE(dialog->CheckBoxInput->isChecked());
  EXPECT_EQ(dialog->ComboBoxLeertasten->currentText(), "3");
  EXPECT_FALSE(program.state.cardFile.options.showStatistics);
  EXPECT_TRUE(program.state.cardFile.options.showInput);
  // Every stored switch, with the dialog's default where none is stored, is the program's now.
  EXPECT_TRUE(program.state.cardFile.options.centredPictures);
  EXPECT_TRUE(program.state.cardFile.options.typingCursor);
  // The front sample shows the dialog's front page colour.
  EXPECT_EQ(dialog->RichEditFontVorne->palette().color(QPalette::Base), QColor(0xFC, 0xFC, 0x9C));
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
  EXPECT_EQ(CardFileSettings().ReadString("Show", "Align", "none"), "none");

  dialog->Show();
  dialog->CheckBoxAlign->click();
  dialog->ComboBoxLeertasten->setCurrentIndex(1);
  dialog->MaskEditDir->setText(QString::fromStdString(media));
  dialog->EditLogo->setText("  hinter.jpg ");
  QTest::mouseClick(dialog->BitBtnOK, Qt::LeftButton);
  EXPECT_FALSE(dialog->isVisible());
  const IniFile settings = CardFileSettings();
  EXPECT_EQ(settings.ReadString("Show", "Align", ""), "0");
  EXPECT_EQ(settings.ReadString("Show", "Input", ""), "1");
  EXPECT_EQ(settings.ReadString("Keys", "Space", ""), "1");
  EXPECT_EQ(settings.ReadString("Media", "Dir", ""), media);
  EXPECT_EQ(settings.ReadString("ColorV", "c", ""), "10288380");
  EXPECT_EQ(IniFile(program.state.programSettingsPath).ReadString("Bckgr", "pic", ""),
            "hinter.jpg");
  EXPECT_EQ(program.state.cardFile.options.mediaDirectory, media);
  EXPECT_EQ(program.state.cardFile.display.frontPage, 10288380u);
}

TEST_F(GeneralOptionsDialogTest, OkTellsTheWindowsShowingSidesAndCloseDoesNot) {
  int told = 0;
  program.displayDefaultsChanged.Add([&told] { ++told; });
  Open();
  QTest::mouseClick(dialog->BitBtnClose, Qt::LeftButton);
  EXPECT_EQ(told, 0);
  dialog->Show();
  QTest::mouseClick(dialog->BitBtnOK, Qt::LeftButton);
  EXPECT_EQ(told, 1);
}

TEST_F(GeneralOptionsDialogTest, AMediaDirectoryThatDoesNotExistIsToldAndNothingIsStored) {
  program.state.cardFile.directory = directory.path().string() + "/";
  Open();
  dialog->MaskEditDir->setText("/gibt/es/nicht/");
  dialog->CheckBoxAlign->click();
  QTest::mouseClick(dialog->BitBtnOK, Qt::LeftButton);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialogs.Messages(),
            std::vector<std::string>{"\nMedienverzeichnis nicht gefunden:\n/gibt/es/nicht/"});
  EXPECT_EQ(CardFileSettings().ReadString("Show", "Align", "none"), "none");
  EXPECT_EQ(program.state.cardFile.options.mediaDirectory, "");
}

TEST_F(GeneralOptionsDialogTest, AStoredFontThatIsNotInstalledIsShownInAnotherAndSaidSo) {
  CardFileSettings().WriteString("FontV", "Name", "Keine Solche Schrift");
  Open();
  EXPECT_TRUE(dialog->StatusBarOption->currentMessage().startsWith(
      "Schrift \"Keine Solche Schrift\" nicht installiert, ersetzt durch"));
}

TEST_F(GeneralOptionsDialogTest, TheTypingLineAsksAndExcludesTheOtherTwoLines) {
  CardFileSettings().WriteInteger("Show", "Tipp", 0);
  Open();
  ASSERT_FALSE(dialog->CheckBoxTipp->isChecked());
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
  dialog->CheckBoxAuswahl->click();
  EXPECT_FALSE(dialog->CheckBoxTipp->isChecked());
  EXPECT_TRUE(dialog->CheckBoxAuswahl->isChecked());
}

TEST_F(GeneralOptionsDialogTest, AFontChosenTakesEffectAtOnceButIsStoredOnlyWithOk) {
  Open();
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
  EXPECT_EQ(program.state.cardFile.display.frontFont.height, -27);
  EXPECT_EQ(dialog->RichEditFontVorne->font().family(), "DejaVu Serif");
  QTest::mouseClick(dialog->BitBtnClose, Qt::LeftButton);
  EXPECT_EQ(CardFileSettings().ReadString("FontV", "Name", "none"), "none");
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
  EXPECT_EQ(program.state.cardFile.display.backPage, 0x302010u);
  EXPECT_EQ(dialog->RichEditFontHinten->palette().color(QPalette::Base), QColor(0x10, 0x20, 0x30));
  testing::WhenModalShows([](QWidget* modal) {
    qobject_cast<QColorDialog*>(modal)->setCurrentColor(Qt::white);
    modal->close();  // cancelled: nothing changes
  });
  QTest::mouseClick(dialog->BitBtnZusatzV, Qt::LeftButton);
  EXPECT_EQ(program.state.cardFile.display.frontTextPage, DisplayDefaults{}.frontTextPage);
}

TEST_F(GeneralOptionsDialogTest, ChoosingAVideoSizeTellsTheZoomFactor) {
  Open();
  dialog->ComboBoxZ->setCurrentIndex(2);
  emit dialog->ComboBoxZ->activated(2);
  EXPECT_EQ(dialog->StatusBarOption->currentMessage(), "Zoomfaktor Video = 70 Prozent");
  EXPECT_EQ(program.state.cardFile.options.playerSizePercent, 70);
}

}  // namespace
}  // namespace karteo
