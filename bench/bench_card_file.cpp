// SPDX-License-Identifier: GPL-3.0-or-later
// Card files of 10,000, 100,000 and 1,000,000 cards (999,998 where the card file is opened):
// opening with valid indexes (target: at
// most 2 times loading its three tables alone), opening with both index files missing, the
// position index build (target: at most 300 ms at 1,000,000 cards), the two index builds
// together (target: under 150 ms at 100,000 cards), and saving (target: at most 3 times a
// plain write of the same bytes).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "card_file_on_disk.h"
#include "card_table_builder.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "storage/card_file.h"
#include "storage/card_file_open.h"
#include "storage/card_file_save.h"
#include "storage/card_schema.h"
#include "storage/index_build.h"
#include "storage/quiet_dialogs.h"
#include "timing.h"

namespace {

using karteo::CardFile;
using karteo::TTbo2;
using karteo::bench::CardFileOnDisk;
using Clock = karteo::bench::SteadyClock;
using karteo::bench::PlainWrite;
using karteo::bench::SecondsSince;

// Each benchmark here takes its card count from the range argument, which this helper reads.
// Opening and saving work on card files on disk and report manual times, so that the baselines
// measured in the same loop, loading the tables alone or writing plain bytes, stay out of the
// result and appear only in the counters. The index builds run on a generated table in memory and
// let the library time the whole loop body. A failed step aborts the process, so no figure comes
// from incomplete work.
int Cards(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

void CardCounts(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(10'000)->Arg(100'000)->Arg(1'000'000);
}

// Opening with valid indexes needs card IDs below 999999: a million cards less two.
void OpenableCardCounts(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(10'000)->Arg(100'000)->Arg(karteo::bench::kMostOpenableCards);
}

// Loading the three tables and nothing else.
double LoadTablesAlone(const CardFileOnDisk& file) {
  TTbo2 cards, position, link;
  // The separators are set before the clock starts, so the time covers the three loads alone.
  for (TTbo2* table : {&cards, &position, &link}) table->Separator = karteo::kCardFileSeparator;
  const Clock::time_point start = Clock::now();
  // The first failed load skips the others, but it also aborts, so a returned time stands for
  // three loaded tables.
  if (!cards.Load(file.cardTable) || !position.Load(file.positionIndex) ||
      !link.Load(file.linkIndex)) {
    std::abort();
  }
  return SecondsSince(start);
}

// Returns the seconds spent in OpenCardFile alone; the dialogs, the random source and the clock
// are made before the start. The caller passes the card file in, to inspect or use it afterwards.
double Open(const CardFileOnDisk& file, CardFile& cardFile) {
  karteo::QuietDialogs dialogs;
  karteo::SystemRandom random;
  karteo::SystemClock clock;
  const Clock::time_point start = Clock::now();
  if (!karteo::OpenCardFile(cardFile, file.cardTable, dialogs, random, clock).opened) std::abort();
  return SecondsSince(start);
}

void BM_OpenWithValidIndexes(benchmark::State& state) {
  const CardFileOnDisk& file = CardFileOnDisk::Get(Cards(state));
  double tablesAlone = 0;
  double open = 0;
  for (auto _ : state) {
    tablesAlone += LoadTablesAlone(file);
    // A fresh card file for each round. Its destruction at the end of the body costs no reported
    // time, since only the seconds handed to SetIterationTime count.
    CardFile cardFile;
    const double seconds = Open(file, cardFile);
    if (cardFile.changed) std::abort();  // nothing may have been rebuilt
    open += seconds;
    state.SetIterationTime(seconds);
  }
  // The sums cover all rounds: 0.5 s over 10 rounds gives 50 ms. The ratio below divides sum by
  // sum, so the number of rounds cancels out.
  state.counters["tables_alone_ms"] = 1000 * tablesAlone / static_cast<double>(state.iterations());
  state.counters["open_vs_tables_alone"] = open / tablesAlone;
}
BENCHMARK(BM_OpenWithValidIndexes)
    ->Apply(OpenableCardCounts)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

void BM_OpenRebuildingBothIndexes(benchmark::State& state) {
  const CardFileOnDisk& file = CardFileOnDisk::Get(Cards(state));
  for (auto _ : state) {
    // Removing a file that is not there is no error, so a round works whether or not the previous
    // one left index files behind. Both removals happen before Open starts its clock.
    std::filesystem::remove(file.positionIndex);
    std::filesystem::remove(file.linkIndex);
    CardFile cardFile;
    const double seconds = Open(file, cardFile);
    if (!cardFile.changed) std::abort();  // the indexes must have been rebuilt
    state.SetIterationTime(seconds);
  }
  // Puts the index files back once the rounds are over; BM_SaveCardFile, registered later, reads
  // both of them from disk.
  file.RestoreIndexes();
}
BENCHMARK(BM_OpenRebuildingBothIndexes)
    ->Apply(OpenableCardCounts)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// Builds the index(es) over and over on one generated card table.
void BuildIndexes(benchmark::State& state, void (*build)(CardFile&, karteo::Dialogs&)) {
  // The card table is generated once, before the loop, and every round builds into the same card
  // file. From the second round on, a build therefore meets the indexes of the round before.
  CardFile cardFile;
  karteo::bench::CardTableBuilder().Build(cardFile.cards, Cards(state));
  karteo::QuietDialogs dialogs;
  for (auto _ : state) {
    build(cardFile, dialogs);
    benchmark::DoNotOptimize(cardFile.positionIndex.RecordCount());
  }
  // The position index must hold two records more than there are cards: 10,002 for 10,000 cards.
  // Checked once after the loop, outside the timing.
  if (cardFile.positionIndex.RecordCount() != Cards(state) + 2) std::abort();
}

// Gives the position build alone the signature that BuildIndexes takes as its function pointer;
// RebuildIndexes is passed directly.
void BuildPosition(CardFile& cardFile, karteo::Dialogs& dialogs) {
  karteo::BuildPositionIndex(cardFile, dialogs);
}

BENCHMARK_CAPTURE(BuildIndexes, position_index, BuildPosition)
    ->Apply(CardCounts)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(BuildIndexes, both_indexes, karteo::RebuildIndexes)
    ->Apply(CardCounts)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

std::string ReadAll(const std::string& path) {
  std::string bytes(std::filesystem::file_size(path), '\0');
  const int fd = ::open(path.c_str(), O_RDONLY);
  // One read must deliver the whole file; a short read aborts just as an error does.
  if (fd < 0 || ::read(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    std::abort();
  }
  ::close(fd);
  return bytes;
}

void BM_SaveCardFile(benchmark::State& state) {
  const CardFileOnDisk& file = CardFileOnDisk::Get(Cards(state));
  CardFile cardFile;
  // Opened once, and the returned time is dropped: only saving is measured, and every round saves
  // this same card file.
  Open(file, cardFile);
  const std::string plainPath = (file.directory / "plain.bin").string();
  const std::string tables[] = {ReadAll(file.cardTable), ReadAll(file.positionIndex),
                                ReadAll(file.linkIndex)};
  karteo::QuietDialogs dialogs;
  double plain = 0;
  double save = 0;
  for (auto _ : state) {
    // Three separate writes, one per table, instead of one write of all the bytes, so that the
    // baseline also handles three files' worth of opening and closing. They are done before the
    // save's clock starts.
    for (const std::string& bytes : tables) plain += PlainWrite(plainPath, bytes);
    const Clock::time_point start = Clock::now();
    if (!karteo::SaveCardFile(cardFile, dialogs).AllSaved()) std::abort();
    const double seconds = SecondsSince(start);
    save += seconds;
    state.SetIterationTime(seconds);
  }
  state.counters["plain_write_ms"] = 1000 * plain / static_cast<double>(state.iterations());
  state.counters["save_vs_plain_write"] = save / plain;
}
BENCHMARK(BM_SaveCardFile)
    ->Apply(OpenableCardCounts)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
