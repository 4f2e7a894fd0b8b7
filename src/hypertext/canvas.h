// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace karteo {

// The font the layout asks for. Sizes are points; the colour is a Windows colour value.
struct CanvasFont {
  int size = 10;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  Colour colour = colours::kBlack;
  friend bool operator==(const CanvasFont&, const CanvasFont&) = default;
};

// What the hypertext layout needs of a drawing surface: the paint box of a hypertext frame
// with its canvas. Coordinates are paint box pixels; a Rect's right and bottom lie one past
// its last pixel, as everywhere. Text is Windows-1252 bytes.
class Canvas {
 public:
  virtual ~Canvas() = default;

  // The font used by TextWidth, FontHeight, FontAscent and TextOut from now on.
  virtual void SetFont(const CanvasFont& font) = 0;
  virtual CanvasFont Font() const = 0;
  // The page colour that FillRect paints with.
  virtual Colour BrushColour() const = 0;

  // Width of the text in the current font; 0 for an empty text.
  virtual int TextWidth(std::string_view text) = 0;
  // Line height and baseline offset of the current font.
  virtual int FontHeight() = 0;
  virtual int FontAscent() = 0;
  // Writes the text with its top left corner at (x, y) in the current font.
  virtual void TextOut(int x, int y, std::string_view text) = 0;
  // Paints the rectangle with the brush colour (also used to erase).
  virtual void FillRect(const Rect& area) = 0;

  // Loads a picture file into the canvas's one picture slot, replacing the previous one;
  // its size, or nothing when the file cannot be read or decoded.
  virtual std::optional<Size> LoadPicture(const std::string& path) = 0;
  // Draws the loaded picture at its own size with its top left corner at (x, y); with
  // whiteTransparent, white pixels leave the page visible.
  virtual void DrawPicture(int x, int y, bool whiteTransparent) = 0;
  // Draws the loaded picture stretched into the rectangle.
  virtual void StretchPicture(const Rect& area) = 0;
  // Draws the 16 x 16 camera icon with its top left corner at (x, y), white transparent.
  virtual void DrawCameraIcon(int x, int y) = 0;

  // Outlines the rectangle with a pen of that colour and width.
  virtual void FrameRect(const Rect& area, Colour colour, int penWidth) = 0;
  // Draws a straight line with a pen of that colour and width.
  virtual void Line(int x1, int y1, int x2, int y2, Colour colour, int penWidth) = 0;

  // The paint box's size: the layout width and the scrollable extent.
  virtual Size PaintBoxSize() const = 0;
  // Enlarges (or sets) the paint box; later drawing may use the whole new area.
  virtual void SetPaintBoxSize(const Size& size) = 0;
};

// The panel in which a side's video plays, laid over the paint box.
class VideoPanel {
 public:
  virtual ~VideoPanel() = default;
  virtual void Hide() = 0;
  // Shows the panel over the area (paint box coordinates).
  virtual void Place(const Rect& area) = 0;
};

}  // namespace karteo
