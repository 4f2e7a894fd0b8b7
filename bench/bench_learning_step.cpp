// SPDX-License-Identifier: GPL-3.0-or-later
// A learning step on a card file of 10,000, 100,000 and 1,000,000 cards opened from disk:
// record a judgement, move the card in the position index, choose the next card and run its
// due test. Reports the mean, the median, the 95th and 99th percentile and the slowest step in
// microseconds. Targets: 99th percentile at most 0.5 ms at 1,000,000 cards, both methods; the
// mean at most 2 times from 100,000 to 1,000,000 cards.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <utility>
#include <vector>

#include "card_file_on_disk.h"
#include "learning/card_selection.h"
#include "learning/history.h"
#include "learning_card_file.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "storage/card_file_open.h"
#include "storage/quiet_dialogs.h"
#include "timing.h"

namespace karteo {
namespace {

// The benchmark card file with learning histories, opened as the program opens it.
void OpenLearnedCardFile(CardFile& file, int cards, QuietDialogs& dialogs) {
  SystemRandom random;
  SystemClock clock;
  if (!OpenCardFile(file, bench::CardFileOnDisk::Get(cards).cardTable, dialogs, random, clock)
           .opened) {
    std::abort();
  }
  file.cards.GoTo(2);
}

enum class Method { Standard, StandardWithChecking, Sequence };

void LearningStep(benchmark::State& state, Method method) {
  QuietDialogs dialogs;
  CardFile file;
  OpenLearnedCardFile(file, static_cast<int>(state.range(0)), dialogs);
  SystemRandom random;
  CardSelection selection(file, random, dialogs);
  SelectionSettings settings;
  settings.checkEvery = method == Method::StandardWithChecking ? 1 : 0;
  settings.sequenceMethod = method == Method::Sequence;
  std::uint32_t now = bench::kAfterNewestPresentation;
  std::uint32_t previousStep = now;
  selection.StartSession(settings, now);
  std::mt19937 learner(99);
  std::vector<double> micros;

  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    const int record = file.cards.RecordNo();
    const bool known = learner() % 100 < 75;
    const std::uint32_t seconds = SecondsOnCard(now, previousStep);
    if (JudgementIsRecorded(file.cards, record, known, selection.state.overlearning)) {
      const JudgementResult result = RecordJudgement(file.cards, record, known, now, seconds,
                                                     selection.state.weightZeroCount, dialogs);
      selection.UpdatePositionIndex(record, CardView(file.cards, record).Id(), result.newRetention,
                                    result.oldRetention);
    }
    ChoiceResult choice = selection.ChooseNextCard(now);
    if (choice.sessionEnded) selection.StartSession(settings, now);
    choice = selection.CheckDue(choice.record, now);
    selection.CardPresented(CardView(file.cards, choice.record).Id());
    micros.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin)
            .count());
    now += 8;
  }

  bench::ReportStepTimes(state, std::move(micros), "us");
}

void CardCounts(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Iterations(2000);
}
BENCHMARK_CAPTURE(LearningStep, standard, Method::Standard)->Apply(CardCounts);
BENCHMARK_CAPTURE(LearningStep, standard_checking_every_step, Method::StandardWithChecking)
    ->Apply(CardCounts);
BENCHMARK_CAPTURE(LearningStep, sequence, Method::Sequence)->Apply(CardCounts);

}  // namespace
}  // namespace karteo

BENCHMARK_MAIN();
