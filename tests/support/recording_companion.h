// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "learning/learning_companion.h"

namespace karteo::testing {

// A companion window of one kind that records every notice it gets, one line each, and
// answers the session's questions as a test sets them.
class RecordingCompanion final : public LearningCompanion {
 public:
  explicit RecordingCompanion(CompanionWindow window, std::string name = "")
      : window_(window), name_(std::move(name)) {}

  bool Is(CompanionWindow window) const override { return window == window_; }
  bool IsOpen() const override { return open; }
  void ShowWindow() override {
    open = true;
    Record("show");
  }
  void CloseWindow() override {
    open = false;
    Record("close");
  }
  void SessionOpened() override { Record("opened"); }
  void SessionClosed() override { Record("closed"); }
  void StepStarted() override { Record("step"); }
  void JudgementStarted() override { Record("judging"); }
  void Judged(const JudgementResult& result) override {
    Record("judged " + std::to_string(result.oldRetention) + "->" +
           std::to_string(result.newRetention));
  }
  void KnownConfirmed() override { Record("confirmed"); }
  void CardShown(bool navigation) override { Record(navigation ? "shown navigation" : "shown"); }
  void NavigationStarted() override { Record("leaving"); }
  void SideChanged() override { Record("side"); }
  void SideStyle(const FontSetting& font, Colour page) override {
    Record("style " + font.name + " " + std::to_string(page));
  }
  void TypingTemplateShown() override { Record("template"); }
  bool TakeFocus() override {
    Record("focus");
    return wantsFocus;
  }
  void Tick() override { Record("tick"); }

  bool open = false;
  bool wantsFocus = false;
  // Shared between companions when a test checks the order across them.
  std::vector<std::string>* log = &ownLog;
  std::vector<std::string> ownLog;

 private:
  void Record(const std::string& notice) {
    log->push_back(name_.empty() ? notice : name_ + ": " + notice);
  }

  CompanionWindow window_;
  std::string name_;
};

}  // namespace karteo::testing
