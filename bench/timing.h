// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Times of single steps and plain disk writes, shared by the benchmark programs.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "storage/ttbo2.h"

namespace karteo::bench {

using SteadyClock = std::chrono::steady_clock;

// Seconds passed since start.
inline double SecondsSince(SteadyClock::time_point start) {
  return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

// Sets the counters mean_<unit>, median_<unit>, p95_<unit>, p99_<unit> and max_<unit> from
// the step times (none when there are none).
inline void ReportStepTimes(benchmark::State& state, std::vector<double> times,
                            const std::string& unit) {
  if (times.empty()) return;
  std::sort(times.begin(), times.end());
  double sum = 0;
  for (const double time : times) sum += time;
  state.counters["mean_" + unit] = sum / static_cast<double>(times.size());
  state.counters["median_" + unit] = times[times.size() / 2];
  state.counters["p95_" + unit] = times[times.size() * 95 / 100];
  state.counters["p99_" + unit] = times[times.size() * 99 / 100];
  state.counters["max_" + unit] = times.back();
}

// Writes the bytes to a file block by block and syncs it, as a table save reaches the disk;
// returns the seconds it took.
inline double PlainWrite(const std::string& path, const std::string& bytes) {
  const SteadyClock::time_point start = SteadyClock::now();
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  for (std::size_t done = 0; done < bytes.size(); done += kSaveBlockSize) {
    const std::size_t size = std::min(kSaveBlockSize, bytes.size() - done);
    if (::write(fd, bytes.data() + done, size) != static_cast<ssize_t>(size)) std::abort();
  }
  ::fsync(fd);
  ::close(fd);
  return SecondsSince(start);
}

}  // namespace karteo::bench
