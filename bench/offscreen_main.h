// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main function of a window benchmark: a Qt application on the offscreen platform (unless
// QT_QPA_PLATFORM names another), then the benchmarks.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>

namespace karteo::bench {

template <typename Application>
int RunOffscreenBenchmarks(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  Application application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace karteo::bench
