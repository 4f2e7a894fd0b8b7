// SPDX-License-Identifier: GPL-3.0-or-later
// The search window "Suchen" on the offscreen platform: from the click on "Starten" to
// "Zeichenfolge(n) nicht gefunden" in its status line, for a string that no card holds, at
// 10,000, 100,000 and 1,000,000 cards, against the core search of the same query in the same
// iteration. The window runs the search in slices between which it takes its events and
// draws its count at most about 30 times a second (target: at most 1.3 times the core search).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <filesystem>
#include <string_view>

#include "browse/card_search.h"
#include "browse/wnsuch.h"
#include "card_table_builder.h"
#include "offscreen_main.h"
#include "program/program.h"
#include "support/temp_dir.h"
#include "timing.h"

namespace karteo {
namespace {

constexpr std::string_view kNowhere = "zqxjv";

void BM_SearchWindowForAStringNoCardHolds(benchmark::State& state) {
  testing::TempDir directory;
  Program program;
  bench::CardTableBuilder().Build(program.state.cardFile.cards, static_cast<int>(state.range(0)));
  program.state.cardFile.settingsPath = directory.File("kartei.ini");
  TF_wnsuch window(program);
  window.Show();
  window.EditString1->setText(QString::fromUtf8(kNowhere.data(), kNowhere.size()));
  QApplication::processEvents();
  const SearchQuery query = MakeSearchQuery(kNowhere, "", SearchJoin::kOr, SearchSides::kBoth);
  double windowSeconds = 0;
  double coreSeconds = 0;
  for (auto _ : state) {
    window.StatusBarSuche->clearMessage();
    const bench::SteadyClock::time_point start = bench::SteadyClock::now();
    window.BitBtnStart->click();
    while (window.StatusBarSuche->currentMessage() != "Zeichenfolge(n) nicht gefunden") {
      QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    const double seconds = bench::SecondsSince(start);
    state.SetIterationTime(seconds);
    windowSeconds += seconds;

    const bench::SteadyClock::time_point coreStart = bench::SteadyClock::now();
    CardSearch search;
    if (search.Start(program.state.cardFile.cards, query).found) std::abort();
    coreSeconds += bench::SecondsSince(coreStart);
  }
  state.counters["core_ms"] = 1000 * coreSeconds / static_cast<double>(state.iterations());
  state.counters["window_vs_core"] = windowSeconds / coreSeconds;
}
BENCHMARK(BM_SearchWindowForAStringNoCardHolds)
    ->ArgName("cards")
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace
}  // namespace karteo

int main(int argc, char** argv) {
  return karteo::bench::RunOffscreenBenchmarks<QApplication>(argc, argv);
}
