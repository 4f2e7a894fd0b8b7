// SPDX-License-Identifier: GPL-3.0-or-later
// From a key press in the comparison input or the typing window to its status line drawn, on
// the offscreen platform, beside the learning window with a card file of 100,000 cards.
// Reports the median, the 99th percentile and the slowest key in milliseconds.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

#include "answer/wntipp.h"
#include "answer/wnvgl.h"
#include "app/qt_program_windows.h"
#include "learning/wnlern.h"
#include "learning_card_file.h"
#include "program/program.h"
#include "silent_media.h"
#include "storage/index_build.h"
#include "storage/quiet_dialogs.h"
#include "timing.h"

namespace karteo {
namespace {

using bench::SilentMedia;

class FixedClock final : public Clock {
 public:
  std::uint32_t Now() const override { return bench::kAfterNewestPresentation; }
  LocalTime LocalNow() const override { return {}; }
  std::uint64_t Milliseconds() const override { return 0; }
};

void PressKey(QWidget* widget, QChar character) {
  QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(character));
  QApplication::sendEvent(widget, &release);
}

// The program with the benchmark card file open and the learning window on screen; `open`
// shows the answer window, `next` gives the key to press and `status` the field to draw.
void RunKeys(benchmark::State& state, const std::function<void(ProgramWindows&)>& open,
             const std::function<void(ProgramWindows&, QWidget*&, QChar&, QWidget*&)>& next) {
  const std::filesystem::path directory =
      std::filesystem::temp_directory_path() / "karteo-bench-answer-keys";
  std::filesystem::create_directories(directory);
  QuietDialogs dialogs;
  SilentMedia media;
  FixedClock clock;
  SystemRandom random;
  Program program;
  bench::OpenLearningCardFile(program, directory, dialogs);

  ProgramWindowsOptions options;
  options.dialogs = &dialogs;
  options.clock = &clock;
  options.random = &random;
  options.media = &media;
  ProgramWindows windows(program, options);
  windows.Learning().show();
  QApplication::processEvents();
  open(windows);
  QApplication::processEvents();
  std::vector<double> millis;
  for (auto _ : state) {
    QWidget* input = nullptr;
    QWidget* status = nullptr;
    QChar key;
    next(windows, input, key, status);
    const auto begin = std::chrono::steady_clock::now();
    PressKey(input, key);
    const QPixmap drawn = status->grab();
    benchmark::DoNotOptimize(drawn.cacheKey());
    millis.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
            .count());
  }
  bench::ReportStepTimes(state, millis, "ms");
  windows.Learning().close();
  std::filesystem::remove_all(directory);
}

void BM_ComparisonKeyToStatusLine(benchmark::State& state) {
  const QString keys = QString::fromUtf8("Antwort xq ");
  int pressed = 0;
  RunKeys(
      state,
      [](ProgramWindows& windows) {
        windows.Learning().Session().ShowCompanion(CompanionWindow::kComparison);
      },
      [&](ProgramWindows& windows, QWidget*& input, QChar& key, QWidget*& status) {
        TF_wnvgl& vgl = windows.Comparison();
        // A long input starts over (untimed), as a new card empties it.
        if (vgl.RichEditVgl->toPlainText().size() > 150) vgl.RichEditVgl->clear();
        input = vgl.RichEditVgl;
        key = keys[pressed++ % keys.size()];
        status = vgl.StatusBarVgl;
      });
}

void BM_TypingKeyToStatusLine(benchmark::State& state) {
  int pressed = 0;
  RunKeys(
      state,
      [](ProgramWindows& windows) {
        windows.Learning().Session().ShowCompanion(CompanionWindow::kTyping);
      },
      [&pressed](ProgramWindows& windows, QWidget*& input, QChar& key, QWidget*& status) {
        TF_wntipp& tipp = windows.Typing();
        const QString source = windows.Learning().RichEditTextKarte->toPlainText();
        // The last key would complete the text and judge the card: start over (untimed).
        if (tipp.RichEditTipp->toPlainText().size() + 1 >= source.size())
          tipp.RichEditTipp->clear();
        const qsizetype at = tipp.RichEditTipp->toPlainText().size();
        input = tipp.RichEditTipp;
        // Every fourth key is wrong, so that the check takes it out and shows the error.
        key = pressed++ % 4 == 3 ? QChar('#') : source[at];
        status = tipp.EditKommentar;
      });
}

BENCHMARK(BM_ComparisonKeyToStatusLine)->Iterations(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypingKeyToStatusLine)->Iterations(2000)->Unit(benchmark::kMillisecond);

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
