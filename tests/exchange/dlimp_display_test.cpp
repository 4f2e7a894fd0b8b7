// SPDX-License-Identifier: GPL-3.0-or-later
// On a real X server with a window manager: the import dialog shows every text whole, names
// every button and keeps the topic number hidden.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include "exchange/dlimp.h"
#include "program/program.h"
#include "support/readable_controls.h"
#include "support/screen_pixels.h"

namespace karteo::testing {
namespace {

TEST(ImportDialogOnScreen, EveryTextIsWholeAndTheSwapBoxIsDrawn) {
  Program program;
  TF_dlimp dialog(program);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  SettleScreen();
  EXPECT_EQ(CutTexts(&dialog), std::vector<std::string>{});
  EXPECT_EQ(UnnamedButtons(&dialog), std::vector<std::string>{});
  EXPECT_FALSE(dialog.EditThemaNr->isVisible());
  const QImage swapBox = OnScreen(dialog.CheckBoxTausch);
  EXPECT_GE(StrongestContrast(swapBox, MostCommonColour(swapBox)), 4.5);
}

}  // namespace
}  // namespace karteo::testing
