// SPDX-License-Identifier: GPL-3.0-or-later
// On a real X server with a window manager: the overview generator shows its standard symbols
// as the small cards they are, and its texts readably.
#include <QCursor>
#include <QLabel>
#include <QTest>

#include "generator_window_fixture.h"
#include "support/screen_pixels.h"

namespace karteo::testing {
namespace {

int PixelsOf(const QImage& image, QColor colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour ? 1 : 0;
  }
  return count;
}

TEST_F(GeneratorWindowTest, TheOverviewGeneratorShowsItsSymbolsAndItsTextsReadably) {
  QCursor::setPos(1270, 1010);
  Load(CardFileBuilder().AddCards(3));
  ShowOverviewMaps();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(overviewMaps.get()));
  SettleScreen();
  const QImage stack = OnScreen(overviewMaps->cards);
  ASSERT_EQ(stack.size(), QSize(24, 35));
  // The front card's paper, its red title line and the card edges.
  EXPECT_GT(PixelsOf(stack, QColor(0xff, 0xfd, 0xeb)), 100);
  EXPECT_GT(PixelsOf(stack, QColor(0xc8, 0x50, 0x50)), 8);
  EXPECT_GT(PixelsOf(stack, QColor(0x44, 0x44, 0x44)), 40);
  const QImage single = OnScreen(overviewMaps->card);
  EXPECT_GT(PixelsOf(single, QColor(0xff, 0xfd, 0xeb)), 60);
  const QImage button = OnScreen(overviewMaps->BitBtnVisualMap);
  EXPECT_GT(StrongestContrast(button, MostCommonColour(button)), 4.5);
}

}  // namespace
}  // namespace karteo::testing
