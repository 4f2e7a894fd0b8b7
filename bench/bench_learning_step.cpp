// A learning step on a card file of 100,000 cards: record a judgement, move the card in the
// position index, choose the next card and run its due test. Reports the median, the 99th
// percentile and the slowest step in microseconds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <utility>
#include <vector>

#include "learning/card_selection.h"
#include "learning/history.h"
#include "learning_card_file.h"
#include "storage/quiet_dialogs.h"
#include "timing.h"

namespace karteo {
namespace {

// The benchmark card file: 100,000 cards with learning histories, and its position index.
CardFile LearnedCardFile(QuietDialogs& dialogs) {
  CardFile file;
  bench::BuildLearningCardFile(file, dialogs);
  file.cards.GoTo(2);
  return file;
}

enum class Method { Standard, StandardWithChecking, Sequence };

void LearningStep(benchmark::State& state, Method method) {
  QuietDialogs dialogs;
  CardFile file = LearnedCardFile(dialogs);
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

BENCHMARK_CAPTURE(LearningStep, standard, Method::Standard)->Iterations(2000);
BENCHMARK_CAPTURE(LearningStep, standard_checking_every_step, Method::StandardWithChecking)
    ->Iterations(2000);
BENCHMARK_CAPTURE(LearningStep, sequence, Method::Sequence)->Iterations(2000);

}  // namespace
}  // namespace karteo

BENCHMARK_MAIN();
