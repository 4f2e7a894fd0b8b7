// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/dialogs.h"

namespace karteo {

// The user interface of a run without a user (command-line tools, benchmarks): messages are
// kept for the caller to print, every question is answered "no", progress goes nowhere.
class QuietDialogs final : public Dialogs {
 public:
  QuietDialogs() = default;
  // Also hands every message to `tell` as it comes, for a tool that reports at once.
  explicit QuietDialogs(std::function<void(std::string_view)> tell) : tell_(std::move(tell)) {}

  void Message(std::string_view text, int extraHeight = 0) override;
  bool YesNo(std::string_view text, int extraHeight = 0) override;
  void ErrorBox(std::string_view text) override;
  void InfoBox(std::string_view text) override;
  bool Confirm(std::string_view text) override;
  Progress& ProgressWindow() override { return progress_; }

  // Every message, error and information text, in order.
  std::vector<std::string> messages;

 private:
  class QuietProgress final : public Progress {
   public:
    void Show() override {}
    void Close() override {}
    void SetCaption(std::string_view) override {}
    void SetStep(std::string_view, Colour) override {}
    void SetStatus(std::string_view) override {}
    void SetRange(long, long) override {}
    void SetPosition(long) override {}
  };

  void Keep(std::string_view text);

  std::function<void(std::string_view)> tell_;
  QuietProgress progress_;
};

}  // namespace karteo
