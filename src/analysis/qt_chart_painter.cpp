// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/qt_chart_painter.h"

#include <QPainter>

#include "ui/qt_conversions.h"

namespace karteo {

// Draws the plan back to front, the gray background, then the lines, then the texts, so that later
// layers cover earlier ones. A plan with too few cards leaves the picture untouched, and the
// caller's pen, brush and hints come back at the end.
void PaintChart(QPainter& painter, const ChartPlan& plan) {
  if (plan.tooFewCards) return;
  painter.save();
  painter.setPen(QPen(ToQColor(kChartBlack), 1));
  painter.setBrush(ToQColor(kChartGray));
  painter.drawRect(QRect(QPoint(1, 1), QPoint(plan.right, plan.background)));
  painter.setBrush(Qt::NoBrush);
  painter.setRenderHint(QPainter::Antialiasing, false);
  for (const ChartLine& line : plan.lines) {
    painter.setPen(QPen(ToQColor(line.colour), line.width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(line.x1, line.y1, line.x2, line.y2);
  }
  painter.setPen(ToQColor(kChartBlack));
  // One line of the painter's current font, so a larger font does not clip the texts.
  const int height = painter.fontMetrics().height();
  for (const ChartText& text : plan.texts) {
    painter.drawText(QRect(text.x, text.y, 400, height), Qt::AlignLeft | Qt::AlignTop,
                     FromUtf8(text.text));
  }
  painter.restore();
}

}  // namespace karteo
