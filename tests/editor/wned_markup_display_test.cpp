// SPDX-License-Identifier: GPL-3.0-or-later
// On a real X server with a window manager: the panel "Hypertext" stands above the editor's
// pages with readable captions, and its tools that write at the caret look disabled on a page
// that is not a side, while the media button keeps its look.
#include <QGroupBox>

#include "editor_window_fixture.h"
#include "support/screen_pixels.h"

namespace karteo::testing {
namespace {

class MarkupDisplayTest : public EditorWindowTest {
 protected:
  void OpenOnScreen() {
    CardFileBuilder builder;
    builder.Add(TestCard(1, "ein Haus", "hinten"));
    Load(builder);
    EditorWindowTest::OpenOnScreen();
  }
};

TEST_F(MarkupDisplayTest, ThePanelStandsAboveThePagesWithReadableCaptions) {
  OpenOnScreen();
  const QGroupBox* panel = Find<QGroupBox>("PanelHypertext");
  ASSERT_TRUE(panel->isVisible());
  EXPECT_LT(panel->mapTo(window.get(), QPoint(0, panel->height())).y(),
            window->PageControlEdit->mapTo(window.get(), QPoint(0, 0)).y());
  for (const char* name : {"HtmlBold", "BtGrafikAnlage", "HtmlErsatzKleiner", "HtmlThema"}) {
    const QImage button = OnScreen(Find(name));
    EXPECT_GT(StrongestContrast(button, MostCommonColour(button)), 3.0) << name;
  }
}

TEST_F(MarkupDisplayTest, OffTheSidesTheWritingToolsLookDisabledAndTheMediaButtonDoesNot) {
  OpenOnScreen();
  const QImage boldOnSide = OnScreen(Find("HtmlBold"));
  const QImage mediaOnSide = OnScreen(Find("HtmlMedia"));
  window->PageControlEdit->setCurrentIndex(TF_wned::kHtmlPageV);
  SettleScreen();
  EXPECT_NE(OnScreen(Find("HtmlBold")), boldOnSide);
  EXPECT_EQ(OnScreen(Find("HtmlMedia")), mediaOnSide);
}

}  // namespace
}  // namespace karteo::testing
