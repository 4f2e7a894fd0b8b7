// SPDX-License-Identifier: GPL-3.0-or-later
// On a real X server with a window manager: the renumbering dialog shows its yellow
// explanation readably, every text whole and every button named.
#include <gtest/gtest.h>

#include <QTest>
#include <QTextEdit>

#include "exchange/dlnumm.h"
#include "program/program.h"
#include "support/readable_controls.h"
#include "support/screen_pixels.h"

namespace karteo::testing {
namespace {

TEST(RenumberingDialogOnScreen, TheExplanationIsReadableAndEveryTextWhole) {
  Program program;
  TF_dlnumm dialog(program);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  SettleScreen();
  const QImage explanation = OnScreen(dialog.RichEdit1->viewport());
  const QColor page = MostCommonColour(explanation);
  EXPECT_GT(page.red(), 200);
  EXPECT_GT(page.green(), 200);
  EXPECT_LT(page.blue(), 120);
  EXPECT_GE(StrongestContrast(explanation, page), 7.0);
  EXPECT_EQ(CutTexts(&dialog), std::vector<std::string>{});
  EXPECT_EQ(UnnamedButtons(&dialog), std::vector<std::string>{});
}

}  // namespace
}  // namespace karteo::testing
