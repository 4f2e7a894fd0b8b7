// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_canvas.h"

#include <algorithm>
#include <cctype>

namespace karteo::testing {

namespace {

// Stands in for a drawing surface: nothing is painted, and drawing calls are appended to one list
// that tests read back. Text measures follow the size of the current font, while LoadPicture looks
// sizes up in a table filled by AddPicture and remembers the name that the next picture call
// records. Because the list keeps call order, VisibleTexts can work out afterwards which texts a
// later fill wiped out.
std::string LastComponentLower(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

// The right and bottom edges lie outside: a fill of {9, 6, 400, 110} covers y 109 but not y 110.
bool Covers(const Rect& fill, int x, int y) {
  return fill.left <= x && x < fill.right && fill.top <= y && y < fill.bottom;
}

}  // namespace

FakeCanvas::FakeCanvas(Size paintBox, CanvasFont font) : paintBox_(paintBox), font_(font) {}

void FakeCanvas::AddPicture(const std::string& fileName, Size size) {
  pictures_[LastComponentLower(fileName)] = size;
}

// A size without an entry of its own falls back to the defaults of Metrics.
FakeCanvas::Metrics FakeCanvas::MetricsNow() const {
  const auto found = sizeMetrics_.find(font_.size);
  return found == sizeMetrics_.end() ? Metrics{} : found->second;
}

int FakeCanvas::TextWidth(std::string_view text) {
  return static_cast<int>(text.size()) * MetricsNow().characterWidth;
}

void FakeCanvas::TextOut(int x, int y, std::string_view text) {
  DrawCall call;
  call.kind = DrawCall::Kind::kText;
  call.x = x;
  call.y = y;
  call.text = std::string(text);
  // The font is copied into the call, so a later SetFont does not alter what was recorded.
  call.font = font_;
  calls_.push_back(call);
}

void FakeCanvas::FillRect(const Rect& area) {
  DrawCall call;
  call.kind = DrawCall::Kind::kFill;
  call.area = area;
  calls_.push_back(call);
}

std::optional<Size> FakeCanvas::LoadPicture(const std::string& path) {
  // Noted before the lookup, so failed loads are listed too, with the path as given.
  loads_.push_back(path);
  const auto found = pictures_.find(LastComponentLower(path));
  if (found == pictures_.end()) return std::nullopt;
  // Set only on success: after a failed load the earlier picture's name stays in place. The name
  // is the lower-case map key, not the path.
  loaded_ = found->first;
  return found->second;
}

void FakeCanvas::DrawPicture(int x, int y, bool whiteTransparent) {
  DrawCall call;
  call.kind = DrawCall::Kind::kPicture;
  call.x = x;
  call.y = y;
  call.picture = loaded_;
  call.whiteTransparent = whiteTransparent;
  calls_.push_back(call);
}

void FakeCanvas::StretchPicture(const Rect& area) {
  DrawCall call;
  call.kind = DrawCall::Kind::kStretch;
  call.area = area;
  call.picture = loaded_;
  calls_.push_back(call);
}

void FakeCanvas::DrawCameraIcon(int x, int y) {
  DrawCall call;
  call.kind = DrawCall::Kind::kCamera;
  call.x = x;
  call.y = y;
  calls_.push_back(call);
}

void FakeCanvas::FrameRect(const Rect& area, Colour colour, int penWidth) {
  DrawCall call;
  call.kind = DrawCall::Kind::kFrame;
  call.area = area;
  call.colour = colour;
  call.penWidth = penWidth;
  calls_.push_back(call);
}

void FakeCanvas::Line(int x1, int y1, int x2, int y2, Colour colour, int penWidth) {
  DrawCall call;
  call.kind = DrawCall::Kind::kLine;
  call.x = x1;
  call.y = y1;
  // The end point is stored unsorted, so a rising diagonal has a bottom smaller than its top.
  call.area = {x1, y1, x2, y2};
  call.colour = colour;
  call.penWidth = penWidth;
  calls_.push_back(call);
}

std::vector<DrawCall> FakeCanvas::VisibleTexts() const {
  std::vector<DrawCall> visible;
  for (std::size_t i = 0; i < calls_.size(); ++i) {
    if (calls_[i].kind != DrawCall::Kind::kText) continue;
    // Only the text's top left corner is tested, and only against fills recorded after it. A
    // picture drawn over a text does not hide it.
    const bool erased = std::any_of(calls_.begin() + static_cast<long>(i) + 1, calls_.end(),
                                    [&](const DrawCall& later) {
                                      return later.kind == DrawCall::Kind::kFill &&
                                             Covers(later.area, calls_[i].x, calls_[i].y);
                                    });
    if (!erased) visible.push_back(calls_[i]);
  }
  return visible;
}

std::optional<DrawCall> FakeCanvas::VisibleText(const std::string& text) const {
  std::optional<DrawCall> found;
  for (const DrawCall& call : VisibleTexts()) {
    if (call.text == text) found = call;
  }
  return found;
}

std::vector<DrawCall> FakeCanvas::CallsOf(DrawCall::Kind kind) const {
  std::vector<DrawCall> of;
  std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(of),
               [kind](const DrawCall& call) { return call.kind == kind; });
  return of;
}

}  // namespace karteo::testing
