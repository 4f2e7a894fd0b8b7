// SPDX-License-Identifier: GPL-3.0-or-later
// Whole processes as a learner starts them, timed from the start to the end of the process,
// back-to-back and after 5 seconds of idle before each start (a host may take back memory
// from an idle virtual machine), at 10,000, 100,000 and 1,000,000 cards:
// - `karteo-tool check` opens the card file as the program does (the three tables, the index
//   checks) and ends;
// - `karteo --screenshot` starts the program on the card file on the offscreen platform, makes
//   every window, opens the card file under the progress window, draws the main window and
//   ends.
// peak_MiB is the process's peak resident memory, file_MiB the bytes of the three tables.
// Run under `taskset -c 0,1` for two cores: the processes inherit it. Each program is started
// by a small runner (this program again, with --run-and-report-peak) that forks it: the
// kernel's peak for a process started straight from this one would include this process's
// own memory, which holds a card file while it writes it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "card_file_on_disk.h"
#include "timing.h"

extern char** environ;

namespace karteo::bench {
namespace {

#ifndef KARTEO_PROGRAMS_DIR
#error "KARTEO_PROGRAMS_DIR names the build's src directory"
#endif

struct Finished {
  double seconds = 0;
  double peakMiB = 0;
};

constexpr const char* kRunnerOption = "--run-and-report-peak";

std::string& Self() {
  static std::string self;
  return self;
}

// Runs the program with these arguments to its end; aborts when it fails.
Finished RunToEnd(const std::vector<std::string>& program, const std::string& home,
                  const std::string& peakFile) {
  std::vector<std::string> arguments = {Self(), kRunnerOption, peakFile};
  arguments.insert(arguments.end(), program.begin(), program.end());
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> variables = {"KARTEO_HOME=" + home, "QT_QPA_PLATFORM=offscreen"};
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string text = *variable;
    if (!text.starts_with("KARTEO_HOME=") && !text.starts_with("QT_QPA_PLATFORM=")) {
      variables.push_back(text);
    }
  }
  std::vector<char*> envp;
  for (std::string& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const SteadyClock::time_point start = SteadyClock::now();
  pid_t child = 0;
  if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) std::abort();
  int status = 0;
  if (::waitpid(child, &status, 0) != child) std::abort();
  const double seconds = SecondsSince(start);
  posix_spawn_file_actions_destroy(&actions);
  // karteo-tool check ends with 0 when the indexes are valid.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
  std::ifstream peak(peakFile);
  double kilobytes = 0;
  if (!(peak >> kilobytes)) std::abort();
  return {seconds, kilobytes / 1024.0};
}

// The runner: forks and runs argv[3..], writes the child's peak resident memory in KiB to
// argv[2] and ends with the child's exit status.
int RunAndReportPeak(char** argv) {
  const pid_t child = ::fork();
  if (child < 0) return 127;
  if (child == 0) {
    ::execv(argv[3], argv + 3);
    ::_exit(127);
  }
  int status = 0;
  rusage usage{};
  if (::wait4(child, &status, 0, &usage) != child) return 127;
  std::ofstream(argv[2]) << usage.ru_maxrss << "\n";
  return WIFEXITED(status) ? WEXITSTATUS(status) : 127;
}

enum class Program { kToolCheck, kProgramScreenshot };

// Arguments: the card count, the seconds of idle before each start.
void RunProcesses(benchmark::State& state, Program program) {
  const CardFileOnDisk& file = CardFileOnDisk::Get(static_cast<int>(state.range(0)));
  const auto pause = static_cast<unsigned>(state.range(1));
  const std::string home = (file.directory / "home").string();
  std::filesystem::create_directories(home);
  const std::string programs = KARTEO_PROGRAMS_DIR;
  const std::string screenshot = (file.directory / "start.png").string();
  const std::string peakFile = (file.directory / "peak.txt").string();
  const std::vector<std::string> arguments =
      program == Program::kToolCheck
          ? std::vector<std::string>{programs + "/cli/karteo-tool", "check", file.cardTable}
          : std::vector<std::string>{programs + "/app/karteo", "--screenshot", screenshot,
                                     file.cardTable};
  double peak = 0;
  for (auto _ : state) {
    if (pause > 0) ::sleep(pause);
    const Finished finished = RunToEnd(arguments, home, peakFile);
    state.SetIterationTime(finished.seconds);
    peak = std::max(peak, finished.peakMiB);
  }
  double fileBytes = 0;
  for (const std::string& table : {file.cardTable, file.positionIndex, file.linkIndex}) {
    fileBytes += static_cast<double>(std::filesystem::file_size(table));
  }
  state.counters["peak_MiB"] = peak;
  state.counters["file_MiB"] = fileBytes / (1024.0 * 1024.0);
}

void BM_ToolCheck(benchmark::State& state) { RunProcesses(state, Program::kToolCheck); }
void BM_ProgramStartToMainWindow(benchmark::State& state) {
  RunProcesses(state, Program::kProgramScreenshot);
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgNames({"cards", "pause_s"});
  for (const int pause : {0, 5}) {
    for (const int cards : {10'000, 100'000, kMostOpenableCards}) benchmark->Args({cards, pause});
  }
  benchmark->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
}
BENCHMARK(BM_ToolCheck)->Apply(Sizes);
BENCHMARK(BM_ProgramStartToMainWindow)->Apply(Sizes);

}  // namespace
}  // namespace karteo::bench

int main(int argc, char** argv) {
  if (argc >= 4 && std::string(argv[1]) == karteo::bench::kRunnerOption) {
    return karteo::bench::RunAndReportPeak(argv);
  }
  karteo::bench::Self() = argv[0];
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
