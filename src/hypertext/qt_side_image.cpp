// SPDX-License-Identifier: GPL-3.0-or-later
#include "hypertext/qt_side_image.h"

#include <QPainter>
#include <algorithm>

#include "cards/plain_text.h"
#include "hypertext/qt_canvas.h"
#include "platform/qt_cp1252.h"
#include "ui/qt_conversions.h"

namespace karteo {

namespace {

// Sides whose layout asks for more pixels than this are drawn at the last size below it.
constexpr long long kLargestImagePixels = 50LL * 1000 * 1000;
// A layout settles after one enlargement in each direction; a few more passes cover boxes
// whose new width changes the wrapping again.
constexpr int kMostPasses = 5;

// The cast comes before the multiplication because a grown box can exceed int: 100000 by 100000
// gives 10,000,000,000. A zero or negative side is refused as well.
bool Drawable(Size size) {
  return size.width > 0 && size.height > 0 &&
         static_cast<long long>(size.width) * size.height <= kLargestImagePixels;
}

// The clamp keeps the point size positive, which Qt requires, so a stored size of 0 becomes 1.
QFont PlainFont(const FontSetting& font) {
  QFont qfont(FromCp1252(font.name));
  qfont.setPointSize(std::clamp(font.size, 1, 500));
  return qfont;
}

// Measures the wrapped text first and then draws it with the same font, margins and wrap flag. If
// these differed, the computed height would not match the drawn lines.
SideImage PlainTextImage(std::string_view side, const FontSetting& font, Colour page, Size start) {
  constexpr int kMargin = 8;
  const QString text = FromCp1252(side);
  const QFont qfont = PlainFont(font);
  // The probe gives the metrics an image as their paint device, like the one drawn on later.
  QImage probe(1, 1, QImage::Format_RGB32);
  const QRect bounds =
      QFontMetrics(qfont, &probe)
          .boundingRect(QRect(kMargin, kMargin, std::max(start.width - 2 * kMargin, 1), 1 << 20),
                        Qt::TextWordWrap, text);
  // QRect::bottom() is the last row inside the rectangle, hence the extra 1. With a start height
  // of 300 and text ending at row 500 the image is 509 high; the width stays as given.
  Size size{start.width, std::max(start.height, bounds.bottom() + kMargin + 1)};
  if (!Drawable(size)) size = start;
  SideImage result;
  result.image = QImage(size.width, size.height, QImage::Format_RGB32);
  result.image.fill(ToQColor(page));
  QPainter painter(&result.image);
  painter.setFont(qfont);
  painter.setPen(ToQColor(font.colour));
  painter.drawText(QRect(kMargin, kMargin, size.width - 2 * kMargin, size.height - kMargin),
                   Qt::TextWordWrap, text);
  return result;
}

}  // namespace

SideImage RenderSideImage(std::string_view side, const FontSetting& font, Colour page, Size start,
                          HypertextRenderer& renderer, const RenderEnvironment& environment) {
  if (!HasMarkup(side)) return PlainTextImage(side, font, page, start);
  SideImage result;
  result.hypertext = true;
  Size size = Drawable(start) ? start : Size{600, 400};
  // The painter lives inside the loop body, so it has ended before the next pass replaces the
  // image it draws on.
  for (int pass = 0; pass < kMostPasses; ++pass) {
    result.image = QImage(size.width, size.height, QImage::Format_RGB32);
    QPainter painter(&result.image);
    QtCanvas canvas(painter, FromCp1252(font.name), page, size);
    CanvasFont startFont;
    startFont.size = font.size;
    startFont.colour = font.colour;
    canvas.SetFont(startFont);
    if (renderer.Render(side, canvas, nullptr, environment) == 0) {
      result.image.fill(ToQColor(page));
      break;
    }
    const Size grown = canvas.PaintBoxSize();
    if (!canvas.Grew() || !Drawable(grown)) break;
    size = grown;
  }
  // Read after the loop, so that the areas belong to the last rendering.
  result.areas = renderer.LinkAreas();
  return result;
}

}  // namespace karteo
