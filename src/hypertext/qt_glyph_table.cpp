// SPDX-License-Identifier: GPL-3.0-or-later
#include "hypertext/qt_glyph_table.h"

#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QVector>
#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/qt_cp1252.h"

namespace karteo {

const GlyphTable& GlyphTable::For(const QFont& font) {
  // The user interface thread is the only one that paints.
  static QHash<QString, std::shared_ptr<const GlyphTable>> tables;
  const QString key = font.key();
  auto found = tables.find(key);
  if (found == tables.end()) found = tables.insert(key, std::make_shared<GlyphTable>(font));
  return **found;
}

GlyphTable::GlyphTable(const QFont& font) : raw_(QRawFont::fromFont(font)) {
  if (!raw_.isValid()) return;
  std::string bytes(256, '\0');
  for (int c = 0; c < 256; ++c) bytes[static_cast<std::size_t>(c)] = static_cast<char>(c);
  const QString characters = FromCp1252(bytes);
  // Every Windows-1252 byte is one UTF-16 unit, so the glyphs line up with the bytes.
  if (characters.size() != 256) return;
  const QVector<quint32> glyphs = raw_.glyphIndexesForString(characters);
  if (glyphs.size() != 256) return;
  const QVector<QPointF> advances = raw_.advancesForGlyphIndexes(glyphs);
  for (int c = 0; c < 256; ++c) {
    glyphs_[static_cast<std::size_t>(c)] = glyphs[c];
    advances_[static_cast<std::size_t>(c)] = advances.value(c).x();
  }
}

bool GlyphTable::Covers(std::string_view text) const {
  if (!raw_.isValid()) return false;
  for (char c : text) {
    if (glyphs_[static_cast<unsigned char>(c)] == 0) return false;
  }
  return true;
}

int GlyphTable::Width(std::string_view text) const {
  qreal width = 0;
  for (char c : text) width += advances_[static_cast<unsigned char>(c)];
  return static_cast<int>(std::lround(width));
}

void GlyphTable::Draw(QPainter& painter, QPointF baseline, std::string_view text,
                      bool underline) const {
  QVector<quint32> glyphs;
  QVector<QPointF> positions;
  glyphs.reserve(static_cast<qsizetype>(text.size()));
  positions.reserve(static_cast<qsizetype>(text.size()));
  qreal x = 0;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    glyphs.append(glyphs_[byte]);
    positions.append(QPointF(x, 0));
    x += advances_[byte];
  }
  QGlyphRun run;
  run.setRawFont(raw_);
  run.setGlyphIndexes(glyphs);
  run.setPositions(positions);
  painter.drawGlyphRun(baseline, run);
  // The glyph run's own underline lands below the text by the painter's offset whenever the
  // painter is translated (as for every widget not at its window's corner), so the line is
  // drawn here, where and as QPainter::drawText draws it.
  if (underline) DrawUnderline(painter, baseline, x);
}

void GlyphTable::DrawUnderline(QPainter& painter, QPointF baseline, qreal width) const {
  const qreal position = raw_.underlinePosition();
  const qreal descent = raw_.descent();
  // Rounded down, away from the text, but kept within the descent.
  qreal offset = std::ceil(position) + 0.5;
  if (position <= descent) offset = std::min(offset, descent - 0.5);
  const QPen oldPen = painter.pen();
  QPen pen = oldPen;
  pen.setStyle(Qt::SolidLine);
  pen.setWidthF(raw_.lineThickness());
  pen.setCapStyle(Qt::FlatCap);
  painter.setPen(pen);
  const qreal y = baseline.y() + offset;
  painter.drawLine(QLineF(std::floor(baseline.x()), y, std::floor(baseline.x() + width), y));
  painter.setPen(oldPen);
}

}  // namespace karteo
