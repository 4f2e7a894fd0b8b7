// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogs.h"

namespace karteo::testing {

// A progress window that logs every call, in order, one line each.
class LoggingProgress final : public Progress {
 public:
  void Show() override { log.push_back("show"); }
  void Close() override { log.push_back("close"); }
  void SetCaption(std::string_view text) override { log.push_back("caption " + std::string(text)); }
  void SetStep(std::string_view text, Colour colour) override {
    log.push_back("step " + std::string(text) + " " + std::to_string(colour));
  }
  void SetStatus(std::string_view text) override { log.push_back("status " + std::string(text)); }
  void SetRange(long minimum, long maximum) override {
    log.push_back("range " + std::to_string(minimum) + " " + std::to_string(maximum));
  }
  void SetPosition(long position) override {
    log.push_back(std::string(kPosition) + std::to_string(position));
  }

  // The log with every run of positions cut to its last one: what the window shows whenever
  // anything else happens.
  std::vector<std::string> Settled() const {
    std::vector<std::string> settled;
    for (const std::string& line : log) {
      if (IsPosition(line) && !settled.empty() && IsPosition(settled.back())) settled.pop_back();
      settled.push_back(line);
    }
    return settled;
  }
  int Positions() const {
    int count = 0;
    for (const std::string& line : log) count += IsPosition(line) ? 1 : 0;
    return count;
  }

  std::vector<std::string> log;

 private:
  static constexpr std::string_view kPosition = "position ";
  static bool IsPosition(const std::string& line) { return line.starts_with(kPosition); }
};

// A progress window that keeps every bar position it is given, and nothing else.
class PositionLog final : public Progress {
 public:
  void Show() override {}
  void Close() override {}
  void SetCaption(std::string_view) override {}
  void SetStep(std::string_view, Colour) override {}
  void SetStatus(std::string_view) override {}
  void SetRange(long, long) override {}
  void SetPosition(long position) override { positions.push_back(position); }
  std::vector<long> positions;
};

}  // namespace karteo::testing
