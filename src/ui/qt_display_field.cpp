// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_display_field.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace karteo {

namespace {

constexpr int kBorder = 1;
constexpr int kPaddingVertical = 1;
constexpr int kPaddingHorizontal = 1;
// A line edit keeps this many pixels beside its text inside its frame (the toolkit's own
// margin, not a style metric).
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
  // Measured as the field will draw: with the font and frame its style sheet gives it, and
  // the frame, padding and margins that the style adds around the contents.
  field->ensurePolished();
  const QMargins text = field->textMargins();
  const QMargins contents = field->contentsMargins();
  const QFontMetrics metrics = field->fontMetrics();
  const QSize inner(
      metrics.horizontalAdvance(widest) + 2 * kLineEditMargin + text.left() + text.right() +
          contents.left() + contents.right(),
      metrics.height() + text.top() + text.bottom() + contents.top() + contents.bottom());
  QStyleOptionFrame option;
  option.initFrom(field);
  option.rect = field->contentsRect();
  option.lineWidth = field->hasFrame()
                         ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field)
                         : 0;
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken;
  if (field->isReadOnly()) option.state |= QStyle::State_ReadOnly;
  option.features = QStyleOptionFrame::None;
  return field->style()->sizeFromContents(QStyle::CT_LineEdit, &option, inner, field).width();
}

}  // namespace karteo
