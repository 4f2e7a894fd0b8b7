// SPDX-License-Identifier: GPL-3.0-or-later
// On a real X server with a window manager: the help window that a modal dialog opens with F1
// takes keys while the dialog is still open and stays above it.
#include <QDialog>
#include <QScopeGuard>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QWindow>

#include "app/dlneu.h"
#include "app/wnhelp.h"
#include "dialog_gallery.h"
#include "support/when_modal_shows.h"

namespace karteo::testing {
namespace {

TEST(HelpWindowBesideAModalDialogTest, TheHelpOpenedWithF1TakesKeysWhileTheDialogIsOpen) {
  DialogGallery gallery;
  gallery.home.Write("help/index.html", "<html><body><p>Inhalt</p></body></html>");
  gallery.home.Write("help/20048.html", "<html><body><p>Neue Kartei</p></body></html>");
  gallery.owner.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&gallery.owner));
  TF_wnhelp& help = gallery.help;
  bool contentsShown = false;
  bool helpAbove = false;
  WhenModalShows([&](QWidget* dialog) {
    // Whatever fails below, the dialog closes and the test goes on.
    const auto close = qScopeGuard([dialog] { static_cast<QDialog*>(dialog)->reject(); });
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    QTest::keyClick(dialog, Qt::Key_F1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    EXPECT_TRUE(help.TextBrowserHelp->source().toString().endsWith("20048.html"));
    helpAbove = help.windowHandle()->transientParent() == dialog->windowHandle();
    // Through the window system, as the learner's keys come: a window the dialog blocked
    // would never see them.
    help.BtContents->setFocus();
    QApplication::setActiveWindow(&help);
    QTest::keyClick(help.windowHandle(), Qt::Key_Space);
    QApplication::processEvents();
    contentsShown = help.TextBrowserHelp->source().toString().endsWith("index.html");
  });
  gallery.neu.exec();
  EXPECT_TRUE(helpAbove);
  EXPECT_TRUE(contentsShown);
}

}  // namespace
}  // namespace karteo::testing
