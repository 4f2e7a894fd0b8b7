// SPDX-License-Identifier: GPL-3.0-or-later
// On a real X server with a window manager: the chart is drawn in its colours inside the
// paint box and grows with the window.
#include <QPushButton>

#include "analysis/dlvert2.h"
#include "analysis_window_fixture.h"
#include "support/screen_pixels.h"
#include "support/when_modal_shows.h"

namespace karteo::testing {
namespace {

// Checks on the real screen that the progress chart draws its curves in their colours and fills a
// window that has been enlarged. The chart is calculated once, photographed, then resized and
// photographed again, all from a callback while the modal window is shown; the pictures are
// compared after it has closed.
class ProgressChartDisplay : public AnalysisWindowTest {};

// Counts exact matches only, so pixels blended at the edges of a line are left out.
int PixelsOf(const QImage& image, QColor colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour ? 1 : 0;
  }
  return count;
}

TEST_F(ProgressChartDisplay, TheCurvesAppearInTheirColoursAndFollowTheWindowSize) {
  CardFileBuilder builder;
  builder.AddMany(30, 1, [](TestCard card, int i) {
    // Three known answers about 30 days, 10 days and one day before the fixed clock of the
    // program. The offsets by card spread the first two in time, yet are small enough to keep each
    // history in ascending order.
    return card.Known(kNow - 30 * 86'400 + i * 3'600)
        .Known(kNow - 10 * 86'400 + i * 60)
        .Known(kNow - 86'400);
  });
  Load(builder);
  TF_dlvert2 chart(program);
  QImage before;
  QImage after;
  QSize grown;
  WhenModalShows([&](QWidget*) {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&chart));
    chart.BitBtnBerechnen->click();
    SettleScreen();
    before = OnScreen(chart.PaintBox1);
    chart.resize(chart.width() + 200, chart.height() + 100);
    SettleScreen();
    // The size is read after the screen has settled, when the layout has given the paint box its
    // new extent. The calculation is not started again, so the second picture shows that a resize
    // alone redraws the chart.
    grown = chart.PaintBox1->size();
    after = OnScreen(chart.PaintBox1);
    chart.BitBtnClose->click();
  });
  chart.Show();
  ASSERT_FALSE(before.isNull());
  for (const QColor colour : {QColor(128, 128, 128), QColor(0, 0, 255), QColor(0, 255, 0),
                              QColor(255, 0, 0), QColor(0, 0, 0)}) {
    EXPECT_GT(PixelsOf(before, colour), 20) << colour.name().toStdString();
  }
  EXPECT_EQ(after.size(), grown);
  // More grey than before shows that the drawing itself grew, not just the empty area around it.
  EXPECT_GT(PixelsOf(after, QColor(128, 128, 128)), PixelsOf(before, QColor(128, 128, 128)));
}

}  // namespace
}  // namespace karteo::testing
