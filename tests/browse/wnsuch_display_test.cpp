// SPDX-License-Identifier: GPL-3.0-or-later
// On a real X server: the search window shows its whole captions and the status of a search.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

#include "browse/wnsuch.h"
#include "program/program.h"
#include "support/card_file_builder.h"
#include "support/readable_controls.h"
#include "support/screen_pixels.h"
#include "support/temp_dir.h"

namespace karteo::testing {
namespace {

TEST(SearchWindowDisplay, ShowsWhereTheCardWasFound) {
  TempDir directory;
  Program program;
  program.state.cardFile =
      CardFileBuilder({TestCard(1, "Garten", "Baum"), TestCard(2, "Das Haus", "Maus")}).InMemory();
  program.state.cardFile.settingsPath = directory.File("kartei.ini");
  TF_wnsuch window(program);
  window.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  SettleScreen();
  // Taken after the screen has settled, so that a late first paint cannot pass for the change the
  // search makes.
  const QImage before = OnScreen(window.StatusBarSuche);

  window.EditString1->setText("haus");
  QTest::mouseClick(window.BitBtnStart, Qt::LeftButton);
  SettleScreen();
  ASSERT_EQ(window.StatusBarSuche->currentMessage(), "gefunden in Zeile 2");
  const QImage after = OnScreen(window.StatusBarSuche);
  // currentMessage alone would not show that the text was painted, hence the comparison of the
  // status bar's pixels before and after.
  EXPECT_NE(before, after);
  // The most common colour serves as the background, and the strongest contrast against it shows
  // that readable text stands there.
  EXPECT_GE(StrongestContrast(after, MostCommonColour(after)), 4.5);
  EXPECT_EQ(CutTexts(&window), std::vector<std::string>{});
  EXPECT_EQ(UnnamedButtons(&window), std::vector<std::string>{});
}

}  // namespace
}  // namespace karteo::testing
