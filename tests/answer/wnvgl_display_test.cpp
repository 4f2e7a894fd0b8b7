// SPDX-License-Identifier: GPL-3.0-or-later
// On a real X server with a window manager: the comparison input's status line shows the
// check in colour, a green bar that grows with a right answer and yellow for wrong letters.
#include <QCursor>

#include "answer_window_fixture.h"
#include "support/screen_pixels.h"

namespace karteo::testing {
namespace {

// The number of pixels of nearly this colour.
int PixelsOf(const QImage& image, const QColor& colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = QColor::fromRgb(image.pixel(x, y));
      if (std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
              std::abs(pixel.blue() - colour.blue()) <
          40) {
        ++count;
      }
    }
  }
  return count;
}

TEST_F(AnswerWindowTest, TheStatusLineShowsAGreenBarThenYellow) {
  QCursor::setPos(1270, 1010);
  OpenWithAnswerWindows(HouseCards(6));
  OpenInput();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(vgl.get()));
  QLineEdit* status = InVgl<QLineEdit>("StatusBarVgl");

  Type("Ha");
  SettleScreen();
  const int shortBar = PixelsOf(OnScreen(status), QColor(0, 255, 0));
  Type("us");
  SettleScreen();
  const int longBar = PixelsOf(OnScreen(status), QColor(0, 255, 0));
  EXPECT_GT(shortBar, 0);
  EXPECT_GT(longBar, shortBar);

  Type(" Hans");
  SettleScreen();
  EXPECT_EQ(MostCommonColour(OnScreen(status)), QColor(Qt::yellow));
  EXPECT_EQ(PixelsOf(OnScreen(status), QColor(0, 255, 0)), 0);
}

}  // namespace
}  // namespace karteo::testing
