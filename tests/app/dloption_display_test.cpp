// SPDX-License-Identifier: GPL-3.0-or-later
// On a real X server: the options dialog shows its samples in the stored page colours and
// every caption whole.
#include <gtest/gtest.h>

#include <QTextEdit>

#include "app/dloption.h"
#include "program/program.h"
#include "support/readable_controls.h"
#include "support/screen_pixels.h"
#include "support/temp_dir.h"

namespace karteo::testing {
namespace {

TEST(GeneralOptionsDisplay, TheSamplesShowTheStoredPageColours) {
  TempDir directory;
  Program program;
  program.state.cardFile.settingsPath = directory.File("kartei.ini");
  program.state.programSettingsPath = directory.File("karteo.ini");
  IniFile(program.state.cardFile.settingsPath).WriteInteger("ColorH", "c", 0x0000FF);  // red
  TF_dloption dialog(program);
  dialog.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  SettleScreen();
  EXPECT_EQ(MostCommonColour(OnScreen(dialog.RichEditFontVorne->viewport())),
            QColor(0xFC, 0xFC, 0x9C));
  EXPECT_EQ(MostCommonColour(OnScreen(dialog.RichEditFontHinten->viewport())), QColor(Qt::red));
  EXPECT_EQ(CutTexts(&dialog), std::vector<std::string>{});
  EXPECT_EQ(UnnamedButtons(&dialog), std::vector<std::string>{});
}

}  // namespace
}  // namespace karteo::testing
