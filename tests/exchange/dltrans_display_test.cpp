// SPDX-License-Identifier: GPL-3.0-or-later
// On a real X server with a window manager: the transfer dialog shows every text whole and
// names every button.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "exchange/dltrans.h"
#include "exchange/qt_separator_pair.h"
#include "program/program.h"
#include "support/readable_controls.h"
#include "support/screen_pixels.h"

namespace karteo::testing {
namespace {

TEST(TransferDialogOnScreen, EveryTextIsWholeAndTheSeparatorIsDrawn) {
  Program program;
  TF_dltrans dialog(program);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  SettleScreen();
  EXPECT_EQ(CutTexts(&dialog), std::vector<std::string>{});
  EXPECT_EQ(UnnamedButtons(&dialog), std::vector<std::string>{});
  QLineEdit* edit = dialog.frontBack->character;
  const QImage inside = OnScreen(edit, edit->rect().adjusted(4, 4, -4, -4));
  EXPECT_GE(StrongestContrast(inside, MostCommonColour(inside)), 3.0);
}

}  // namespace
}  // namespace karteo::testing
