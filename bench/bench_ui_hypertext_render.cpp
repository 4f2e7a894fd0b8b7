// The same rich card side as the layout benchmark, laid out and drawn with QPainter into an
// image through the program's canvas: the cost of one paint of the hypertext page.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "hypertext/hypertext_renderer.h"
#include "hypertext/qt_canvas.h"

namespace karteo {
namespace {

std::string RichSide() {
  std::string side;
  for (int sentence = 0; sentence < 20; ++sentence) {
    side += "Der <b>Satz</b> Nummer " + std::to_string(sentence) +
            " hat <i>kursive</i> und <font size=\"14\">grosse</font> Worte, dann ";
    side += "<a href=\"" + std::to_string(sentence + 1) + "\">Verweis " + std::to_string(sentence) +
            "</a> ";
    if (sentence % 4 == 0) {
      // Pictures alternate between JPEG and BMP files.
      side += "<img src=\"bild" + std::to_string(sentence / 4) +
              (sentence % 8 == 0 ? ".jpg" : ".bmp") + "\">";
    }
    side += sentence % 3 == 0 ? "<br>" : " ";
  }
  return side;
}

class PictureDirectory {
 public:
  PictureDirectory() {
    path_ = std::filesystem::temp_directory_path() / "karteo-bench-render";
    std::filesystem::create_directories(path_);
    QImage picture(120, 80, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 40));
    for (int i = 0; i < 5; ++i) {
      const bool jpeg = i % 2 == 0;
      const std::string name = "bild" + std::to_string(i) + (jpeg ? ".jpg" : ".bmp");
      picture.save(QString::fromStdString((path_ / name).string()), jpeg ? "JPEG" : "BMP");
    }
  }
  ~PictureDirectory() { std::filesystem::remove_all(path_); }
  std::string Directory() const { return path_.string() + "/"; }

 private:
  std::filesystem::path path_;
};

void BM_RenderRichSideIntoImage(benchmark::State& state) {
  const PictureDirectory pictures;
  const std::string side = RichSide();
  RenderEnvironment environment;
  environment.locations.cardFileDirectory = pictures.Directory();
  environment.linkState = [](long id) { return static_cast<int>(id % 4); };
  HypertextRenderer renderer;
  QImage image(600, 1200, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    QtCanvas canvas(painter, "DejaVu Sans", colours::kWhite, {600, 1200});
    CanvasFont font;
    font.size = 12;
    canvas.SetFont(font);
    benchmark::DoNotOptimize(renderer.Render(side, canvas, nullptr, environment));
  }
  state.counters["links"] = static_cast<double>(renderer.LinkAreas().size());
}
BENCHMARK(BM_RenderRichSideIntoImage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace karteo

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
