// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt_artwork.h"

#include <QFontMetrics>
#include <QPainter>

#include "ui/qt_icons.h"

namespace karteo {

// Measures the slogan wrapped to a width of 320, sizes the note around text and icon, then paints
// both in logical units. A text of 200 by 30 gives a note of 276 by 68, since the icon's 40 sets
// the height.
QPixmap SloganPicture(const QString& slogan, qreal devicePixelRatio) {
  QFont font("Sans");
  font.setPixelSize(16);
  font.setItalic(true);
  const QFontMetrics metrics(font);
  const QRect text = metrics.boundingRect(QRect(0, 0, 320, 200), Qt::TextWordWrap, slogan);
  const int logo = 40;
  const QSize size(text.width() + logo + 36, std::max(text.height(), logo) + 28);
  // The pixmap is allocated in device pixels; setting the ratio lets the painter below keep to
  // logical units.
  QPixmap pixmap(size * devicePixelRatio);
  pixmap.setDevicePixelRatio(devicePixelRatio);
  pixmap.fill(QColor(255, 245, 160));
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(120, 100, 30), 2));
  painter.drawRect(QRect(QPoint(1, 1), size - QSize(2, 2)));
  painter.drawPixmap(10, (size.height() - logo) / 2,
                     ApplicationIcon().pixmap(QSize(logo, logo), devicePixelRatio));
  painter.setFont(font);
  painter.setPen(QColor(40, 40, 60));
  painter.drawText(QRect(logo + 22, 14, text.width() + 4, size.height() - 28),
                   Qt::TextWordWrap | Qt::AlignVCenter, slogan);
  return pixmap;
}

}  // namespace karteo
