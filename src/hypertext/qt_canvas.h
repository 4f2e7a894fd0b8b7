#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QString>
#include <functional>
#include <optional>

#include "hypertext/canvas.h"

class QPainter;

namespace karteo {

// Loads a picture file as the renderer draws it: JPEG through libjpeg, BMP and every other
// format through Qt's image reader; a null image when the file cannot be read or decoded.
QImage LoadPictureFile(const std::string& path);

// A copy of the picture in which pure white is transparent.
QImage WithWhiteTransparent(const QImage& picture);

// The Canvas of a paint box, drawn with a QPainter (on the widget or into an image).
class QtCanvas : public Canvas {
 public:
  // family: the font family in UTF-8; paintBox: the current size of the surface; grow (may be
  // empty) is told every new size the layout asks for.
  QtCanvas(QPainter& painter, const QString& family, Colour brush, Size paintBox,
           std::function<void(const Size&)> grow = {});

  void SetFont(const CanvasFont& font) override;
  CanvasFont Font() const override { return font_; }
  Colour BrushColour() const override { return brush_; }
  int TextWidth(std::string_view text) override;
  int FontHeight() override { return metrics_.height(); }
  int FontAscent() override { return metrics_.ascent(); }
  void TextOut(int x, int y, std::string_view text) override;
  void FillRect(const Rect& area) override;
  std::optional<Size> LoadPicture(const std::string& path) override;
  void DrawPicture(int x, int y, bool whiteTransparent) override;
  void StretchPicture(const Rect& area) override;
  void DrawCameraIcon(int x, int y) override;
  void FrameRect(const Rect& area, Colour colour, int penWidth) override;
  void Line(int x1, int y1, int x2, int y2, Colour colour, int penWidth) override;
  Size PaintBoxSize() const override { return paintBox_; }
  void SetPaintBoxSize(const Size& size) override;

  // Whether the layout asked for a size other than the one the canvas started with.
  bool Grew() const { return grew_; }

 private:
  void ApplyFont();

  QPainter& painter_;
  QString family_;
  Colour brush_;
  Size paintBox_;
  std::function<void(const Size&)> grow_;
  bool grew_ = false;
  CanvasFont font_;
  QFont qfont_;
  QFontMetrics metrics_;
  QImage picture_;
  QImage transparentPicture_;  // made on first use for the loaded picture
};

// Qt colour of a Windows colour value (0x00BBGGRR).
QColor ToQColor(Colour colour);

}  // namespace karteo
