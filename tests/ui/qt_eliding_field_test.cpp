// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_eliding_field.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace karteo {
namespace {

// Shows that a read-only field puts an ellipsis in the middle of a text too long for its width,
// while the tool tip and FullText() keep the whole text.
TEST(ElidingLineEdit, ShortensALongTextInTheMiddleOnlyWhileItIsTooLong) {
  ElidingLineEdit field;
  field.resize(200, field.sizeHint().height());
  const QString path = "/home/lerner/" + QString(120, 'x') + "/vokabeln";
  field.ShowText(path);
  // Hidden, it has no width of its own yet.
  EXPECT_EQ(field.text(), path);

  // Shortening depends on the width on screen, so the field must be shown and its events handled
  // before the shortened text can be checked.
  field.show();
  QApplication::processEvents();
  EXPECT_TRUE(field.isReadOnly());
  EXPECT_EQ(field.toolTip(), path);
  EXPECT_EQ(field.FullText(), path);
  EXPECT_TRUE(field.text().startsWith("/home/lerner/"));
  EXPECT_TRUE(field.text().endsWith("/vokabeln"));
  EXPECT_TRUE(field.text().contains(QChar(0x2026)));
  EXPECT_LT(field.fontMetrics().horizontalAdvance(field.text()), field.width());

  field.ShowText("keine Kartei geladen");
  EXPECT_EQ(field.text(), "keine Kartei geladen");
  EXPECT_EQ(field.toolTip(), "keine Kartei geladen");
}

}  // namespace
}  // namespace karteo
