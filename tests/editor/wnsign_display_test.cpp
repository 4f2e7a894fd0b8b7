// SPDX-License-Identifier: GPL-3.0-or-later
// On a real X server with a window manager: the character table shows its characters
// readably in the side's font, and its row handles are yellow.
#include <QCursor>
#include <QHeaderView>
#include <QTableWidget>

#include "editor/wnsign.h"
#include "editor_window_fixture.h"
#include "support/screen_pixels.h"

namespace karteo::testing {
namespace {

TEST_F(EditorWindowTest, TheCharacterTableShowsItsCharactersReadably) {
  QCursor::setPos(1270, 1010);
  Load(2);
  Open();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  Find("TextSign")->click();
  TF_wnsign& table = window->CharacterTable();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
  SettleScreen();
  const QImage characters = OnScreen(table.ZeichenTabelle->viewport());
  const QColor background = MostCommonColour(characters);
  EXPECT_GT(StrongestContrast(characters, background), 4.5);
  const QImage handles = OnScreen(table.ZeichenTabelle->verticalHeader()->viewport());
  EXPECT_EQ(MostCommonColour(handles), QColor(255, 255, 0));
}

}  // namespace
}  // namespace karteo::testing
