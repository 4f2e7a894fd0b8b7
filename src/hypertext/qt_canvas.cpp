#include "hypertext/qt_canvas.h"

#include <QImageReader>
#include <QPainter>
#include <QPen>
#include <algorithm>

#include "hypertext/qt_jpeg.h"
#include "platform/files.h"
#include "platform/qt_cp1252.h"

namespace karteo {

namespace {

// Font sizes outside this range come only from mistyped tags; Qt cannot draw them usefully.
constexpr int kSmallestPointSize = 1;
constexpr int kLargestPointSize = 500;
constexpr int kLargestPen = 1000;

QRect ToQRect(const Rect& area) {
  return QRect(area.left, area.top, area.right - area.left, area.bottom - area.top);
}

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

QColor ToQColor(Colour colour) {
  return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

QImage LoadPictureFile(const std::string& path) {
  const auto bytes = ReadWholeFile(path);
  if (!bytes || bytes->empty()) return QImage();
  if (LooksLikeJpeg(*bytes)) return DecodeJpeg(*bytes);
  QImageReader reader(QString::fromStdString(path));
  reader.setDecideFormatFromContent(true);
  QImage image = reader.read();
  return image;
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
      grow_(std::move(grow)),
      qfont_(family),
      metrics_(qfont_, painter.device()) {
  ApplyFont();
}

void QtCanvas::SetFont(const CanvasFont& font) {
  const bool sameShape = font.size == font_.size && font.bold == font_.bold &&
                         font.italic == font_.italic && font.underline == font_.underline;
  font_ = font;
  if (!sameShape) ApplyFont();
}

void QtCanvas::ApplyFont() {
  const CanvasFont& font = font_;
  qfont_ = QFont(family_);
  qfont_.setPointSize(std::clamp(font.size, kSmallestPointSize, kLargestPointSize));
  qfont_.setBold(font.bold);
  qfont_.setItalic(font.italic);
  qfont_.setUnderline(font.underline);
  metrics_ = QFontMetrics(qfont_, painter_.device());
}

int QtCanvas::TextWidth(std::string_view text) {
  return text.empty() ? 0 : metrics_.horizontalAdvance(FromCp1252(text));
}

void QtCanvas::TextOut(int x, int y, std::string_view text) {
  painter_.setFont(qfont_);
  painter_.setPen(ToQColor(font_.colour));
  painter_.drawText(x, y + metrics_.ascent(), FromCp1252(text));
}

void QtCanvas::FillRect(const Rect& area) { painter_.fillRect(ToQRect(area), ToQColor(brush_)); }

std::optional<Size> QtCanvas::LoadPicture(const std::string& path) {
  picture_ = LoadPictureFile(path);
  transparentPicture_ = QImage();
  if (picture_.isNull()) return std::nullopt;
  return Size{picture_.width(), picture_.height()};
}

void QtCanvas::DrawPicture(int x, int y, bool whiteTransparent) {
  if (picture_.isNull()) return;
  if (!whiteTransparent) {
    painter_.drawImage(x, y, picture_);
    return;
  }
  if (transparentPicture_.isNull()) transparentPicture_ = WithWhiteTransparent(picture_);
  painter_.drawImage(x, y, transparentPicture_);
}

void QtCanvas::StretchPicture(const Rect& area) {
  if (!picture_.isNull()) painter_.drawImage(ToQRect(area), picture_);
}

void QtCanvas::DrawCameraIcon(int x, int y) {
  static const QImage icon = MakeCameraIcon();
  painter_.drawImage(x, y, icon);
}

void QtCanvas::FrameRect(const Rect& area, Colour colour, int penWidth) {
  QPen pen(ToQColor(colour));
  pen.setWidth(std::clamp(penWidth < 0 ? -penWidth : penWidth, 1, kLargestPen));
  pen.setJoinStyle(Qt::MiterJoin);
  painter_.setPen(pen);
  painter_.setBrush(Qt::NoBrush);
  painter_.drawRect(area.left, area.top, area.right - area.left - 1, area.bottom - area.top - 1);
}

void QtCanvas::Line(int x1, int y1, int x2, int y2, Colour colour, int penWidth) {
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
