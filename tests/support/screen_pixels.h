// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a real screen shows of a widget, and the colour measures the display tests make on it.
// Header only: the display tests alone include it.
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <map>

#include "ui/qt_style.h"

namespace karteo::testing {

// Lets pending paints and window manager replies arrive.
inline void SettleScreen() {
  for (int round = 0; round < 5; ++round) {
    QApplication::processEvents();
    QTest::qWait(30);
  }
}

// The screen's pixels of `area` (in the widget's coordinates; the whole widget when empty).
inline QImage OnScreen(const QWidget* widget, QRect area = {}) {
  if (area.isEmpty()) area = widget->rect();
  const QPoint corner = widget->mapToGlobal(area.topLeft());
  return widget->screen()
      ->grabWindow(0, corner.x(), corner.y(), area.width(), area.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// The colour that most pixels have: the background of a text.
inline QColor MostCommonColour(const QImage& image) {
  std::map<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
  }
  const auto most = std::max_element(counts.begin(), counts.end(),
                                     [](auto a, auto b) { return a.second < b.second; });
  return QColor::fromRgb(most->first);
}

// The contrast of the pixel that stands out most from the background: a text's own colour.
inline double StrongestContrast(const QImage& image, const QColor& background) {
  double strongest = 1.0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      strongest =
          std::max(strongest, ContrastRatio(QColor::fromRgb(image.pixel(x, y)), background));
    }
  }
  return strongest;
}

}  // namespace karteo::testing
