// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "hypertext/canvas.h"
#include "hypertext/qt_glyph_table.h"

class QPainter;

namespace karteo {

// Loads a picture file as the renderer draws it: JPEG (by its content) through libjpeg, BMP and
// every other format through Qt's image plugins; a null image when it cannot be decoded.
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
  // Writes the text still held back (see Flush).
  ~QtCanvas() override;
  QtCanvas(const QtCanvas&) = delete;
  QtCanvas& operator=(const QtCanvas&) = delete;

  // Text written piece by piece is held back and written as one run per line and font, which
  // draws the same for unshaped text at a fraction of the cost; every other drawing call and
  // the destructor write it first.
  void Flush();

  void SetFont(const CanvasFont& font) override;
  CanvasFont Font() const override { return font_; }
  Colour BrushColour() const override { return brush_; }
  int TextWidth(std::string_view text) override;
  int FontHeight() override { return fonts_[currentFont_].height; }
  int FontAscent() override { return fonts_[currentFont_].ascent; }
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
  struct ShapedFont {
    CanvasFont shape;  // colour ignored
    QFont font;
    QFontMetrics metrics;
    int height = 0;  // kept: asking the metrics each time costs a font engine lookup
    int ascent = 0;
    const GlyphTable* glyphs = nullptr;
  };
  struct LoadedPicture {
    std::string path;
    QImage picture;
    QImage transparent;  // made on first use
  };

  void ApplyFont();
  // The width of the text in the current font; the layout measures each piece just before
  // it writes it, so the last answer is kept.
  int MeasuredWidth(std::string_view text);

  // Text held back: it starts at (x, baseline) and ends at endX in one font and colour.
  struct TextRun {
    int x = 0;
    int baseline = 0;
    int endX = 0;
    std::size_t font = 0;
    Colour colour = 0;
    std::string text;  // Windows-1252 bytes
  };

  QPainter& painter_;
  QString family_;
  Colour brush_;
  Size paintBox_;
  std::function<void(const Size&)> grow_;
  bool grew_ = false;
  CanvasFont font_;
  // Fonts, texts and pictures come back while lines are laid out again: each is made once
  // per canvas, that is once per paint.
  std::deque<ShapedFont> fonts_;  // a deque keeps the addresses of its entries
  std::size_t currentFont_ = 0;
  const QFont* painterFont_ = nullptr;
  std::string measuredBytes_;
  std::optional<std::size_t> measuredFont_;
  int measuredWidth_ = 0;
  std::deque<LoadedPicture> pictures_;
  std::optional<TextRun> run_;
  LoadedPicture* picture_ = nullptr;
};

}  // namespace karteo
