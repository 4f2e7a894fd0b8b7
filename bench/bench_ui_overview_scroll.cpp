// SPDX-License-Identifier: GPL-3.0-or-later
// The overview table on the offscreen platform with the shared benchmark card file (100,000
// cards): one page down, from the key to the grid drawn again (target: under 16 ms, one frame).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QTableWidget>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "browse/wntab.h"
#include "card_table_builder.h"
#include "program/program.h"
#include "timing.h"

namespace karteo {
namespace {

// Times a Page Down as one synchronous step: the key event goes straight to the grid, and grabbing
// the grid into a pixmap forces the drawing. The cards are built in memory; the temporary
// directory serves only the settings path.
void BM_OverviewPageDown(benchmark::State& state) {
  Program program;
  bench::CardTableBuilder().Build(program.state.cardFile.cards, 100000);
  const std::filesystem::path directory =
      std::filesystem::temp_directory_path() / "karteo-bench-overview";
  std::filesystem::create_directories(directory);
  program.state.cardFile.settingsPath = (directory / "bench.ini").string();
  TF_wntab window(program);
  window.show();
  window.resize(840, 700);
  // Works off the pending show and resize events, which would otherwise fall into the first timed
  // step.
  QApplication::processEvents();
  std::vector<double> millis;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    // sendEvent returns after the key is handled and takes no ownership, so the event may live on
    // the stack.
    QApplication::sendEvent(window.StringGridTab, &press);
    const QPixmap drawn = window.StringGridTab->grab();
    benchmark::DoNotOptimize(drawn.cacheKey());
    millis.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
            .count());
  }
  bench::ReportStepTimes(state, millis, "ms");
  state.counters["lines"] = window.VisibleCards();
  state.counters["first_record"] = window.Position();
  window.close();
  std::filesystem::remove_all(directory);
}

// With 500 steps the 99th percentile is sorted index 500 * 99 / 100 = 495, the fifth slowest step.
BENCHMARK(BM_OverviewPageDown)->Iterations(500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace karteo

int main(int argc, char** argv) {
  // Must come before QApplication is made, which picks its platform then.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
