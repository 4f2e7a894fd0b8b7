// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "learning/learning_shortcuts.h"

namespace karteo::testing {

// Stands in for the learning window: keeps the five keys as its actions would.
class FakeShortcutHost final : public LearningShortcutHost {
 public:
  int CurrentShortcut(LearningAction action) const override {
    return codes[static_cast<int>(action)];
  }
  void SetShortcut(LearningAction action, int code) override {
    codes[static_cast<int>(action)] = code;
  }
  LearningShortcuts codes = kBuiltInLearningShortcuts;
};

}  // namespace karteo::testing
