// SPDX-License-Identifier: GPL-3.0-or-later
// On a real X server with a window manager: the export dialog shows every text whole, names
// every button and draws the separator characters in their edits.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "exchange/dlexp.h"
#include "exchange/dlnumm.h"
#include "exchange/qt_separator_pair.h"
#include "program/program.h"
#include "support/readable_controls.h"
#include "support/screen_pixels.h"

namespace karteo::testing {
namespace {

TEST(ExportDialogOnScreen, EveryTextIsWholeAndTheSeparatorsAreDrawn) {
  Program program;
  TF_dlnumm renumbering(program);
  TF_dlexp dialog(program, renumbering);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  SettleScreen();
  EXPECT_EQ(CutTexts(&dialog), std::vector<std::string>{});
  EXPECT_EQ(UnnamedButtons(&dialog), std::vector<std::string>{});
  // The inside of an edit shows little but its text: a thin glyph such as the vertical bar
  // stands out clearly, an empty edit does not.
  const auto contrastInside = [](QLineEdit* edit) {
    const QImage pixels = OnScreen(edit, edit->rect().adjusted(4, 4, -4, -4));
    return StrongestContrast(pixels, MostCommonColour(pixels));
  };
  for (QLineEdit* edit : {dialog.frontBack->character, dialog.cardSep->character,
                          dialog.quote->character, dialog.frontBack->decimal}) {
    EXPECT_GE(contrastInside(edit), 3.0) << edit->objectName().toStdString();
  }
  dialog.cardSep->character->clear();
  SettleScreen();
  EXPECT_LT(contrastInside(dialog.cardSep->character), 1.5);
}

}  // namespace
}  // namespace karteo::testing
