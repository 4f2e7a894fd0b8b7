// SPDX-License-Identifier: GPL-3.0-or-later
// From the program's start to the first card drawn in the learning window, on the offscreen
// platform: the program's windows are made, the card file given at start is opened under the
// progress window, "Lernen" opens the learning window and its hypertext page is drawn.
// Targets: at most 0.2 s at 100,000 cards, 1 s at a million. Each size runs back-to-back and
// after 5 seconds of idle before each start; windows_ms is the part before the card file is
// opened (making every window), the fixed start within the process.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <QApplication>
#include <QPixmap>
#include <QToolButton>

#include <cstdlib>
#include <filesystem>

#include "app/qt_program_windows.h"
#include "app/wnmain.h"
#include "card_file_on_disk.h"
#include "hypertext/fr_html.h"
#include "learning/wnlern.h"
#include "offscreen_main.h"
#include "program/program.h"
#include "silent_media.h"
#include "timing.h"

namespace karteo {
namespace {

using bench::SilentMedia;

void BM_StartToFirstCardDrawn(benchmark::State& state) {
  const bench::CardFileOnDisk& file = bench::CardFileOnDisk::Get(static_cast<int>(state.range(0)));
  const std::filesystem::path home = file.directory / "home";
  std::filesystem::create_directories(home);
  SilentMedia media;
  const auto pause = static_cast<unsigned>(state.range(1));
  double windowsSeconds = 0;
  for (auto _ : state) {
    if (pause > 0) ::sleep(pause);
    const bench::SteadyClock::time_point start = bench::SteadyClock::now();
    Program program;
    program.state.programDirectory = home.string() + "/";
    program.state.programSettingsPath = program.state.programDirectory + "karteo.ini";
    program.state.cardFile.programSettingsPath = program.state.programSettingsPath;
    ProgramWindowsOptions options;
    options.media = &media;
    const ProgramWindows windows(program, options);
    windowsSeconds += bench::SecondsSince(start);
    TF_wnmain& main = windows.Main();
    main.SetStartArgument(file.cardTable);
    main.show();
    // Showing the window queued the opening of the start argument.
    QApplication::processEvents();
    if (!program.state.cardFile.open) std::abort();
    main.TbLern->click();
    QApplication::processEvents();
    const QPixmap drawn = windows.Learning().HtmlFrame().PaintBox()->grab();
    benchmark::DoNotOptimize(drawn.cacheKey());
    state.SetIterationTime(bench::SecondsSince(start));
    windows.Learning().close();
    main.hide();
  }
  state.counters["windows_ms"] = 1000 * windowsSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StartToFirstCardDrawn)
    ->ArgNames({"cards", "pause_s"})
    ->Args({10'000, 0})
    ->Args({100'000, 0})
    ->Args({bench::kMostOpenableCards, 0})
    ->Args({10'000, 5})
    ->Args({100'000, 5})
    ->Args({bench::kMostOpenableCards, 5})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
}  // namespace karteo

int main(int argc, char** argv) {
  return karteo::bench::RunOffscreenBenchmarks<QApplication>(argc, argv);
}
