// SPDX-License-Identifier: GPL-3.0-or-later
// On a real X server with a window manager: the import dialog with its part for other
// programs' files fits on the screen, shows every text whole and draws the report readably.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "exchange/dlimp.h"
#include "exchange/fr_foreign_import.h"
#include "program/program.h"
#include "support/readable_controls.h"
#include "support/screen_pixels.h"

namespace karteo::testing {
namespace {

TEST(ForeignImportOnScreen, FitsOnTheScreenWithEveryTextWhole) {
  Program program;
  TF_dlimp dialog(program);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  SettleScreen();
  const TFrameForeignImport& part = *dialog.FrameAndere;
  EXPECT_TRUE(part.isVisible());
  EXPECT_EQ(CutTexts(&part), std::vector<std::string>{});
  EXPECT_EQ(UnnamedButtons(&part), std::vector<std::string>{});
  // The whole dialog, frame included, lies within the screen's free area.
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(screen.contains(dialog.frameGeometry())) << dialog.frameGeometry().height();
  // The part sits above the help and close buttons, which serve the whole dialog.
  EXPECT_LT(part.geometry().bottom(), dialog.BitBtnClose->mapTo(&dialog, QPoint(0, 0)).y());
  // The report shows several lines, drawn in a readable contrast once it has text.
  part.MemoBericht->setPlainText("5 Karten importiert\n2 Mediendateien kopiert");
  SettleScreen();
  EXPECT_GE(part.MemoBericht->height(), 4 * part.MemoBericht->fontMetrics().lineSpacing());
  const QImage report = OnScreen(part.MemoBericht->viewport());
  EXPECT_GE(StrongestContrast(report, MostCommonColour(report)), 4.5);
}

}  // namespace
}  // namespace karteo::testing
