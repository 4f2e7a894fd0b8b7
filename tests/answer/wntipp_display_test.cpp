// SPDX-License-Identifier: GPL-3.0-or-later
// On a real X server with a window manager: a typing error shows its message on lime, and the
// learning window marks the next character to type.
#include <QCursor>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "answer_window_fixture.h"
#include "support/screen_pixels.h"

namespace karteo::testing {
namespace {

TEST_F(AnswerWindowTest, ATypingErrorShowsOnLime) {
  QCursor::setPos(1270, 1010);
  CardFileBuilder builder;
  builder.AddMany(4, 1, [](TestCard card, int) { return card.Sides("Hallo Welt", "Gruß"); });
  Load(builder);
  Setting("Show", "Tipp", "1");
  BuildWindows();
  ShowWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(tipp.get()));
  QLineEdit* comment = In<QLineEdit>(*tipp, "EditKommentar");
  SettleScreen();
  EXPECT_NE(MostCommonColour(OnScreen(comment)), QColor(0, 255, 0));

  QTest::keyClicks(In<QPlainTextEdit>(*tipp, "RichEditTipp"), "Hax");
  SettleScreen();
  EXPECT_EQ(MostCommonColour(OnScreen(comment)), QColor(0, 255, 0));
  EXPECT_GE(StrongestContrast(OnScreen(comment), QColor(0, 255, 0)), 4.5);
}

}  // namespace
}  // namespace karteo::testing
