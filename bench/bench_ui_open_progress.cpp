// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a card file with valid indexes under the program's progress window (offscreen)
// against opening it with the quiet dialogs, run by turns in each iteration so that both see
// the same machine load. Target: at most 1.3 times the quiet opening.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "program/program.h"
#include "app/dlok.h"
#include "app/dlprogr.h"
#include "app/dlyesno.h"
#include "app/qt_dialogs.h"
#include "card_file_on_disk.h"
#include "offscreen_main.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "storage/card_file_open.h"
#include "storage/quiet_dialogs.h"
#include "timing.h"

namespace karteo {
namespace {

using bench::CardFileOnDisk;

double Open(const CardFileOnDisk& file, Dialogs& dialogs) {
  CardFile cardFile;
  SystemRandom random;
  SystemClock clock;
  const bench::SteadyClock::time_point start = bench::SteadyClock::now();
  if (!OpenCardFile(cardFile, file.cardTable, dialogs, random, clock).opened) std::abort();
  const double seconds = bench::SecondsSince(start);
  if (cardFile.changed) std::abort();  // nothing may have been rebuilt
  return seconds;
}

void BM_OpenWithProgressWindow(benchmark::State& state) {
  const CardFileOnDisk& file = CardFileOnDisk::Get(static_cast<int>(state.range(0)));
  Program program;
  TF_dlok message(program);
  TF_dlyesno question(program);
  TF_dlprogr progress;
  SystemClock clock;
  QtDialogs windowed(message, question, progress, clock);
  QuietDialogs quiet;
  double quietSeconds = 0;
  double windowSeconds = 0;
  for (auto _ : state) {
    quietSeconds += Open(file, quiet);
    const double seconds = Open(file, windowed);
    windowSeconds += seconds;
    state.SetIterationTime(seconds);
  }
  state.counters["quiet_ms"] = 1000 * quietSeconds / static_cast<double>(state.iterations());
  state.counters["window_vs_quiet"] = windowSeconds / quietSeconds;
}
BENCHMARK(BM_OpenWithProgressWindow)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(bench::kMostOpenableCards)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace
}  // namespace karteo

int main(int argc, char** argv) {
  return karteo::bench::RunOffscreenBenchmarks<QApplication>(argc, argv);
}
