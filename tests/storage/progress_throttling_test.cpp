// SPDX-License-Identifier: GPL-3.0-or-later
// The throttled progress window tells the same story as the unthrottled one: the same texts
// in the same order, and the same bar position whenever a text, a range or the end comes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <string>

#include "platform/throttled_progress.h"
#include "storage/card_file.h"
#include "storage/card_file_open.h"
#include "storage/card_file_save.h"
#include "storage/index_build.h"
#include "support/card_file_builder.h"
#include "support/fake_random.h"
#include "support/logging_progress.h"
#include "support/temp_dir.h"

namespace karteo {
namespace {

using testing::CardFileBuilder;
using testing::FakeRandom;
using testing::LoggingProgress;
using testing::TempDir;

// A clock whose millisecond counter moves on at every read, as time passes while the work
// runs.
class RunningClock final : public Clock {
 public:
  explicit RunningClock(std::uint64_t millisecondsPerRead) : step_(millisecondsPerRead) {}
  std::uint32_t Now() const override { return 1'700'000'000; }
  LocalTime LocalNow() const override { return {}; }
  std::uint64_t Milliseconds() const override { return milliseconds_ += step_; }

 private:
  std::uint64_t step_;
  mutable std::uint64_t milliseconds_ = 0;
};

// Dialogs whose progress window logs, throttled or not; no question is asked on these paths.
class ProgressDialogs final : public Dialogs {
 public:
  ProgressDialogs(bool throttled, const Clock& clock)
      : throttled_(throttled), throttle_(window, clock) {}
  void Message(std::string_view text, int) override { messages.emplace_back(text); }
  bool YesNo(std::string_view text, int) override {
    ADD_FAILURE() << "unexpected question " << text;
    return false;
  }
  void ErrorBox(std::string_view text) override { messages.emplace_back(text); }
  void InfoBox(std::string_view text) override { messages.emplace_back(text); }
  bool Confirm(std::string_view text) override { return YesNo(text, 0); }
  Progress& ProgressWindow() override {
    if (throttled_) return throttle_;
    return window;
  }

  LoggingProgress window;
  std::vector<std::string> messages;

 private:
  bool throttled_;
  ThrottledProgress throttle_;
};

constexpr int kCards = 3000;

struct Path {
  const char* name;
  // Runs the work on a fresh card file in directory.
  std::function<void(const std::string& directory, Dialogs&, const Clock&)> run;
};

std::string WriteCardFile(const std::string& directory, bool withIndexes) {
  return CardFileBuilder().AddCards(kCards).Write(directory, "kartei", withIndexes);
}

void Open(const std::string& path, Dialogs& dialogs, const Clock& clock) {
  CardFile cardFile;
  FakeRandom random;
  ASSERT_TRUE(OpenCardFile(cardFile, path, dialogs, random, clock).opened);
}

const Path kPaths[] = {
    {"OpenWithIndexes",
     [](const std::string& directory, Dialogs& dialogs, const Clock& clock) {
       Open(WriteCardFile(directory, true), dialogs, clock);
     }},
    {"OpenRebuildingIndexes",
     [](const std::string& directory, Dialogs& dialogs, const Clock& clock) {
       Open(WriteCardFile(directory, false), dialogs, clock);
     }},
    {"Save",
     [](const std::string& directory, Dialogs& dialogs, const Clock&) {
       CardFile cardFile = CardFileBuilder().AddCards(kCards).Build();
       cardFile.cardTablePath = directory + "/kartei.tbo";
       cardFile.positionIndexPath = directory + "/kartei.row";
       cardFile.linkIndexPath = directory + "/kartei.idt";
       cardFile.programSettingsPath = directory + "/karteo.ini";
       cardFile.settingsPath = directory + "/kartei.ini";
       cardFile.directory = directory + "/";
       cardFile.changed = true;
       ASSERT_TRUE(SaveCardFile(cardFile, dialogs).AllSaved());
     }},
    {"IndexBuilds",
     [](const std::string&, Dialogs& dialogs, const Clock&) {
       CardFile cardFile = CardFileBuilder().AddCards(kCards).Build();
       RebuildIndexes(cardFile, dialogs);
       ASSERT_EQ(cardFile.positionIndex.RecordCount(), kCards + 2);
     }},
};

// What one run of a path left: the progress log and the bytes of the files it wrote.
struct PathRun {
  std::vector<std::string> log;
  std::vector<std::string> settled;
  int positions = 0;
  std::vector<std::string> messages;
  std::vector<std::string> files;
};

// The free disk space shown in a caption changes between two runs.
std::string WithoutFreeSpace(const std::string& line) {
  static const std::regex freeSpace("[0-9]+ Bytes frei");
  return std::regex_replace(line, freeSpace, "... Bytes frei");
}

std::vector<std::string> WithoutFreeSpace(std::vector<std::string> lines) {
  for (std::string& line : lines) line = WithoutFreeSpace(line);
  return lines;
}

class ProgressThrottlingTest : public ::testing::TestWithParam<Path> {
 protected:
  // Runs the path in the same directory each time, so that the paths shown are the same.
  PathRun RunPath(bool throttled, std::uint64_t millisecondsPerClockRead) {
    const std::filesystem::path directory = home.path() / "run";
    std::filesystem::remove_all(directory);
    std::filesystem::create_directories(directory);
    RunningClock clock(millisecondsPerClockRead);
    ProgressDialogs dialogs(throttled, clock);
    GetParam().run(directory.string(), dialogs, clock);
    PathRun run{WithoutFreeSpace(dialogs.window.log),
                WithoutFreeSpace(dialogs.window.Settled()),
                dialogs.window.Positions(),
                dialogs.messages,
                {}};
    for (const char* file : {"kartei.tbo", "kartei.row", "kartei.idt"}) {
      run.files.push_back(TempDir::Read((directory / file).string()));
    }
    return run;
  }

  TempDir home;
};

TEST_P(ProgressThrottlingTest, ShowsTheSameTextsAndPositionsAsUnthrottled) {
  const PathRun plain = RunPath(false, 1);
  const PathRun throttled = RunPath(true, 1);

  EXPECT_EQ(throttled.settled, plain.settled);
  EXPECT_EQ(throttled.messages, plain.messages);
  EXPECT_EQ(throttled.files, plain.files);
  EXPECT_LT(throttled.positions, plain.positions);
}

TEST_P(ProgressThrottlingTest, ShortWorkMovesTheBarOnlyToWhereEachStepEnds) {
  const PathRun plain = RunPath(false, 0);
  const PathRun throttled = RunPath(true, 0);

  EXPECT_EQ(throttled.log, plain.settled);
}

INSTANTIATE_TEST_SUITE_P(Paths, ProgressThrottlingTest, ::testing::ValuesIn(kPaths),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace karteo
