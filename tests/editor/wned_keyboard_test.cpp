// SPDX-License-Identifier: GPL-3.0-or-later
// The editor without a pointer: Tab leaves a side for the next control while a command of the
// hypertext menu types a tab into it, and the links of its hypertext pages are reached by Tab and
// followed by Enter.
#include <QAccessible>
#include <QTabBar>

#include "editor_window_fixture.h"
#include "hypertext/fr_html.h"
#include "support/accessibility_tree.h"

namespace karteo::testing {
namespace {

TEST_F(EditorWindowTest, TabLeavesTheSideAndTheHypertextMenuTypesATab) {
  Load(2);
  Open();
  window->RichEditKarteVorne->setFocus();
  window->RichEditKarteVorne->setPlainText("a");
  window->RichEditKarteVorne->moveCursor(QTextCursor::End);
  Item("MHtmlTab")->trigger();
  EXPECT_EQ(window->RichEditKarteVorne->toPlainText(), "a\t");
  EXPECT_TRUE(window->RichEditKarteVorne->hasFocus());
  Press(QKeyCombination(Qt::Key_Tab));
  EXPECT_EQ(window->RichEditKarteVorne->toPlainText(), "a\t");
  EXPECT_FALSE(window->RichEditKarteVorne->hasFocus());
  EXPECT_EQ(window->PageControlEdit->currentIndex(), TF_wned::kFrontPage);
}

TEST_F(EditorWindowTest, TheHypertextPageReadsItsLinksAndEnterFollowsTheOneInTheRing) {
  CardFileBuilder builder;
  builder.Add(TestCard(1,
                       "<b>Start</b><br><a href=\"000002\">zur zweiten</a> und "
                       "<a href=\"000003\">zur dritten</a>",
                       "B"));
  builder.Add(TestCard(2, "zwei", "B")).Add(TestCard(3, "drei Seiten", "B"));
  Load(builder);
  Open();
  Press(QKeyCombination(Qt::CTRL, Qt::Key_Home));
  window->PageControlEdit->setCurrentIndex(TF_wned::kHtmlPageV);
  TFrameHtml& frame = *window->TFrameHtmlV;
  QWidget* box = frame.PaintBox();
  box->grab();  // lays the side out
  ASSERT_EQ(frame.FollowableLinks().size(), 2u);

  // Read as a text with two links named by their text and described by their target.
  QAccessibleInterface* page = QAccessible::queryAccessibleInterface(box);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->role(), QAccessible::Document);
  EXPECT_EQ(page->text(QAccessible::Name), "HTML Vorderseite");
  QAccessibleTextInterface* text = page->textInterface();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(0, text->characterCount()), "Start\nzur zweiten und zur dritten");
  const auto links = WithRole(page, QAccessible::Link);
  ASSERT_EQ(links.size(), 2u);
  EXPECT_EQ(links[1]->text(QAccessible::Name), "zur dritten");
  EXPECT_EQ(links[1]->text(QAccessible::Description), "Karte 000003: drei Seiten");

  // Tab from the page's tab bar reaches the first link, Tab again the second.
  window->PageControlEdit->tabBar()->setFocus();
  ASSERT_TRUE(box->focusPolicy() & Qt::TabFocus);
  for (int press = 0; press < 10 && !box->hasFocus(); ++press) {
    Press(QKeyCombination(Qt::Key_Tab));
  }
  ASSERT_TRUE(box->hasFocus());
  EXPECT_EQ(frame.FocusedLink(), frame.FollowableLinks()[0]);
  Press(QKeyCombination(Qt::Key_Tab));
  EXPECT_EQ(frame.FocusedLink(), frame.FollowableLinks()[1]);
  EXPECT_TRUE(links[1]->state().focused);
  Press(QKeyCombination(Qt::Key_Return));
  EXPECT_EQ(Shown("EditID"), "000003");
  EXPECT_EQ(window->PageControlEdit->currentIndex(), TF_wned::kHtmlPageV);

  // The press action does what Enter does.
  Find("CardGoLastLink")->click();
  ASSERT_EQ(Shown("EditID"), "000001");
  box->grab();
  const auto again = WithRole(QAccessible::queryAccessibleInterface(box), QAccessible::Link);
  ASSERT_EQ(again.size(), 2u);
  again[0]->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(Shown("EditID"), "000002");
}

TEST_F(EditorWindowTest, TabPastTheLastLinkLeavesThePage) {
  CardFileBuilder builder;
  builder.Add(TestCard(1, "<a href=\"000002\">eins</a><br>", "B"));
  builder.Add(TestCard(2, "zwei", "B"));
  Load(builder);
  Open();
  Press(QKeyCombination(Qt::CTRL, Qt::Key_Home));
  window->PageControlEdit->setCurrentIndex(TF_wned::kHtmlPageV);
  QWidget* box = window->TFrameHtmlV->PaintBox();
  box->grab();
  box->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(box->hasFocus());
  Press(QKeyCombination(Qt::Key_Tab));
  EXPECT_FALSE(box->hasFocus());
  EXPECT_EQ(Shown("EditID"), "000001");
}

}  // namespace
}  // namespace karteo::testing
