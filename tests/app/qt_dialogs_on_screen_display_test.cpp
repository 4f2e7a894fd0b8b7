// SPDX-License-Identifier: GPL-3.0-or-later
// On a real X server with a window manager: every dialog and the help window open with their
// whole frame on the usable area of the screen and show every text whole, also when they
// would be larger than the screen or were left beyond its edge.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <string>

#include "dialog_gallery.h"
#include "support/readable_controls.h"

namespace karteo::testing {
namespace {

using Names = std::vector<std::string>;

class DialogsOnScreenTest : public ::testing::Test {
 protected:
  // Shows the window and waits until the window manager has framed it.
  static void ShowFramed(QWidget& window) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // A busy machine may keep the window manager from framing it for a while.
    constexpr int kFramingTimeoutMilliseconds = 30'000;
    // The window system is asked each time: the widget's own copy of its frame is renewed only
    // when the window moves, and a frame put on after the last move would never show there.
    ASSERT_TRUE(
        QTest::qWaitFor([&window] { return window.windowHandle()->frameMargins() != QMargins(); },
                        kFramingTimeoutMilliseconds))
        << "no frame around " << window.objectName().toStdString();
    QTest::qWait(50);
  }

  static void ExpectOnScreen(const QWidget& window) {
    const QRect frame = window.windowHandle()->frameGeometry();
    const QRect usable = window.screen()->availableGeometry();
    EXPECT_TRUE(usable.contains(frame))
        << window.objectName().toStdString() << ": frame " << frame.x() << "," << frame.y() << " "
        << frame.width() << "x" << frame.height() << " beyond " << usable.width() << "x"
        << usable.height();
  }

  DialogsOnScreenTest() {
    gallery.owner.setGeometry(40, 60, 700, 500);
    ShowFramed(gallery.owner);
  }

  DialogGallery gallery;
};

TEST_F(DialogsOnScreenTest, EveryDialogOpensWhollyOnScreenWithEveryTextWhole) {
  for (QWidget* dialog : gallery.Dialogs()) {
    SCOPED_TRACE(dialog->objectName().toStdString());
    ShowFramed(*dialog);
    ExpectOnScreen(*dialog);
    EXPECT_EQ(CutTexts(dialog), Names{});
    EXPECT_EQ(UnnamedButtons(dialog), Names{});
    dialog->hide();
  }
}

TEST_F(DialogsOnScreenTest, ADialogLargerThanTheScreenShrinksToIt) {
  const QSize screen = QApplication::primaryScreen()->availableGeometry().size();
  gallery.neu.resize(screen.width() + 300, screen.height() + 200);
  ShowFramed(gallery.neu);
  ExpectOnScreen(gallery.neu);
  EXPECT_EQ(CutTexts(&gallery.neu), Names{});
}

TEST_F(DialogsOnScreenTest, TheHelpWindowLeftBeyondTheScreenComesBack) {
  const QRect usable = QApplication::primaryScreen()->availableGeometry();
  gallery.help.move(usable.right() + 100, usable.bottom() + 100);
  ShowFramed(gallery.help);
  ExpectOnScreen(gallery.help);
}

}  // namespace
}  // namespace karteo::testing
