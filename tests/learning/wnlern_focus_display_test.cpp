// SPDX-License-Identifier: GPL-3.0-or-later
// On a real X server with a window manager: Tab reaches the learning window's buttons and
// shows where it is, and a display field's tooltip stands out from the yellow field.
#include <QCursor>
#include <QToolTip>

#include "learning_window_fixture.h"
#include "support/screen_pixels.h"

namespace karteo::testing {
namespace {

class FocusDisplayTest : public LearningWindowTest {
 protected:
  void OpenOnScreen() {
    // The pointer far from the window: a hovered button would change by itself.
    QCursor::setPos(1270, 1010);
    Open(Unworked(12));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    SettleScreen();
  }
};

TEST_F(FocusDisplayTest, TabMovesAlongTheButtonRowAndThePixelsShowWhere) {
  OpenOnScreen();
  QToolButton* turn = Find<QToolButton>("BtHand");
  QToolButton* known = Find<QToolButton>("BtWeissIch");
  known->setFocus(Qt::TabFocusReason);
  SettleScreen();
  const QImage turnUnfocused = OnScreen(turn);
  const QImage knownFocused = OnScreen(known);
  QTest::keyClick(known, Qt::Key_Backtab);
  SettleScreen();
  ASSERT_EQ(QApplication::focusWidget(), turn);
  EXPECT_TRUE(OnScreen(turn) != turnUnfocused);
  EXPECT_TRUE(OnScreen(known) != knownFocused);
  QTest::keyClick(turn, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), known);
}

TEST_F(FocusDisplayTest, TheTooltipOfAYellowFieldIsNotYellow) {
  OpenOnScreen();
  QLineEdit* field = Find<QLineEdit>("DisplayBeh");
  ASSERT_FALSE(field->toolTip().isEmpty());
  QToolTip::showText(field->mapToGlobal(field->rect().center()), field->toolTip(), field);
  SettleScreen();
  QWidget* tip = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->inherits("QTipLabel") && widget->isVisible()) tip = widget;
  }
  ASSERT_NE(tip, nullptr);
  const QColor background = MostCommonColour(OnScreen(tip));
  const QColor fieldColour = MostCommonColour(OnScreen(field));
  ASSERT_EQ(fieldColour, QColor(Qt::yellow));
  // Yellow has far less blue than red and green; a neutral or bluish tip does not.
  EXPECT_GE(background.blue(), std::min(background.red(), background.green()) - 16)
      << background.name().toStdString();
  EXPECT_GE(StrongestContrast(OnScreen(tip), background), 4.5);
  QToolTip::hideText();
}

}  // namespace
}  // namespace karteo::testing
