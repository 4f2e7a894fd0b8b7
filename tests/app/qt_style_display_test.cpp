// SPDX-License-Identifier: GPL-3.0-or-later
// On a real X server with a window manager: the keyboard focus shows on the start frame and
// in the dialogs, and disabled commands stay readable.
#include <QCursor>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <vector>

#include "app/dlquick.h"
#include "app/fr_begin.h"
#include "shell_fixture.h"
#include "support/screen_pixels.h"
#include "ui/qt_style.h"

namespace karteo::testing {
namespace {

using Names = std::vector<std::string>;

class StyleDisplayTest : public ShellTest {
 protected:
  StyleDisplayTest() {
    RegisterLearningWindow();
    CreateWindows();
    // The pointer far from every window: a hovered button would change by itself.
    QCursor::setPos(1270, 1010);
    main->setGeometry(10, 40, 800, 600);
    ShowMain();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(main));
    main->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(main));
    SettleScreen();
  }

  // Presses Tab in `window` and returns the control that has the focus then, after checking
  // that its pixels changed with it.
  QWidget* TabShowingFocus(QWidget* window) {
    const QImage before = OnScreen(window);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window,
                    Qt::Key_Tab);
    SettleScreen();
    QWidget* reached = QApplication::focusWidget();
    if (reached == nullptr) {
      ADD_FAILURE() << "Tab left no control with the focus";
      return nullptr;
    }
    const QRect area(reached->mapTo(window, QPoint(0, 0)), reached->size());
    EXPECT_TRUE(before.copy(area) != OnScreen(reached))
        << reached->objectName().toStdString() << " looks the same with the focus";
    return reached;
  }

  // The objectNames that Tab reaches one after another in the shown `window`.
  Names TabChain(QWidget* window, int presses) {
    Names chain;
    for (int press = 0; press < presses; ++press) {
      if (QWidget* reached = TabShowingFocus(window)) {
        chain.push_back(reached->objectName().toStdString());
      }
    }
    return chain;
  }

  void ShowDialog(QDialog* dialog) {
    dialog->setModal(false);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    SettleScreen();
  }
};

TEST_F(StyleDisplayTest, TabWalksTheStartButtonsAndRingsTheOneItReaches) {
  TFrameBegin* frame = main->findChild<TFrameBegin*>();
  ASSERT_NE(frame, nullptr);
  for (int press = 0; press < 20 && QApplication::focusWidget() != frame->BtQuick; ++press) {
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : main, Qt::Key_Tab);
  }
  ASSERT_EQ(QApplication::focusWidget(), frame->BtQuick);
  SettleScreen();
  EXPECT_EQ(TabChain(main, 3), (Names{"BtBeispiele", "BtBedienung", "BtTippen"}));
}

TEST_F(StyleDisplayTest, TabWalksTheNewCardFileDialogInReadingOrderAndShowsWhereItIs) {
  ShowDialog(&windows->NewCardFile());
  windows->NewCardFile().EditBoxName->setFocus();
  SettleScreen();
  EXPECT_EQ(TabChain(&windows->NewCardFile(), 8),
            (Names{"EditBoxVerzeichnis", "EditPicture", "EditMedia", "EditSound", "EditText",
                   "BitBtnOK", "BitBtnCancel", "BitBtnHelp"}));
  EXPECT_TRUE(windows->NewCardFile().BitBtnOK->isDefault());
}

TEST_F(StyleDisplayTest, TabWalksTheQuickSelectionFromTheListToItsButtons) {
  ShowDialog(&windows->QuickSelection());
  // The button row reads OK, Delete, Close, Help: from its last button Tab goes up to the list.
  windows->QuickSelection().BitBtnHelp->setFocus(Qt::TabFocusReason);
  SettleScreen();
  EXPECT_EQ(TabChain(&windows->QuickSelection(), 5),
            (Names{"StringGridQuick", "BitBtnOK", "BitBtnDelete", "BitBtnClose", "BitBtnHelp"}));
  EXPECT_TRUE(windows->QuickSelection().BitBtnOK->isDefault());
}

TEST_F(StyleDisplayTest, DisabledCommandsAreDrawnAtThreeToOneAtLeast) {
  const QPalette palette = QApplication::palette();
  for (const QPalette::ColorRole text :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    for (const QPalette::ColorRole background :
         {QPalette::Window, QPalette::Base, QPalette::Button}) {
      EXPECT_GE(ContrastRatio(palette.color(QPalette::Disabled, text),
                              palette.color(QPalette::Disabled, background)),
                3.0)
          << text << " on " << background;
    }
  }
  // Without a card file the card commands are disabled; their menu title as drawn.
  ASSERT_FALSE(main->MKarten->menuAction()->isEnabled());
  QMenuBar* bar = main->menuBar();
  const QImage title = OnScreen(bar, bar->actionGeometry(main->MKarten->menuAction()));
  EXPECT_GE(StrongestContrast(title, MostCommonColour(title)), 3.0);
}

}  // namespace
}  // namespace karteo::testing
