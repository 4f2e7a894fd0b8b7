// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_conversions.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "ui/qt_busy_cursor.h"

namespace karteo {
namespace {

// Checks how the program's colours, texts and font settings become Qt types, and that the wait
// cursor lasts only as long as its object.
TEST(QtConversions, AWindowsColourKeepsItsRedInTheLowByte) {
  const QColor colour = ToQColor(0x00336699);
  EXPECT_EQ(colour.red(), 0x99);
  EXPECT_EQ(colour.green(), 0x66);
  EXPECT_EQ(colour.blue(), 0x33);
  // The byte above blue is no alpha: every colour is opaque.
  EXPECT_EQ(ToQColor(0xFF000000).alpha(), 255);
}

TEST(QtConversions, TheProgramsOwnTextsAreUtf8) {
  EXPECT_EQ(FromUtf8("Weiß ich"), QString::fromUtf8("Wei\xc3\x9f ich"));
  // The length of 4 counts the zero byte in the middle; a conversion that stopped there would give
  // 2.
  EXPECT_EQ(FromUtf8(std::string_view("ab\0c", 4)).size(), 4);
}

TEST(QtConversions, ASettingsFontGivesItsFamilyAndPointSize) {
  FontSetting setting;
  setting.name = "Caf\xe9";  // Windows-1252
  setting.size = 12;
  const QFont font = ToQFont(setting);
  // The single byte E9 is é in Windows-1252 and becomes the two bytes C3 A9 in UTF-8.
  EXPECT_EQ(font.family(), QString::fromUtf8("Caf\xc3\xa9"));
  EXPECT_EQ(font.pointSize(), 12);
  // A size of 0 or less leaves Qt's default size.
  setting.size = 0;
  // Compared with a font made without a size, because Qt's default depends on the system.
  EXPECT_EQ(ToQFont(setting).pointSize(), QFont(QString::fromUtf8("Caf\xc3\xa9")).pointSize());
}

TEST(BusyCursor, ShowsTheWaitCursorUntilItEnds) {
  // The override cursor belongs to the whole application, so one left by an earlier test would
  // spoil the checks below.
  ASSERT_EQ(QApplication::overrideCursor(), nullptr);
  {
    BusyCursor busy;
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace karteo
