// SPDX-License-Identifier: GPL-3.0-or-later
// On a real X server with a window manager: the side edits show the card file's page colours
// and the typed text stands out from them; the status line turns yellow after a card
// operation; the hypertext page draws the front side.

#include "editor_window_fixture.h"
#include "hypertext/fr_html.h"
#include "support/screen_pixels.h"

namespace karteo::testing {
namespace {

class EditorDisplayTest : public EditorWindowTest {
 protected:
  void OpenOnScreen() {
    CardFileBuilder builder;
    builder.Add(TestCard(1, "<b>Hund</b><br>dog", "Katze"));
    Load(builder);
    program.state.cardFile.display.frontPage = 0x00FFCC00;  // BGR: a bright blue-green
    EditorWindowTest::OpenOnScreen();
  }
};

TEST_F(EditorDisplayTest, TheFrontEditShowsThePageColourAndTheTextOnIt) {
  OpenOnScreen();
  const QImage front = OnScreen(window->RichEditKarteVorne->viewport());
  const QColor page = MostCommonColour(front);
  EXPECT_EQ(page, QColor(0x00, 0xCC, 0xFF));
  EXPECT_GT(StrongestContrast(front, page), 3.0);
}

TEST_F(EditorDisplayTest, TheStatusLineTurnsYellowAfterACardOperation) {
  OpenOnScreen();
  const QColor before = MostCommonColour(OnScreen(window->StatusBarEdit));
  Find("CardLeer")->click();
  SettleScreen();
  const QImage status = OnScreen(window->StatusBarEdit);
  EXPECT_EQ(MostCommonColour(status), QColor(255, 255, 0));
  EXPECT_NE(before, QColor(255, 255, 0));
  EXPECT_GT(StrongestContrast(status, QColor(255, 255, 0)), 3.0);
}

TEST_F(EditorDisplayTest, TheHypertextPageDrawsTheFrontSide) {
  OpenOnScreen();
  window->PageControlEdit->setCurrentIndex(TF_wned::kHtmlPageV);
  SettleScreen();
  const QImage drawn = OnScreen(window->TFrameHtmlV->viewport());
  const QColor page = MostCommonColour(drawn);
  EXPECT_EQ(page, QColor(0x00, 0xCC, 0xFF));
  EXPECT_GT(StrongestContrast(drawn, page), 3.0);
}

}  // namespace
}  // namespace karteo::testing
