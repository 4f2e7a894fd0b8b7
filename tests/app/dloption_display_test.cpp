// SPDX-License-Identifier: GPL-3.0-or-later
// On a real X server: the options dialog shows its samples in the page colours the open card
// file uses and every caption whole.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>

#include "app/dloption.h"
#include "program/program.h"
#include "storage/card_file_settings.h"
#include "support/readable_controls.h"
#include "support/screen_pixels.h"
#include "support/temp_dir.h"

namespace karteo::testing {
namespace {

TEST(GeneralOptionsDisplay, TheSamplesShowThePageColoursInForce) {
  TempDir directory;
  Program program;
  program.state.cardFile.settingsPath = directory.File("kartei.ini");
  program.state.programSettingsPath = directory.File("karteo.ini");
  IniFile(program.state.cardFile.settingsPath).WriteInteger("ColorH", "c", 0x0000FF);  // red
  ApplyCardFileSettings(program.state.cardFile);
  TF_dloption dialog(program);
  dialog.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  SettleScreen();
  EXPECT_EQ(MostCommonColour(OnScreen(dialog.RichEditFontVorne->viewport())),
            QColor(0xA3, 0xFE, 0xB5));
  EXPECT_EQ(MostCommonColour(OnScreen(dialog.RichEditFontHinten->viewport())), QColor(Qt::red));
  EXPECT_EQ(CutTexts(&dialog), std::vector<std::string>{});
  EXPECT_EQ(UnnamedButtons(&dialog), std::vector<std::string>{});

  // The note on a media directory that is not there is read whole in the status line.
  dialog.PageControlOption->setCurrentIndex(2);
  dialog.MaskEditDir->setText("/media/cdrom/karteo/");
  emit dialog.MaskEditDir->editingFinished();
  SettleScreen();
  EXPECT_FALSE(dialog.StatusBarOption->currentMessage().isEmpty());
  EXPECT_EQ(CutTexts(&dialog), std::vector<std::string>{});
}

}  // namespace
}  // namespace karteo::testing
