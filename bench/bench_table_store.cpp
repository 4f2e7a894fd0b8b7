// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and saving a card table of 100,000 cards, each compared with a plain read or write
// of the same bytes in the same run (targets: at most 3 times as long), and the memory that a
// loaded table takes compared with its file size (target: at most 3 times). Loading is also
// compared with reading the file into fresh memory, which pays for memory as loading must.
// Loading runs at 10,000, 100,000 and 1,000,000 cards, back-to-back and after 5 seconds of
// idle before each load (a host may take back memory from an idle virtual machine).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "card_table_builder.h"
#include "storage/card_schema.h"
#include "storage/ttbo2.h"

namespace {

using karteo::TTbo2;
using Clock = std::chrono::steady_clock;

constexpr int kCards = 100000;
constexpr int kPauseSeconds = 5;
constexpr std::size_t kPlainBlock = 1024 * 1024;

double Seconds(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Resident memory of this process in bytes, as the kernel counts it: whatever way loading
// gets its memory (heap or mappings), its touched pages show here.
struct Resident {
  std::size_t now = 0;
  std::size_t peak = 0;  // high-water mark since the last ResetResidentPeak()
};

// Reads VmRSS and VmHWM without touching the heap, so that reading does not move them.
Resident ReadResident() {
  char text[4096];
  const int fd = ::open("/proc/self/status", O_RDONLY);
  const ssize_t n = fd < 0 ? -1 : ::read(fd, text, sizeof text - 1);
  if (fd >= 0) ::close(fd);
  if (n <= 0) std::abort();
  text[n] = '\0';
  const auto kilobytes = [&](const char* key) {
    const char* line = std::strstr(text, key);
    if (line == nullptr) std::abort();
    return std::strtoull(line + std::strlen(key), nullptr, 10) * 1024;
  };
  return {kilobytes("VmRSS:"), kilobytes("VmHWM:")};
}

// Lets the high-water mark start again from the current resident size.
void ResetResidentPeak() {
  const int fd = ::open("/proc/self/clear_refs", O_WRONLY);
  if (fd < 0 || ::write(fd, "5", 1) != 1) std::abort();
  ::close(fd);
}

// The generated card table, written once to a temporary directory.
struct CardTableFile {
  std::filesystem::path directory;
  std::string path;
  std::string bytes;

  static const CardTableFile& Get(int cards = kCards) {
    static std::map<int, std::unique_ptr<CardTableFile>> files;
    std::unique_ptr<CardTableFile>& file = files[cards];
    if (file == nullptr) file.reset(new CardTableFile(cards));
    return *file;
  }
  ~CardTableFile() {
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
  }

 private:
  explicit CardTableFile(int count) {
    std::string pattern = (std::filesystem::temp_directory_path() / "karteo-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    directory = pattern;
    path = (directory / "cards.tbo").string();
    {
      TTbo2 cards;
      karteo::bench::CardTableBuilder().Build(cards, count);
      if (!cards.Save(path)) std::abort();
    }
    bytes.resize(std::filesystem::file_size(path));
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0 || ::read(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
      std::abort();
    }
    ::close(fd);
  }
};

// Reads the file block by block, as any program reading it would.
double PlainRead(const std::string& path, std::vector<char>& block) {
  const Clock::time_point start = Clock::now();
  const int fd = ::open(path.c_str(), O_RDONLY);
  while (::read(fd, block.data(), block.size()) > 0) benchmark::DoNotOptimize(block.data());
  ::close(fd);
  return Seconds(start);
}

// Reads the whole file into fresh memory of its size, as a program that keeps the bytes
// does; unlike PlainRead this pays for the memory as loading does.
double ReadIntoMemory(const std::string& path, std::size_t size) {
  const Clock::time_point start = Clock::now();
  const std::unique_ptr<char[]> bytes(new char[size]);
  const int fd = ::open(path.c_str(), O_RDONLY);
  for (std::size_t done = 0; done < size;) {
    const ssize_t n = ::read(fd, bytes.get() + done, size - done);
    if (n <= 0) std::abort();
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  benchmark::DoNotOptimize(bytes.get());
  return Seconds(start);
}

// Writes the bytes block by block and syncs them, as Save does.
double PlainWrite(const std::string& path, const std::string& bytes) {
  const Clock::time_point start = Clock::now();
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  for (std::size_t done = 0; done < bytes.size(); done += karteo::kSaveBlockSize) {
    const std::size_t size = std::min(karteo::kSaveBlockSize, bytes.size() - done);
    if (::write(fd, bytes.data() + done, size) != static_cast<ssize_t>(size)) std::abort();
  }
  ::fsync(fd);
  ::close(fd);
  return Seconds(start);
}

// Arguments: the card count, the seconds of idle before each load.
void BM_LoadCardTable(benchmark::State& state) {
  const CardTableFile& file = CardTableFile::Get(static_cast<int>(state.range(0)));
  const auto pause = static_cast<unsigned>(state.range(1));
  std::vector<char> block(kPlainBlock);
  double plain = 0;
  double intoMemory = 0;
  double load = 0;
  for (auto _ : state) {
    if (pause > 0) ::sleep(pause);
    TTbo2 cards;
    cards.Separator = karteo::kCardFileSeparator;
    const Clock::time_point start = Clock::now();
    if (!cards.Load(file.path)) std::abort();
    const double seconds = Seconds(start);
    load += seconds;
    state.SetIterationTime(seconds);
    plain += PlainRead(file.path, block);
    intoMemory += ReadIntoMemory(file.path, file.bytes.size());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.bytes.size()));
  state.counters["file_MB"] = static_cast<double>(file.bytes.size()) / 1e6;
  state.counters["plain_read_ms"] = 1000 * plain / static_cast<double>(state.iterations());
  state.counters["load_vs_plain_read"] = load / plain;
  state.counters["load_vs_read_into_memory"] = load / intoMemory;
}
BENCHMARK(BM_LoadCardTable)
    ->ArgNames({"cards", "pause_s"})
    ->Args({10'000, 0})
    ->Args({100'000, 0})
    ->Args({1'000'000, 0})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK(BM_LoadCardTable)
    ->ArgNames({"cards", "pause_s"})
    ->Args({10'000, kPauseSeconds})
    ->Args({100'000, kPauseSeconds})
    ->Args({1'000'000, kPauseSeconds})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4);

void BM_SaveCardTable(benchmark::State& state) {
  const CardTableFile& file = CardTableFile::Get();
  TTbo2 cards;
  cards.Separator = karteo::kCardFileSeparator;
  if (!cards.Load(file.path)) std::abort();
  const std::string plainPath = (file.directory / "plain.tbo").string();
  const std::string savePath = (file.directory / "saved.tbo").string();
  double plain = 0;
  double save = 0;
  for (auto _ : state) {
    plain += PlainWrite(plainPath, file.bytes);
    const Clock::time_point start = Clock::now();
    if (!cards.Save(savePath)) std::abort();
    const double seconds = Seconds(start);
    save += seconds;
    state.SetIterationTime(seconds);
  }
  if (std::filesystem::file_size(savePath) != file.bytes.size()) std::abort();
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.bytes.size()));
  state.counters["plain_write_ms"] = 1000 * plain / static_cast<double>(state.iterations());
  state.counters["save_vs_plain_write"] = save / plain;
}
BENCHMARK(BM_SaveCardTable)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Memory taken while loading (peak) and by the loaded table (held), per byte of the file.
// Freed heap is handed back first, so that loading cannot reuse pages already resident.
void BM_LoadedTableMemory(benchmark::State& state) {
  const CardTableFile& file = CardTableFile::Get(static_cast<int>(state.range(0)));
  double peak = 0;
  double held = 0;
  for (auto _ : state) {
    TTbo2 cards;
    cards.Separator = karteo::kCardFileSeparator;
    ::malloc_trim(0);
    ResetResidentPeak();
    const std::size_t before = ReadResident().now;
    if (!cards.Load(file.path)) std::abort();
    const Resident after = ReadResident();
    peak = static_cast<double>(after.peak - before);
    held = static_cast<double>(after.now - before);
  }
  const double size = static_cast<double>(file.bytes.size());
  state.counters["peak_memory_vs_file"] = peak / size;
  state.counters["held_memory_vs_file"] = held / size;
}
BENCHMARK(BM_LoadedTableMemory)
    ->ArgName("cards")
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
