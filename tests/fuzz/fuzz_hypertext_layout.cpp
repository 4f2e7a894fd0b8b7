// SPDX-License-Identifier: GPL-3.0-or-later
// Card sides are arbitrary bytes: laying one out must never crash or hang, must keep within
// the link area table, and must leave the paint box within its bounds.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "hypertext/hypertext_renderer.h"

namespace {

// Fixed metrics that follow the font size a little, so that taller text lays lines out again.
class FuzzCanvas final : public karteo::Canvas {
 public:
  void SetFont(const karteo::CanvasFont& font) override { font_ = font; }
  karteo::CanvasFont Font() const override { return font_; }
  karteo::Colour BrushColour() const override { return karteo::colours::kWhite; }
  int TextWidth(std::string_view text) override { return 7 * static_cast<int>(text.size()); }
  int FontHeight() override { return 16 + (font_.size % 7); }
  int FontAscent() override { return 12 + (font_.size % 5); }
  void TextOut(int, int, std::string_view) override {}
  void FillRect(const karteo::Rect&) override {}
  std::optional<karteo::Size> LoadPicture(const std::string& path) override {
    if (path.find("leer") != std::string::npos) return std::nullopt;
    return karteo::Size{static_cast<int>(path.size()) * 9, 40};
  }
  void DrawPicture(int, int, bool) override {}
  void StretchPicture(const karteo::Rect&) override {}
  void DrawCameraIcon(int, int) override {}
  void FrameRect(const karteo::Rect&, karteo::Colour, int) override {}
  void Line(int, int, int, int, karteo::Colour, int) override {}
  karteo::Size PaintBoxSize() const override { return size_; }
  void SetPaintBoxSize(const karteo::Size& size) override {
    if (size.width < size_.width || size.height < size_.height) std::abort();  // only grows
    size_ = size;
  }

 private:
  karteo::CanvasFont font_;
  karteo::Size size_{300, 200};
};

class CountingMedia final : public karteo::Media {
 public:
  void PlayVideo(const std::string&, const karteo::Rect&) override { ++videos; }
  void PlaySound(const std::string&) override {}
  void Stop() override {}
  int videos = 0;
};

// A card file directory with a few media files for the side texts to name.
std::string MediaDirectory() {
  static const std::string directory = [] {
    const auto path = std::filesystem::temp_directory_path() /
                      ("karteo-fuzz-hypertext-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    for (const char* name : {"a.bmp", "b.jpg", "c.avi", "d.wav", "leer.bmp", "e.mpg"}) {
      std::ofstream(path / name) << "media";
    }
    return path.string() + "/";
  }();
  return directory;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string side(reinterpret_cast<const char*>(data), size);
  karteo::RenderEnvironment environment;
  environment.locations.cardFileDirectory = MediaDirectory();
  CountingMedia media;
  environment.media = &media;
  environment.linkState = [](long id) { return static_cast<int>(id % 4); };
  karteo::HypertextRenderer renderer;
  FuzzCanvas canvas;
  if (renderer.Render(side, canvas, nullptr, environment) != 1) std::abort();
  if (renderer.LinkAreas().size() > karteo::HypertextRenderer::kMaxLinkAreas) std::abort();
  if (media.videos > 1) std::abort();
  for (const karteo::LinkArea& area : renderer.LinkAreas()) {
    if (area.left > area.right || area.top > area.bottom) std::abort();
    (void)renderer.HitTest(area.left, area.top);
  }
  return 0;
}
