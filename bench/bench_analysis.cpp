// SPDX-License-Identifier: GPL-3.0-or-later
// The learning analysis over the shared benchmark card file (100,000 cards with learning
// histories): "Berechnen" of the progress chart, the per-card view's next card, and the
// virtual weighting of every card with the index rebuild.
#include <benchmark/benchmark.h>

#include "analysis/card_statistics.h"
#include "analysis/progress_chart.h"
#include "analysis/statistics_maintenance.h"
#include "learning_card_file.h"
#include "storage/index_build.h"
#include "storage/quiet_dialogs.h"

namespace karteo {
namespace {

// Each benchmark calls this before its timing loop, so building the cards is not timed and each
// works on a card file of its own.
CardFile BenchmarkCardFile(QuietDialogs& dialogs) {
  CardFile file;
  bench::BuildLearningCardFile(file, dialogs);
  return file;
}

void ProgressChartBerechnen(benchmark::State& state) {
  QuietDialogs dialogs;
  const CardFile file = BenchmarkCardFile(dialogs);
  const LocalTime local = LocalTimeAt(bench::kAfterNewestPresentation);
  for (auto _ : state) {
    // The local time is worked out once before the loop, so the loop times the chart computation
    // alone.
    benchmark::DoNotOptimize(ComputeProgress(file.cards, static_cast<int>(state.range(0)), 3,
                                             bench::kAfterNewestPresentation, local));
  }
}
BENCHMARK(ProgressChartBerechnen)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

void CardStatisticsNextCard(benchmark::State& state) {
  QuietDialogs dialogs;
  const CardFile file = BenchmarkCardFile(dialogs);
  int position = 2;
  for (auto _ : state) {
    // The position is looked up in the position index first; the record number it yields is what
    // CardView needs to reach the card's rows.
    const int record = CardRecordAtPosition(file.positionIndex, position);
    const CardView card(file.cards, record);
    benchmark::DoNotOptimize(ViewCardStatistics(card, ParseTimeRow(card.TimeRow()).times,
                                                ReadAnswerRow(card.YesNoRow()),
                                                StatisticsForm::kBrowsing));
    // Steps through positions 2, 999, 1996 and so on, so successive rounds read cards far apart. A
    // step that would reach the last record or go past it starts again at 2.
    position = position + 997 < file.cards.RecordCount() - 1 ? position + 997 : 2;
  }
}
BENCHMARK(CardStatisticsNextCard)->Unit(benchmark::kMicrosecond);

void VirtualWeightingWithIndexRebuild(benchmark::State& state) {
  QuietDialogs dialogs;
  CardFile file = BenchmarkCardFile(dialogs);
  for (auto _ : state) {
    // The card file is not reset between rounds, so from the second round on cards are weighted
    // that were weighted before. Both calls count towards the measured time.
    WeightCards(file.cards, 0, 60, true);
    RebuildIndexes(file, dialogs);
  }
}
BENCHMARK(VirtualWeightingWithIndexRebuild)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace karteo

BENCHMARK_MAIN();
