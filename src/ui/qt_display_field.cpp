// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_display_field.h"

#include <QFontMetrics>
#include <QLineEdit>

namespace karteo {

namespace {

constexpr int kBorder = 1;
constexpr int kPaddingVertical = 1;
constexpr int kPaddingHorizontal = 1;
// A line edit keeps this many pixels beside its text inside the padding.
constexpr int kLineEditMargin = 2;

}  // namespace

void PaintDisplayField(QLineEdit* field, const QColor& background, const QColor& text, bool bold) {
  // The border is the text colour softened towards the field, so it reads as an edge on
  // yellow and on red alike.
  const QString edge =
      QString("rgba(%1, %2, %3, 110)").arg(text.red()).arg(text.green()).arg(text.blue());
  field->setStyleSheet(QString("QLineEdit { background: %1; color: %2; font-weight: %3;"
                               " border: %4px solid %5; padding: %6px %7px; }")
                           .arg(background.name(), text.name(), bold ? "bold" : "normal")
                           .arg(kBorder)
                           .arg(edge)
                           .arg(kPaddingVertical)
                           .arg(kPaddingHorizontal));
}

int DisplayFieldWidth(const QLineEdit* field, const QString& widest) {
  return field->fontMetrics().horizontalAdvance(widest) +
         2 * (kBorder + kPaddingHorizontal + kLineEditMargin);
}

}  // namespace karteo
