// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "hypertext/canvas.h"

namespace karteo::testing {

// One drawing call the fake canvas saw.
struct DrawCall {
  enum class Kind { kText, kFill, kPicture, kStretch, kCamera, kFrame, kLine };
  Kind kind = Kind::kText;
  int x = 0;  // text, picture and camera position; line start
  int y = 0;
  Rect area;  // fill, stretch and frame rectangle; line end in right/bottom
  std::string text;
  CanvasFont font;      // font in use for text
  std::string picture;  // the loaded picture for picture and stretch calls
  bool whiteTransparent = false;
  Colour colour = 0;  // frame and line pen
  int penWidth = 0;
};

// A canvas of fixed metrics: every character 7 pixels wide, lines 16 high with ascent 12 (a
// size may be given other metrics), pictures known by file name. Records every call.
class FakeCanvas : public Canvas {
 public:
  struct Metrics {
    int characterWidth = 7;
    int height = 16;
    int ascent = 12;
  };

  explicit FakeCanvas(Size paintBox = {400, 300}, CanvasFont font = {});

  // Metrics of text in a font size other than the default ones.
  void SetMetricsForSize(int size, Metrics metrics) { sizeMetrics_[size] = metrics; }
  // A picture file (matched by the last path component, without letter case) and its size.
  void AddPicture(const std::string& fileName, Size size);

  void SetFont(const CanvasFont& font) override { font_ = font; }
  CanvasFont Font() const override { return font_; }
  Colour BrushColour() const override { return brush_; }
  int TextWidth(std::string_view text) override;
  int FontHeight() override { return MetricsNow().height; }
  int FontAscent() override { return MetricsNow().ascent; }
  void TextOut(int x, int y, std::string_view text) override;
  void FillRect(const Rect& area) override;
  std::optional<Size> LoadPicture(const std::string& path) override;
  void DrawPicture(int x, int y, bool whiteTransparent) override;
  void StretchPicture(const Rect& area) override;
  void DrawCameraIcon(int x, int y) override;
  void FrameRect(const Rect& area, Colour colour, int penWidth) override;
  void Line(int x1, int y1, int x2, int y2, Colour colour, int penWidth) override;
  Size PaintBoxSize() const override { return paintBox_; }
  void SetPaintBoxSize(const Size& size) override { paintBox_ = size; }

  const std::vector<DrawCall>& Calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }
  // The text calls that are still visible: each one not painted over by a later fill.
  std::vector<DrawCall> VisibleTexts() const;
  // The last visible text call writing exactly this text; nothing when there is none.
  std::optional<DrawCall> VisibleText(const std::string& text) const;
  // Calls of one kind, in order.
  std::vector<DrawCall> CallsOf(DrawCall::Kind kind) const;
  // Paths given to LoadPicture, in order.
  const std::vector<std::string>& LoadedPaths() const { return loads_; }

 private:
  Metrics MetricsNow() const;

  Size paintBox_;
  CanvasFont font_;
  Colour brush_ = colours::kWhite;
  std::map<int, Metrics> sizeMetrics_;
  std::map<std::string, Size> pictures_;
  std::string loaded_;
  std::vector<std::string> loads_;
  std::vector<DrawCall> calls_;
};

// The video panel of a test: remembers where it was placed.
class RecordingVideoPanel : public VideoPanel {
 public:
  void Hide() override {
    visible = false;
    ++hides;
  }
  void Place(const Rect& area) override {
    visible = true;
    placed = area;
  }
  bool visible = true;
  int hides = 0;
  Rect placed;
};

}  // namespace karteo::testing
