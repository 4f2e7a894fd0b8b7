// SPDX-License-Identifier: GPL-3.0-or-later
// Layout of a typical rich card side (about 2,000 characters, 20 links, 5 pictures, mixed
// formatting) on a canvas of fixed metrics: the cost of the renderer's own work per paint.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "hypertext/hypertext_renderer.h"
#include "rich_side.h"
#include "support/temp_dir.h"

namespace karteo {
namespace {

// A canvas that measures every character 7 pixels wide and draws nothing.
class MeasuringCanvas final : public Canvas {
 public:
  void SetFont(const CanvasFont& font) override { font_ = font; }
  CanvasFont Font() const override { return font_; }
  Colour BrushColour() const override { return colours::kWhite; }
  int TextWidth(std::string_view text) override { return 7 * static_cast<int>(text.size()); }
  int FontHeight() override { return 16; }
  int FontAscent() override { return 12; }
  void TextOut(int, int, std::string_view) override {}
  void FillRect(const Rect&) override {}
  std::optional<Size> LoadPicture(const std::string&) override { return Size{120, 80}; }
  void DrawPicture(int, int, bool) override {}
  void StretchPicture(const Rect&) override {}
  void DrawCameraIcon(int, int) override {}
  void FrameRect(const Rect&, Colour, int) override {}
  void Line(int, int, int, int, Colour, int) override {}
  Size PaintBoxSize() const override { return size_; }
  void SetPaintBoxSize(const Size& size) override { size_ = size; }
  void Reset() { size_ = {600, 400}; }

 private:
  CanvasFont font_;
  Size size_{600, 400};
};

// The picture files hold no picture: the canvas measures every picture the same.
void WritePictures(const testing::TempDir& directory) {
  for (int i = 0; i < bench::kRichSidePictures; ++i) {
    std::ofstream(directory.path() / bench::RichSidePicture(i, false)) << "picture";
  }
}

void BM_LayoutRichSide(benchmark::State& state) {
  const testing::TempDir pictures;
  WritePictures(pictures);
  const std::string side = bench::RichSide(false);
  RenderEnvironment environment;
  environment.locations.cardFileDirectory = pictures.path().string() + "/";
  environment.linkState = [](long id) { return static_cast<int>(id % 4); };
  HypertextRenderer renderer;
  MeasuringCanvas canvas;
  for (auto _ : state) {
    canvas.Reset();
    benchmark::DoNotOptimize(renderer.Render(side, canvas, nullptr, environment));
  }
  state.counters["characters"] = static_cast<double>(side.size());
  state.counters["links"] = static_cast<double>(renderer.LinkAreas().size());
}
BENCHMARK(BM_LayoutRichSide)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace karteo

BENCHMARK_MAIN();
