// SPDX-License-Identifier: GPL-3.0-or-later
// On a real X server with a window manager: the link dialog stands on top of the editor at a
// stored corner over it, with its blue and red instructions readable, also while the learner works
// in the editor.
#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>

#include "editor/wnlink.h"
#include "editor_window_fixture.h"
#include "support/screen_pixels.h"

namespace karteo::testing {
namespace {

// Whether some pixel of the image is near the colour: the drawn letters of a label.
bool ShowsColour(const QImage& image, const QColor& colour) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = QColor::fromRgb(image.pixel(x, y));
      if (std::abs(pixel.red() - colour.red()) < 60 &&
          std::abs(pixel.green() - colour.green()) < 60 &&
          std::abs(pixel.blue() - colour.blue()) < 60) {
        return true;
      }
    }
  }
  return false;
}

TEST_F(EditorWindowTest, TheLinkDialogStandsOnTopOfTheEditorWithItsInstructions) {
  QCursor::setPos(1270, 1010);
  CardFileBuilder builder;
  builder.Add(TestCard(7, "Paris", "France"));
  builder.Add(TestCard(42, "Frankreich", "France"));
  Load(builder);
  IniFile(program.state.cardFile.settingsPath).WriteInteger("POS", "xE", 0);
  IniFile(program.state.cardFile.settingsPath).WriteInteger("POS", "yE", 0);
  // A corner the learner chose over the editor (the default one makes way for it).
  IniFile(program.state.cardFile.settingsPath).WriteInteger("POS", "xHL", 10);
  IniFile(program.state.cardFile.settingsPath).WriteInteger("POS", "yHL", 80);
  Open();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  QTextCursor cursor = window->RichEditKarteVorne->textCursor();
  cursor.select(QTextCursor::Document);
  window->RichEditKarteVorne->setTextCursor(cursor);
  window->MHyperlink->trigger();
  TF_wnlink& dialog = window->LinkDialog();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  SettleScreen();
  // The stored corner (10, 80) lies over the editor.
  EXPECT_LT(std::abs(dialog.frameGeometry().left() - 10), 4);
  EXPECT_LT(std::abs(dialog.frameGeometry().top() - 80), 4);
  EXPECT_TRUE(window->frameGeometry().intersects(dialog.frameGeometry()));

  // The learner goes on in the editor: the dialog stays in front.
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  window->ScrollBarEditor->setValue(3);
  SettleScreen();
  EXPECT_TRUE(ShowsColour(OnScreen(dialog.LabelSuchen), Qt::blue));
  EXPECT_TRUE(ShowsColour(OnScreen(dialog.LabelBestaetigen), Qt::red));
  const QImage ok = OnScreen(dialog.BitBtnLink);
  EXPECT_GT(StrongestContrast(ok, MostCommonColour(ok)), 3.0);
}

}  // namespace
}  // namespace karteo::testing
