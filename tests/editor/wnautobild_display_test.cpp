// SPDX-License-Identifier: GPL-3.0-or-later
// On a real X server with a window manager: the picture card generator's warning and its
// status line can be read.
#include <QCursor>
#include <QLabel>
#include <QStatusBar>
#include <QTest>

#include "generator_window_fixture.h"
#include "support/screen_pixels.h"

namespace karteo::testing {
namespace {

TEST_F(GeneratorWindowTest, ThePictureCardGeneratorShowsItsWarningAndStatusReadably) {
  QCursor::setPos(1270, 1010);
  CardFileBuilder builder;
  builder.Add(TestCard(1, "Tier? <img src=\"muster.bmp\">", "-"));
  Load(builder);
  pictureCards->ShowWithTemplate("000001");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(pictureCards.get()));
  pictureCards->chooseFiles = [&] { return std::vector<std::string>{dir.File("a.bmp")}; };
  pictureCards->BitBtnFiles->click();
  SettleScreen();
  QLabel* warning = nullptr;
  for (QLabel* label : pictureCards->findChildren<QLabel*>()) {
    if (label->text().startsWith("Bitte unbedingt")) warning = label;
  }
  ASSERT_NE(warning, nullptr);
  const QImage text = OnScreen(warning);
  EXPECT_GT(StrongestContrast(text, MostCommonColour(text)), 4.5);
  const QImage status = OnScreen(pictureCards->StatusPanel);
  EXPECT_GT(StrongestContrast(status, MostCommonColour(status)), 4.5);
  EXPECT_EQ(pictureCards->StatusPanel->currentMessage(), "1 Karten erstellt");
}

}  // namespace
}  // namespace karteo::testing
