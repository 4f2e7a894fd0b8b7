// SPDX-License-Identifier: GPL-3.0-or-later
// On a real X server with a window manager: a wrong choice shows a red button row and a
// yellow status line.
#include <QCursor>

#include "answer_window_fixture.h"
#include "support/screen_pixels.h"

namespace karteo::testing {
namespace {

TEST_F(AnswerWindowTest, AWrongChoiceTurnsTheButtonRowRed) {
  QCursor::setPos(1270, 1010);
  Load(ChoiceCards(6, "B"));
  Setting("SEL", "i", "1");
  BuildWindows();
  ShowWindow();
  Click("SpeedButtonWahl");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(wahl.get()));
  SettleScreen();
  QWidget* panel = InWahl<QWidget>("PanelLerneIch");
  QLineEdit* status = InWahl<QLineEdit>("StatusBarSelect");
  EXPECT_NE(MostCommonColour(OnScreen(panel)), QColor(Qt::red));

  InWahl<QToolButton>("SpeedButtonC")->click();
  SettleScreen();
  EXPECT_EQ(MostCommonColour(OnScreen(panel)), QColor(Qt::red));
  EXPECT_EQ(MostCommonColour(OnScreen(status)), QColor(Qt::yellow));
  EXPECT_GE(StrongestContrast(OnScreen(status), QColor(Qt::yellow)), 4.5);
}

}  // namespace
}  // namespace karteo::testing
