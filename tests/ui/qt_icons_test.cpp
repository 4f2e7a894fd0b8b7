// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_icons.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QPixmap>

namespace karteo {
namespace {

// Renders icons to images and judges them by their pixels, since two QIcon objects cannot be
// compared directly. Each command's icon comes from one of two functions with the same signature,
// so the first tests run the same loops over both sets and all four sizes. Later tests take single
// commands to check the disabled look, scaled screens, the choice of lines by palette and the
// application icon.
constexpr int kSizes[] = {16, 24, 32, 48};

// One common pixel format for all images lets == compare what was drawn, and lets qAlpha() read a
// real alpha value.
QImage Rendered(const QIcon& icon, int size) {
  return icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// A picture with nothing drawn would pass for an icon: it must cover some pixels and leave
// others free.
bool ShowsSomething(const QImage& image) {
  int covered = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) covered += qAlpha(image.pixel(x, y)) > 0;
  }
  return covered > 0 && covered < image.width() * image.height();
}

using IconOf = QIcon (*)(Command);
constexpr IconOf kIconSets[] = {CommandIcon, CommandIconOnDark};

TEST(CommandIcon, EveryCommandHasAPictureAtEveryToolbarSize) {
  for (const IconOf iconOf : kIconSets) {
    for (int index = 0; index < kCommandCount; ++index) {
      const QIcon icon = iconOf(static_cast<Command>(index));
      ASSERT_FALSE(icon.isNull()) << "command " << index;
      for (const int size : kSizes) {
        const QImage image = Rendered(icon, size);
        EXPECT_EQ(image.size(), QSize(size, size)) << "command " << index << " at " << size;
        EXPECT_TRUE(ShowsSomething(image)) << "command " << index << " at " << size;
      }
    }
  }
}

TEST(CommandIcon, NoTwoCommandsLookAlike) {
  for (const IconOf iconOf : kIconSets) {
    for (const int size : kSizes) {
      for (int first = 0; first < kCommandCount; ++first) {
        const QImage one = Rendered(iconOf(static_cast<Command>(first)), size);
        // Starting after first compares each pair once and never an icon with itself.
        for (int second = first + 1; second < kCommandCount; ++second) {
          EXPECT_NE(one, Rendered(iconOf(static_cast<Command>(second)), size))
              << "commands " << first << " and " << second << " at " << size;
        }
      }
    }
  }
}

TEST(CommandIcon, ADisabledCommandLooksFaded) {
  const QIcon icon = CommandIconOnDark(Command::Known);
  const QImage normal = Rendered(icon, 24);
  const QImage disabled =
      icon.pixmap(QSize(24, 24), QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
  // Pixel (12, 12) is the middle of the 24-pixel picture, so the picture must have a line there.
  // Equal red and green stand for grey, and alpha below 255 for partly see-through.
  const QRgb centre = disabled.pixel(12, 12);
  EXPECT_NE(normal.pixel(12, 12), centre);
  EXPECT_EQ(qRed(centre), qGreen(centre));
  EXPECT_LT(qAlpha(centre), 255);
}

TEST(CommandIcon, StaysSharpOnAScaledScreen) {
  // On a desktop scaled by 1.5 the picture is drawn with 1.5 times the pixels, not enlarged.
  const QIcon icon = CommandIconOnDark(Command::TurnCard);
  const QPixmap pixmap = icon.pixmap(QSize(24, 24), 1.5);
  EXPECT_EQ(pixmap.size(), QSize(36, 36));
  EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), 1.5);
  // 24 times 1.5 is 36, so the pixels must equal those of a picture drawn at 36. One enlarged from
  // 24 would be blurred.
  EXPECT_EQ(pixmap.toImage().convertToFormat(QImage::Format_ARGB32), Rendered(icon, 36));
}

TEST(CommandIcon, DrawsLightLinesOnADarkDesktop) {
  const QPalette light = QGuiApplication::palette();
  QPalette dark = light;
  dark.setColor(QPalette::Window, QColor(30, 30, 34));
  // The palette belongs to the whole application. The icon is both made and rendered while the
  // dark one is set, and the old one is put back before any check, so later tests do not inherit
  // it.
  QGuiApplication::setPalette(dark);
  const QImage onDark = Rendered(CommandIcon(Command::TurnCard), 24);
  QGuiApplication::setPalette(light);
  EXPECT_EQ(onDark, Rendered(CommandIconOnDark(Command::TurnCard), 24));
  EXPECT_NE(onDark, Rendered(CommandIcon(Command::TurnCard), 24));
}

TEST(ApplicationIcon, IsTheProgramPictureAtEverySize) {
  const QIcon icon = ApplicationIcon();
  for (const int size : {16, 64, 512}) {
    const QImage image = Rendered(icon, size);
    EXPECT_EQ(image.size(), QSize(size, size));
    EXPECT_TRUE(ShowsSomething(image));
  }
  EXPECT_NE(Rendered(icon, 32), Rendered(CommandIcon(Command::QuickSelection), 32));
}

}  // namespace
}  // namespace karteo
