// SPDX-License-Identifier: GPL-3.0-or-later
// The same rich card side as the layout benchmark, laid out and drawn with QPainter into an
// image through the program's canvas: the cost of one paint of the hypertext page.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <string>

#include "hypertext/hypertext_renderer.h"
#include "hypertext/qt_canvas.h"
#include "offscreen_main.h"
#include "rich_side.h"
#include "support/temp_dir.h"

namespace karteo {
namespace {

void WritePictures(const testing::TempDir& directory) {
  QImage picture(120, 80, QImage::Format_RGB32);
  picture.fill(QColor(200, 40, 40));
  for (int i = 0; i < bench::kRichSidePictures; ++i) {
    const std::string name = bench::RichSidePicture(i, true);
    picture.save(QString::fromStdString((directory.path() / name).string()),
                 name.ends_with(".jpg") ? "JPEG" : "BMP");
  }
}

void BM_RenderRichSideIntoImage(benchmark::State& state) {
  const testing::TempDir pictures;
  WritePictures(pictures);
  const std::string side = bench::RichSide(true);
  RenderEnvironment environment;
  environment.locations.cardFileDirectory = pictures.path().string() + "/";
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
  return karteo::bench::RunOffscreenBenchmarks<QGuiApplication>(argc, argv);
}
