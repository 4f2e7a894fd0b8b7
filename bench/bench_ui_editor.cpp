// SPDX-License-Identifier: GPL-3.0-or-later
// The editor window on the offscreen platform with a card file of 100,000 cards: opening it,
// moving to the next card with F2 until the card is on the page, and storing a card just
// typed into. Each reports the median, the 99th percentile and the slowest step in
// milliseconds (target: medians at most 16 ms).
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QToolButton>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

#include "card_table_builder.h"
#include "editor/wned.h"
#include "hypertext/hypertext_renderer.h"
#include "program/program.h"
#include "storage/index_build.h"
#include "storage/quiet_dialogs.h"
#include "timing.h"

namespace karteo {
namespace {

constexpr int kCards = 100000;

class EditorOnCards {
 public:
  EditorOnCards() : directory_(std::filesystem::temp_directory_path() / "karteo-bench-editor") {
    std::filesystem::create_directories(directory_);
    CardFile& file = program.state.cardFile;
    bench::CardTableBuilder().Build(file.cards, kCards);
    RebuildIndexes(file, dialogs);
    file.highestCardId = kCards;
    file.directory = directory_.string() + "/";
    file.settingsPath = (directory_ / "bench.ini").string();
    program.services.dialogs = &dialogs;
    program.services.renderer = &renderer;
    window = std::make_unique<TF_wned>(program);
  }
  ~EditorOnCards() {
    window.reset();
    std::filesystem::remove_all(directory_);
  }

  // Runs the step and waits until the front side is drawn.
  double Timed(const std::function<void()>& step) {
    const auto begin = std::chrono::steady_clock::now();
    step();
    const QPixmap drawn = window->RichEditKarteVorne->viewport()->grab();
    benchmark::DoNotOptimize(drawn.cacheKey());
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
        .count();
  }

  QuietDialogs dialogs;
  HypertextRenderer renderer;
  Program program;
  std::unique_ptr<TF_wned> window;

 private:
  std::filesystem::path directory_;
};

void BM_OpenEditor(benchmark::State& state) {
  EditorOnCards editor;
  std::vector<double> millis;
  for (auto _ : state) {
    millis.push_back(editor.Timed([&] { editor.window->Show(); }));
    editor.window->close();
  }
  bench::ReportStepTimes(state, millis, "ms");
}
BENCHMARK(BM_OpenEditor)->Iterations(50)->Unit(benchmark::kMillisecond);

void BM_NextCard(benchmark::State& state) {
  EditorOnCards editor;
  editor.window->Show();
  editor.window->findChild<QAction*>("MCardTop")->trigger();
  QAction* next = editor.window->findChild<QAction*>("MCardNext");
  std::vector<double> millis;
  for (auto _ : state) millis.push_back(editor.Timed([&] { next->trigger(); }));
  bench::ReportStepTimes(state, millis, "ms");
}
BENCHMARK(BM_NextCard)->Iterations(500)->Unit(benchmark::kMillisecond);

void BM_SaveTypedCard(benchmark::State& state) {
  EditorOnCards editor;
  editor.window->Show();
  QPlainTextEdit* front = editor.window->RichEditKarteVorne;
  QToolButton* save = editor.window->CardSave;
  std::vector<double> millis;
  for (auto _ : state) {
    front->insertPlainText("x");
    millis.push_back(editor.Timed([&] { save->click(); }));
  }
  bench::ReportStepTimes(state, millis, "ms");
}
BENCHMARK(BM_SaveTypedCard)->Iterations(500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace karteo

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
