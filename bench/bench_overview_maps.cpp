// SPDX-License-Identifier: GPL-3.0-or-later
// The overview generator's sequence overview on the shared benchmark card file of 100,000
// cards, as a user runs it: the overview pages and index cards, the index rebuild of the
// window's close and the save of the card file (target: under 1 second in all).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "card_file_on_disk.h"
#include "editor/overview_maps.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "storage/card_file_open.h"
#include "storage/card_file_save.h"
#include "storage/index_build.h"
#include "storage/quiet_dialogs.h"
#include "timing.h"

namespace {

using karteo::bench::SecondsSince;
using karteo::bench::SteadyClock;

constexpr int kCards = 100'000;

void BM_SequenceOverviewAndSave(benchmark::State& state) {
  const karteo::bench::CardFileOnDisk& file = karteo::bench::CardFileOnDisk::Get(kCards);
  karteo::QuietDialogs dialogs;
  karteo::SystemRandom random;
  karteo::SystemClock clock;
  karteo::CardFile opened;
  if (!karteo::OpenCardFile(opened, file.cardTable, dialogs, random, clock).opened) std::abort();
  double overview = 0;
  double rebuild = 0;
  double save = 0;
  for (auto _ : state) {
    karteo::CardFile cardFile = opened;
    karteo::OverviewGenerator generator(cardFile);
    const SteadyClock::time_point start = SteadyClock::now();
    const karteo::OverviewOutcome outcome =
        generator.SequenceOverview({"card.bmp", "cards.bmp"}, [](const std::string&) {});
    const double written = SecondsSince(start);
    karteo::BuildPositionIndex(cardFile, dialogs);
    karteo::BuildLinkIndex(cardFile, dialogs);
    const double rebuilt = SecondsSince(start);
    if (outcome.refusal || !karteo::SaveCardFile(cardFile, dialogs).AllSaved()) std::abort();
    const double all = SecondsSince(start);
    overview += written;
    rebuild += rebuilt - written;
    save += all - rebuilt;
    state.SetIterationTime(all);
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["overview_ms"] = 1000 * overview / runs;
  state.counters["index_rebuild_ms"] = 1000 * rebuild / runs;
  state.counters["save_ms"] = 1000 * save / runs;
}
BENCHMARK(BM_SequenceOverviewAndSave)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
