// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_elided_text.h"

#include <QFontMetrics>
#include <QWidget>

namespace karteo {

// Cuts by the widget's own font metrics: 200 pixels wide with a padding of 12 leaves 188 for the
// text.
QString ShortenedToFit(const QWidget& widget, const QString& text, int padding) {
  if (!widget.isVisible()) return text;
  return widget.fontMetrics().elidedText(text, Qt::ElideMiddle, widget.width() - padding);
}

}  // namespace karteo
