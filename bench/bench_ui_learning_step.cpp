// SPDX-License-Identifier: GPL-3.0-or-later
// From the key press of a judgement to the next card drawn on the hypertext page, in the
// learning window on the offscreen platform, with a card file of 100,000 cards. Reports the
// median, the 99th percentile and the slowest step in milliseconds.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "app/qt_program_windows.h"
#include "hypertext/fr_html.h"
#include "learning/wnlern.h"
#include "learning_card_file.h"
#include "offscreen_main.h"
#include "program/program.h"
#include "silent_media.h"
#include "storage/index_build.h"
#include "storage/quiet_dialogs.h"
#include "timing.h"

// The entry of Qt's key handling that runs the shortcut map, as a real key press does.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k,
                                               Qt::KeyboardModifiers mods,
                                               const QString& text = QString(),
                                               bool autorep = false, ushort count = 1);

namespace karteo {
namespace {

using bench::SilentMedia;

// A learner who looks at each card for eight seconds.
class SteppingClock final : public Clock {
 public:
  std::uint32_t Now() const override { return now; }
  LocalTime LocalNow() const override { return {}; }
  std::uint64_t Milliseconds() const override { return 1000ULL * now; }
  std::uint32_t now = bench::kAfterNewestPresentation;
};

void BM_JudgementToNextCardDrawn(benchmark::State& state) {
  const std::filesystem::path directory =
      std::filesystem::temp_directory_path() / "karteo-bench-learning-step";
  std::filesystem::create_directories(directory);
  QuietDialogs dialogs;
  SilentMedia media;
  SteppingClock clock;
  SystemRandom random;
  Program program;
  bench::OpenLearningCardFile(program, directory, dialogs);

  ProgramWindowsOptions options;
  options.dialogs = &dialogs;
  options.clock = &clock;
  options.random = &random;
  options.media = &media;
  const ProgramWindows windows(program, options);
  TF_wnlern& window = windows.Learning();
  window.resize(800, 600);
  window.show();
  QApplication::setActiveWindow(&window);
  QApplication::processEvents();
  QWidget* paintBox = window.HtmlFrame().PaintBox();
  std::vector<double> millis;

  for (auto _ : state) {
    clock.now += 8;
    const auto begin = std::chrono::steady_clock::now();
    const int key = millis.size() % 4 == 3 ? Qt::Key_Delete : Qt::Key_Return;
    qt_sendShortcutOverrideEvent(&window, 0, key, Qt::NoModifier);
    const QPixmap drawn = paintBox->grab();
    benchmark::DoNotOptimize(drawn.cacheKey());
    millis.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
            .count());
  }
  bench::ReportStepTimes(state, millis, "ms");
  // Every key press presented a new card.
  state.counters["presented"] = static_cast<double>(window.Selection().state.presentedCount);
  window.close();
  std::filesystem::remove_all(directory);
}

BENCHMARK(BM_JudgementToNextCardDrawn)->Iterations(500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace karteo

int main(int argc, char** argv) {
  return karteo::bench::RunOffscreenBenchmarks<QApplication>(argc, argv);
}
