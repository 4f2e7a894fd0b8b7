// SPDX-License-Identifier: GPL-3.0-or-later
#include "hypertext/qt_canvas.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QPen>
#include <algorithm>

#include "hypertext/qt_jpeg.h"
#include "platform/files.h"
#include "platform/qt_cp1252.h"
#include "platform/qt_geometry.h"
#include "ui/qt_conversions.h"

namespace karteo {

namespace {

// Font sizes outside this range come only from mistyped tags; Qt cannot draw them usefully.
constexpr int kSmallestPointSize = 1;
constexpr int kLargestPointSize = 500;
constexpr int kLargestPen = 1000;
// Four bytes a pixel at most, and room for a header, a palette and an odd layout: a file far
// larger than any picture of the largest size is not read at all.
constexpr std::uint64_t kLargestPictureFile = kLargestPicturePixels * 4 + (std::uint64_t{16} << 20);
// Qt's own limit for one decoded picture, in megabytes, as a second guard.
constexpr int kPictureAllocationLimitMb = static_cast<int>((kLargestPicturePixels * 4) >> 20) + 1;

// The 16 x 16 camera drawn in the middle of a video area, on white (which is transparent).
QImage MakeCameraIcon() {
  QImage icon(16, 16, QImage::Format_ARGB32);
  icon.fill(Qt::white);
  QPainter painter(&icon);
  painter.setPen(Qt::black);
  painter.setBrush(QColor(64, 64, 64));
  painter.drawRect(1, 5, 10, 8);                                          // body
  painter.drawPolygon(QPolygon({{11, 8}, {15, 5}, {15, 13}, {11, 10}}));  // lens hood
  painter.setBrush(QColor(160, 160, 160));
  painter.drawEllipse(2, 1, 4, 4);  // film reels
  painter.drawEllipse(6, 1, 4, 4);
  painter.end();
  return WithWhiteTransparent(icon);
}

}  // namespace

QImage LoadPictureFile(const std::string& path) {
  const auto bytes = ReadWholeFile(path, kLargestPictureFile);
  if (!bytes || bytes->empty()) return QImage();
  if (LooksLikeJpeg(*bytes)) return DecodeJpeg(*bytes);
  QByteArray data = QByteArray::fromRawData(bytes->data(), static_cast<qsizetype>(bytes->size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  // Naming the bitmap format spares the reader probing every image plugin.
  const bool bitmap = bytes->size() >= 2 && (*bytes)[0] == 'B' && (*bytes)[1] == 'M';
  QImageReader reader(&buffer, bitmap ? QByteArray("BMP") : QByteArray());
  // Where the header tells the size, a picture beyond the cap is refused before any pixel is
  // decoded; for the others Qt's allocation limit stops the decoder.
  const QSize size = reader.size();
  if (size.isValid() && static_cast<unsigned long long>(size.width()) *
                                static_cast<unsigned long long>(size.height()) >
                            kLargestPicturePixels) {
    return QImage();
  }
  reader.setAllocationLimit(kPictureAllocationLimitMb);
  return reader.read();
}

QImage WithWhiteTransparent(const QImage& picture) {
  QImage copy = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < copy.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(copy.scanLine(y));
    for (int x = 0; x < copy.width(); ++x) {
      if ((row[x] & 0x00FFFFFF) == 0x00FFFFFF) row[x] = 0;
    }
  }
  return copy;
}

QtCanvas::QtCanvas(QPainter& painter, const QString& family, Colour brush, Size paintBox,
                   std::function<void(const Size&)> grow)
    : painter_(painter),
      family_(family),
      brush_(brush),
      paintBox_(paintBox),
      grow_(std::move(grow)) {
  ApplyFont();
}

QtCanvas::~QtCanvas() { Flush(); }

void QtCanvas::Flush() {
  if (!run_) return;
  const ShapedFont& shaped = fonts_[run_->font];
  painter_.setPen(ToQColor(run_->colour));
  if (shaped.glyphs->Covers(run_->text)) {
    shaped.glyphs->Draw(painter_, QPointF(run_->x, run_->baseline), run_->text,
                        shaped.font.underline());
  } else {
    if (painterFont_ != &shaped.font) {
      painter_.setFont(shaped.font);
      painterFont_ = &shaped.font;
    }
    painter_.drawText(run_->x, run_->baseline, FromCp1252(run_->text));
  }
  run_.reset();
}

void QtCanvas::SetFont(const CanvasFont& font) {
  const bool sameShape = font.size == font_.size && font.bold == font_.bold &&
                         font.italic == font_.italic && font.underline == font_.underline;
  font_ = font;
  if (!sameShape) ApplyFont();
}

void QtCanvas::ApplyFont() {
  for (std::size_t i = 0; i < fonts_.size(); ++i) {
    const CanvasFont& shape = fonts_[i].shape;
    if (shape.size == font_.size && shape.bold == font_.bold && shape.italic == font_.italic &&
        shape.underline == font_.underline) {
      currentFont_ = i;
      return;
    }
  }
  QFont font(family_);
  font.setPointSize(std::clamp(font_.size, kSmallestPointSize, kLargestPointSize));
  font.setBold(font_.bold);
  font.setItalic(font_.italic);
  font.setUnderline(font_.underline);
  // Card text is Latin script: laying it out without shaping is much faster and lets the
  // words of a line be written as one run.
  font.setStyleStrategy(QFont::PreferNoShaping);
  const QFontMetrics metrics(font, painter_.device());
  fonts_.push_back(
      {font_, font, metrics, metrics.height(), metrics.ascent(), &GlyphTable::For(font)});
  currentFont_ = fonts_.size() - 1;
}

int QtCanvas::MeasuredWidth(std::string_view text) {
  if (measuredFont_ == currentFont_ && text == measuredBytes_) return measuredWidth_;
  const ShapedFont& shaped = fonts_[currentFont_];
  measuredWidth_ = shaped.glyphs->Covers(text) ? shaped.glyphs->Width(text)
                                               : shaped.metrics.horizontalAdvance(FromCp1252(text));
  measuredBytes_.assign(text);
  measuredFont_ = currentFont_;
  return measuredWidth_;
}

int QtCanvas::TextWidth(std::string_view text) { return text.empty() ? 0 : MeasuredWidth(text); }

void QtCanvas::TextOut(int x, int y, std::string_view text) {
  const int baseline = y + fonts_[currentFont_].ascent;
  const int width = MeasuredWidth(text);
  if (run_ && run_->endX == x && run_->baseline == baseline && run_->font == currentFont_ &&
      run_->colour == font_.colour) {
    run_->text.append(text);
    run_->endX += width;
    return;
  }
  Flush();
  run_ = TextRun{x, baseline, x + width, currentFont_, font_.colour, std::string(text)};
}

void QtCanvas::FillRect(const Rect& area) {
  Flush();
  painter_.fillRect(ToQRect(area), ToQColor(brush_));
}

std::optional<Size> QtCanvas::LoadPicture(const std::string& path) {
  picture_ = nullptr;
  for (LoadedPicture& loaded : pictures_) {
    if (loaded.path == path) picture_ = &loaded;
  }
  if (picture_ == nullptr) {
    pictures_.push_back({path, LoadPictureFile(path), QImage()});
    picture_ = &pictures_.back();
  }
  if (picture_->picture.isNull()) {
    picture_ = nullptr;
    return std::nullopt;
  }
  return Size{picture_->picture.width(), picture_->picture.height()};
}

void QtCanvas::DrawPicture(int x, int y, bool whiteTransparent) {
  Flush();
  if (picture_ == nullptr) return;
  if (!whiteTransparent) {
    painter_.drawImage(x, y, picture_->picture);
    return;
  }
  if (picture_->transparent.isNull()) {
    picture_->transparent = WithWhiteTransparent(picture_->picture);
  }
  painter_.drawImage(x, y, picture_->transparent);
}

void QtCanvas::StretchPicture(const Rect& area) {
  Flush();
  if (picture_ != nullptr) painter_.drawImage(ToQRect(area), picture_->picture);
}

void QtCanvas::DrawCameraIcon(int x, int y) {
  Flush();
  static const QImage icon = MakeCameraIcon();
  painter_.drawImage(x, y, icon);
}

void QtCanvas::FrameRect(const Rect& area, Colour colour, int penWidth) {
  Flush();
  QPen pen(ToQColor(colour));
  pen.setWidth(std::clamp(penWidth < 0 ? -penWidth : penWidth, 1, kLargestPen));
  pen.setJoinStyle(Qt::MiterJoin);
  painter_.setPen(pen);
  painter_.setBrush(Qt::NoBrush);
  // QPainter outlines a rectangle one pixel larger than its size.
  painter_.drawRect(area.left, area.top, area.Width() - 1, area.Height() - 1);
}

void QtCanvas::Line(int x1, int y1, int x2, int y2, Colour colour, int penWidth) {
  Flush();
  QPen pen(ToQColor(colour));
  pen.setWidth(std::clamp(penWidth, 1, kLargestPen));
  painter_.setPen(pen);
  painter_.drawLine(x1, y1, x2, y2);
}

void QtCanvas::SetPaintBoxSize(const Size& size) {
  if (size == paintBox_) return;
  paintBox_ = size;
  grew_ = true;
  if (grow_) grow_(size);
}

}  // namespace karteo
