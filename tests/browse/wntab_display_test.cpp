// SPDX-License-Identifier: GPL-3.0-or-later
// On a real X server: the overview table draws the cards' text in its lines and leaves the
// lines after the last card empty.
#include <gtest/gtest.h>

#include <QTableWidget>

#include "browse/wntab.h"
#include "program/program.h"
#include "support/card_file_builder.h"
#include "support/readable_controls.h"
#include "support/recording_ports.h"
#include "support/screen_pixels.h"
#include "support/temp_dir.h"

namespace karteo::testing {
namespace {

TEST(OverviewTableDisplay, DrawsTheCardsAndLeavesTheLinesAfterTheLastOneEmpty) {
  TempDir directory;
  Program program;
  RecordingMainWindow mainWindow;
  program.ports.mainWindow = &mainWindow;
  program.state.cardFile =
      CardFileBuilder({TestCard(1, "Das <b>Haus</b>", "la maison"), TestCard(2, "Baum", "l'arbre"),
                       TestCard(3, "Sonne", "le soleil")})
          .InMemory();
  program.state.cardFile.settingsPath = directory.File("kartei.ini");
  TF_wntab window(program);
  window.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  SettleScreen();

  QTableWidget* grid = window.StringGridTab;
  const auto lineOnScreen = [&](int line) {
    const QRect cell = grid->visualRect(grid->model()->index(line, 2));
    return OnScreen(grid->viewport(), cell.adjusted(1, 1, -1, -1));
  };
  // The selected first line and the others show their front text in strong contrast.
  for (int line = 0; line < 3; ++line) {
    const QImage shown = lineOnScreen(line);
    EXPECT_GE(StrongestContrast(shown, MostCommonColour(shown)), 4.5) << "line " << line;
  }
  const QImage empty = lineOnScreen(4);
  EXPECT_LT(StrongestContrast(empty, MostCommonColour(empty)), 1.5);
  EXPECT_EQ(CutTexts(&window), std::vector<std::string>{});
  EXPECT_EQ(UnnamedButtons(&window), std::vector<std::string>{});
}

}  // namespace
}  // namespace karteo::testing
