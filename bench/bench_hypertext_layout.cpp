// Layout of a typical rich card side (about 2,000 characters, 20 links, 5 pictures, mixed
// formatting) on a canvas of fixed metrics: the cost of the renderer's own work per paint.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "hypertext/hypertext_renderer.h"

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

// The side: sentences with bold, italic and sized words, a link in every sentence and a
// picture in every fourth one.
std::string RichSide() {
  std::string side;
  for (int sentence = 0; sentence < 20; ++sentence) {
    side += "Der <b>Satz</b> Nummer " + std::to_string(sentence) +
            " hat <i>kursive</i> und <font size=\"14\">grosse</font> Worte, dann ";
    side += "<a href=\"" + std::to_string(sentence + 1) + "\">Verweis " + std::to_string(sentence) +
            "</a> ";
    if (sentence % 4 == 0) side += "<img src=\"bild" + std::to_string(sentence / 4) + ".bmp\">";
    side += sentence % 3 == 0 ? "<br>" : " ";
  }
  return side;
}

class PictureDirectory {
 public:
  PictureDirectory() {
    path_ = std::filesystem::temp_directory_path() / "karteo-bench-layout";
    std::filesystem::create_directories(path_);
    for (int i = 0; i < 5; ++i) {
      std::ofstream(path_ / ("bild" + std::to_string(i) + ".bmp")) << "picture";
    }
  }
  ~PictureDirectory() { std::filesystem::remove_all(path_); }
  std::string Directory() const { return path_.string() + "/"; }

 private:
  std::filesystem::path path_;
};

void BM_LayoutRichSide(benchmark::State& state) {
  const PictureDirectory pictures;
  const std::string side = RichSide();
  RenderEnvironment environment;
  environment.locations.cardFileDirectory = pictures.Directory();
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
