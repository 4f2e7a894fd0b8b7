// SPDX-License-Identifier: GPL-3.0-or-later
// The card search over the shared benchmark card file (100,000 cards) for a string that no
// card holds, on both sides, markup stripped (target: at most 30 ms, and at most 3 times a
// plain memmem over the same card texts).
#include <benchmark/benchmark.h>
#include <string.h>

#include <string_view>

#include "browse/card_search.h"
#include "card_table_builder.h"
#include "cards/card_view.h"
#include "timing.h"

namespace {

using karteo::TTbo2;
using Clock = karteo::bench::SteadyClock;
using karteo::bench::SecondsSince;

constexpr int kCards = 100000;
constexpr std::string_view kNowhere = "zqxjv";

const TTbo2& Cards() {
  static const TTbo2 cards = [] {
    TTbo2 table;
    karteo::bench::CardTableBuilder().Build(table, kCards);
    return table;
  }();
  return cards;
}

// What a search can at best cost: one memmem over each stored side, without plain text or case.
double PlainMemmem(const TTbo2& cards) {
  const karteo::CardColumns columns(cards);
  const auto start = Clock::now();
  int hits = 0;
  for (int record = 2; record < cards.RecordCount(); ++record) {
    const karteo::CardView card(cards, columns, record);
    for (const std::string_view side : {card.Question(), card.Answer()}) {
      hits += memmem(side.data(), side.size(), kNowhere.data(), kNowhere.size()) != nullptr;
    }
  }
  benchmark::DoNotOptimize(hits);
  return SecondsSince(start);
}

void BM_SearchForAStringNoCardHolds(benchmark::State& state) {
  TTbo2 cards = Cards();
  const karteo::SearchQuery query =
      karteo::MakeSearchQuery(kNowhere, "", karteo::SearchJoin::kOr, karteo::SearchSides::kBoth);
  double searching = 0;
  double memmemAlone = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    karteo::CardSearch search;
    const karteo::SearchOutcome outcome = search.Start(cards, query);
    const double seconds = SecondsSince(start);
    if (outcome.found) state.SkipWithError("a card holds the string");
    state.SetIterationTime(seconds);
    searching += seconds;
    memmemAlone += PlainMemmem(cards);
  }
  state.counters["memmem_ms"] = 1000 * memmemAlone / static_cast<double>(state.iterations());
  state.counters["search_vs_memmem"] = searching / memmemAlone;
}
BENCHMARK(BM_SearchForAStringNoCardHolds)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
