// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPointF>
#include <QRawFont>
#include <array>
#include <string_view>

class QPainter;

namespace karteo {

// The glyph and advance of each of the 256 Windows-1252 characters in one font. Card text is
// written and measured through it without Qt's text layout, which costs more than drawing
// the glyphs themselves; text with a character the font lacks goes the usual way.
class GlyphTable {
 public:
  // The table of a font, made on first use and kept for the run (fonts are few).
  static const GlyphTable& For(const QFont& font);

  explicit GlyphTable(const QFont& font);

  // Whether every character of the text has a glyph in this font.
  bool Covers(std::string_view text) const;
  // The width of the text, rounded as Qt rounds text widths.
  int Width(std::string_view text) const;
  // Writes the text with its baseline starting at the point, in the painter's pen colour.
  void Draw(QPainter& painter, QPointF baseline, std::string_view text, bool underline) const;

 private:
  // The underline of a run of that width, in the painter's pen colour.
  void DrawUnderline(QPainter& painter, QPointF baseline, qreal width) const;

  QRawFont raw_;
  std::array<quint32, 256> glyphs_{};
  std::array<qreal, 256> advances_{};
};

}  // namespace karteo
