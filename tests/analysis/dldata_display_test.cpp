// SPDX-License-Identifier: GPL-3.0-or-later
// On a real X server with a window manager: the per-card view shows the history in its grid
// and the retention time in its field, readable against their backgrounds.
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "analysis/dldata.h"
#include "analysis_window_fixture.h"
#include "support/screen_pixels.h"
#include "support/when_modal_shows.h"

namespace karteo::testing {
namespace {

constexpr std::uint32_t t0 = 1'600'000'000;

class CardStatisticsDisplay : public AnalysisWindowTest {};

TEST_F(CardStatisticsDisplay, TheHistoryAndTheRetentionAreDrawnReadably) {
  CardFileBuilder builder;
  builder.Add(TestCard(1, "Haus", "house", 0).Known(t0).Known(t0 + 60).Known(t0 + 360));
  builder.AddCards(9);
  Load(builder);
  IniFile settings(program.state.cardFile.settingsPath);
  settings.WriteInteger("POS", "xD", 0);
  settings.WriteInteger("POS", "yD", 0);
  TF_dldata view(program);
  QImage grid;
  QImage emptyRows;
  QImage retention;
  WhenModalShows([&](QWidget*) {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    SettleScreen();
    QTableWidget* table = view.TabelleData;
    const QRect filled = table->visualRect(table->model()->index(2, 2))
                             .united(table->visualRect(table->model()->index(0, 2)));
    grid = OnScreen(table->viewport(), filled);
    emptyRows = OnScreen(table->viewport(), table->visualRect(table->model()->index(5, 2)));
    retention = OnScreen(view.EditGewicht);
    view.BitBtnClose->click();
  });
  view.Show();
  ASSERT_FALSE(grid.isNull());
  const QColor gridBackground = MostCommonColour(grid);
  EXPECT_GE(StrongestContrast(grid, gridBackground), 4.5);
  // A row without history shows nothing but its background.
  EXPECT_LT(StrongestContrast(emptyRows, MostCommonColour(emptyRows)), 1.5);
  EXPECT_GE(StrongestContrast(retention, MostCommonColour(retention)), 4.5);
}

}  // namespace
}  // namespace karteo::testing
