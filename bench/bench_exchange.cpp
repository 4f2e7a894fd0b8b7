// SPDX-License-Identifier: GPL-3.0-or-later
// The exchange formats on the shared benchmark card table of 100,000 cards: each export (text
// cards and table, target: at most 3 times a plain synced write of the same bytes), each
// import pass over the file (target: at most 3 times a plain read of the same bytes), and the
// import of 100,000 text cards into an empty card file with the index rebuild and the save
// (target: under 1 second).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "card_table_builder.h"
#include "exchange/card_export.h"
#include "exchange/exchange_files.h"
#include "exchange/table_import.h"
#include "exchange/text_import.h"
#include "fresh_card_file.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/random.h"
#include "storage/card_file.h"
#include "storage/card_file_open.h"
#include "storage/card_file_save.h"
#include "storage/quiet_dialogs.h"
#include "support/card_file_builder.h"
#include "timing.h"

namespace {

using karteo::CardFile;
using Clock = karteo::bench::SteadyClock;
using karteo::bench::PlainWrite;
using karteo::bench::SecondsSince;

// Measures exports and imports of one generated card table against plain file access with the same
// bytes. The first use of ExchangeFiles::Get builds the table, exports it in both formats and
// writes an empty card file; the benchmarks share these. MeasureExport repeats an export and its
// safe write, while each import starts from a card file that OpenEmpty has just reset. Only the
// work itself goes into the manual times, with the baselines summed up beside it for the counters.
constexpr int kCards = 100000;
// Used by both formats, whereas the card separator belongs to the text cards and the quote to the
// table. Export and import must agree on these bytes: change them here, not at a single call.
constexpr char kSeparator = '\xA4';
constexpr char kCardSeparator = '|';
constexpr char kQuote = '\xA6';

// The benchmark card table, both exports of it on disk and an empty card file to import into.
struct ExchangeFiles {
  std::filesystem::path directory;
  CardFile cards;
  std::string textCards;  // format A
  std::string table;      // format B
  std::string emptyCardFile;

  // The static is built on the first call and destroyed at process exit, which removes the
  // directory. The benchmarks call this before their loops, so the expensive setup is never timed.
  static const ExchangeFiles& Get() {
    static const ExchangeFiles files;
    return files;
  }
  std::string File(const std::string& name) const { return (directory / name).string(); }

 private:
  ExchangeFiles() {
    std::string pattern = (std::filesystem::temp_directory_path() / "karteo-bench-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so the pattern must be a writable string;
    // afterwards it holds the name of the new directory.
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    directory = pattern;
    karteo::bench::CardTableBuilder().Build(cards.cards, kCards);
    const karteo::ExportOutcome text =
        karteo::ExportTextCards(cards.cards, kSeparator, kCardSeparator);
    const karteo::ExportOutcome table = karteo::ExportCardTable(cards.cards, kSeparator, kQuote);
    // Both exports must contain every card, as the import benchmark later expects exactly kCards
    // cards back from the text file.
    if (text.cardsWritten != kCards || table.cardsWritten != kCards) std::abort();
    if (!karteo::WriteFileSafely(File("karten.txt"), text.fileBytes) ||
        !karteo::WriteFileSafely(File("tabelle.txt"), table.fileBytes)) {
      std::abort();
    }
    textCards = text.fileBytes;
    // The local export outcome hides the member of the same name, hence the explicit this.
    this->table = table.fileBytes;
    emptyCardFile = karteo::testing::CardFileBuilder().Write(directory.string(), "leer");
    // The untouched copy from which OpenEmpty restores the card file, since the imports write to
    // the original.
    std::filesystem::copy_file(emptyCardFile, File("leer.orig"));
  }
  ~ExchangeFiles() {
    std::error_code ignored;
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(directory, ignored);
  }
};

double PlainRead(const std::string& path) {
  const Clock::time_point start = Clock::now();
  // Sizing and allocating the buffer counts towards the time, so the baseline pays for memory as
  // an import that keeps the text does.
  std::string bytes(std::filesystem::file_size(path), '\0');
  const int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0 || ::read(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    std::abort();
  }
  ::close(fd);
  benchmark::DoNotOptimize(bytes.data());
  return SecondsSince(start);
}

// Takes any callable that turns the card table into an ExportOutcome. The bytes must be the output
// of that same export, or the ratio would compare different amounts of data.
template <typename Export>
void MeasureExport(benchmark::State& state, const std::string& bytes, Export exportCards) {
  const ExchangeFiles& files = ExchangeFiles::Get();
  double plain = 0;
  double exported = 0;
  for (auto _ : state) {
    plain += PlainWrite(files.File("plain.bin"), bytes);
    const Clock::time_point start = Clock::now();
    const karteo::ExportOutcome outcome = exportCards(files.cards.cards);
    if (outcome.cardsWritten != kCards) std::abort();
    // The write belongs to the measured time, because the baseline is a write to disk too. Both
    // files lie in the same directory and are overwritten in each round.
    if (!karteo::WriteFileSafely(files.File("export.txt"), outcome.fileBytes)) std::abort();
    const double seconds = SecondsSince(start);
    exported += seconds;
    state.SetIterationTime(seconds);
  }
  state.counters["plain_write_ms"] = 1000 * plain / static_cast<double>(state.iterations());
  // With 0.2 s of plain writes and 0.5 s of exports in total, the ratio is 2.5, within the target
  // of 3.
  state.counters["export_vs_plain_write"] = exported / plain;
}

void BM_ExportTextCards(benchmark::State& state) {
  MeasureExport(state, ExchangeFiles::Get().textCards, [](const karteo::TTbo2& cards) {
    return karteo::ExportTextCards(cards, kSeparator, kCardSeparator);
  });
}
BENCHMARK(BM_ExportTextCards)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ExportTable(benchmark::State& state) {
  MeasureExport(state, ExchangeFiles::Get().table, [](const karteo::TTbo2& cards) {
    return karteo::ExportCardTable(cards, kSeparator, kQuote);
  });
}
BENCHMARK(BM_ExportTable)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Each round imports into the empty card file anew.
CardFile OpenEmpty(const ExchangeFiles& files, karteo::QuietDialogs& dialogs) {
  return karteo::bench::OpenFreshCopy(files.File("leer.orig"), files.emptyCardFile, dialogs);
}

// The text import's read and passes alone against a plain read, and the whole import with the
// index rebuild and the save.
void BM_ImportTextCards(benchmark::State& state) {
  const ExchangeFiles& files = ExchangeFiles::Get();
  karteo::QuietDialogs dialogs;
  karteo::SystemRandom random;
  karteo::SystemClock clock;
  double plain = 0;
  double passes = 0;
  double whole = 0;
  for (auto _ : state) {
    // Restoring and opening the empty card file comes before the clock starts. Without it, the
    // second round would import into a file that already holds the cards.
    CardFile cardFile = OpenEmpty(files, dialogs);
    plain += PlainRead(files.File("karten.txt"));
    const Clock::time_point start = Clock::now();
    const std::optional<std::string> text = karteo::ReadTextFile(files.File("karten.txt"));
    if (!text) std::abort();
    // Splits off the reading time, which counts in both results: for the read and check, and for
    // the whole import.
    const Clock::time_point afterRead = Clock::now();
    if (!karteo::CheckTextCards(*text, kSeparator, kCardSeparator).passed) std::abort();
    passes += SecondsSince(start);
    const Clock::time_point importStart = Clock::now();
    const karteo::TextImportOutcome outcome =
        karteo::ImportTextCards(cardFile, *text, {}, dialogs, random, clock);
    if (outcome.cardsImported != kCards) std::abort();
    if (!karteo::SaveCardFile(cardFile, dialogs).AllSaved()) std::abort();
    const double seconds =
        std::chrono::duration<double>(afterRead - start).count() + SecondsSince(importStart);
    whole += seconds;
    state.SetIterationTime(seconds);
  }
  state.counters["plain_read_ms"] = 1000 * plain / static_cast<double>(state.iterations());
  state.counters["read_and_check_vs_plain_read"] = passes / plain;
  state.counters["import_with_save_ms"] = 1000 * whole / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ImportTextCards)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The table import: reading the table and writing the card table file (with its backup).
void BM_ImportTable(benchmark::State& state) {
  const ExchangeFiles& files = ExchangeFiles::Get();
  karteo::QuietDialogs dialogs;
  double plain = 0;
  double imported = 0;
  for (auto _ : state) {
    CardFile cardFile = OpenEmpty(files, dialogs);
    // The import both reads the exchange file and writes a card table, so its baseline is a read
    // plus a write, each of the exported table's bytes.
    plain +=
        PlainRead(files.File("tabelle.txt")) + PlainWrite(files.File("plain.bin"), files.table);
    const Clock::time_point start = Clock::now();
    const std::optional<std::string> table = karteo::ReadTextFile(files.File("tabelle.txt"));
    if (!table) std::abort();
    // Success is judged by the written flag; no separate save follows, as the import writes the
    // card table file itself.
    if (!karteo::ImportCardTable(cardFile, *table, kSeparator, kQuote).written) std::abort();
    const double seconds = SecondsSince(start);
    imported += seconds;
    state.SetIterationTime(seconds);
  }
  state.counters["plain_read_and_write_ms"] =
      1000 * plain / static_cast<double>(state.iterations());
  state.counters["import_vs_plain_read_and_write"] = imported / plain;
}
BENCHMARK(BM_ImportTable)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
