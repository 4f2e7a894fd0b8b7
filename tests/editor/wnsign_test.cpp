// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/wnsign.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include "editor_window_fixture.h"
#include "support/readable_controls.h"
#include "ui/qt_conversions.h"

namespace karteo {
namespace {

// Checks the character table as opened from the editor's button. In the default order row r shows
// character code 31 + r, so row 1 is the space (32) and row 224 is ÿ (255). Picking a character
// inserts it at the caret of the side in front, and dragging a row handle changes and stores the
// order of that side alone. A row number therefore holds only until the order or the page changes;
// RowOf() finds the current one.
class CharacterTableWindowTest : public testing::EditorWindowTest {
 protected:
  void OpenTable() {
    Load(2);
    Open();
    Find("TextSign")->click();
    table = &window->CharacterTable();
  }
  int RowOf(const QString& character) const {
    for (int row = 0; row < kCharacterRows; ++row) {
      if (table->ZeichenTabelle->item(row, 1)->text() == character) return row;
    }
    return -1;
  }
  TF_wnsign* table = nullptr;
};

TEST_F(CharacterTableWindowTest, ShowsTheDefaultCharactersInTheFrontFontAtSizeTwelve) {
  OpenTable();
  ASSERT_TRUE(table->isVisible());
  EXPECT_EQ(table->windowTitle(), "Zeichen");
  EXPECT_EQ(table->ZeichenTabelle->rowCount(), kCharacterRows);
  EXPECT_EQ(table->ZeichenTabelle->item(1, 1)->text(), " ");
  EXPECT_EQ(table->ZeichenTabelle->item(224, 1)->text(), QString::fromUtf8("ÿ"));
  EXPECT_EQ(table->ZeichenTabelle->font().pointSize(), 12);
  EXPECT_EQ(table->ZeichenTabelle->font().family(),
            ToQFont(program.state.cardFile.display.frontFont).family());
  EXPECT_EQ(table->BitBtnOK->toolTip(), QString::fromUtf8("Markiertes Zeichen übernehmen"));
  EXPECT_TRUE(testing::UnnamedButtons(table).empty());
}

TEST_F(CharacterTableWindowTest, TheChosenCharacterGoesIntoTheSideAndIsStoredWithIt) {
  OpenTable();
  window->RichEditKarteVorne->moveCursor(QTextCursor::End);
  table->ZeichenTabelle->selectRow(RowOf(QString::fromUtf8("ä")));
  table->BitBtnOK->click();
  EXPECT_EQ(window->RichEditKarteVorne->toPlainText(), QString::fromUtf8("F2ä"));
  // The learner works in the table: it is the active window now.
  QApplication::setActiveWindow(table);
  table->ZeichenTabelle->setFocus();
  table->ZeichenTabelle->selectRow(3);
  QTest::keyClick(table->ZeichenTabelle, Qt::Key_Return);
  // visualItemRect() answers in viewport coordinates, so the mouse events below go to the viewport
  // and not to the table.
  const QPoint cell =
      table->ZeichenTabelle->visualItemRect(table->ZeichenTabelle->item(4, 1)).center();
  // Row 4 is # (35). A single click only selects: after it and the double-click the text has
  // gained just one #.
  QTest::mouseClick(table->ZeichenTabelle->viewport(), Qt::LeftButton, {}, cell);
  QTest::mouseDClick(table->ZeichenTabelle->viewport(), Qt::LeftButton, {}, cell);
  EXPECT_EQ(window->RichEditKarteVorne->toPlainText(), QString::fromUtf8("F2ä\"#"));
  window->close();
  // The card stores one Windows-1252 byte per character, so ä is the byte E4.
  EXPECT_EQ(Field(3, "Question"), "F2\xE4\"#");
}

TEST_F(CharacterTableWindowTest, DraggingARowStoresTheOrderOfTheSideInUseOnly) {
  OpenTable();
  const int umlaut = RowOf(QString::fromUtf8("ä"));
  table->ZeichenTabelle->verticalHeader()->moveSection(umlaut, 0);
  EXPECT_EQ(table->ZeichenTabelle->item(0, 1)->text(), QString::fromUtf8("ä"));
  EXPECT_EQ(table->ZeichenTabelle->item(1, 1)->text(), QString(QChar(31)));
  const IniFile settings(program.state.cardFile.settingsPath);
  // Codes are stored as signed bytes under row + 1: ä is 228, so row 0 gives key 1 the value 228 -
  // 256 = -28.
  EXPECT_EQ(settings.ReadInteger("SIGN", "1", 0), -28);
  // 0 is the fallback for a missing key, so nothing was written for the back; a stored default
  // order would give 31.
  EXPECT_EQ(settings.ReadInteger("SIGNH", "1", 0), 0);
  // The back page shows the back order, still the default one.
  window->PageControlEdit->setCurrentIndex(TF_wned::kBackPage);
  EXPECT_EQ(table->ZeichenTabelle->item(0, 1)->text(), QString(QChar(31)));
  window->PageControlEdit->setCurrentIndex(TF_wned::kFrontPage);
  EXPECT_EQ(table->ZeichenTabelle->item(0, 1)->text(), QString::fromUtf8("ä"));
  table->BitBtnNeu->click();
  EXPECT_EQ(table->ZeichenTabelle->item(0, 1)->text(), QString(QChar(31)));
  EXPECT_EQ(IniFile(program.state.cardFile.settingsPath).ReadInteger("SIGN", "1", 0), 31);
}

}  // namespace
}  // namespace karteo
