// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/learning_shortcuts.h"

#include "platform/ini_file.h"

namespace karteo {

namespace {

// Carries the learning actions' key codes between the settings file, the running window and the
// dialog, and keeps one key from serving two actions. An action's numeric value indexes both this
// name table and the code arrays, so the names must stay in the enum's order. Stored codes are
// merged over the current ones, and the merge ends by dropping shared keys; 0 means no key
// throughout.
constexpr const char* kActionKeys[kLearningActionCount] = {"turn", "know", "learn", "back", "home"};
constexpr const char* kSection = "LShortCuts";

}  // namespace

const char* LearningShortcutKey(LearningAction action) {
  return kActionKeys[static_cast<int>(action)];
}

LearningShortcuts ReadStoredLearningShortcuts(const IniFile& programSettings) {
  LearningShortcuts stored{};
  for (int i = 0; i < kLearningActionCount; ++i) {
    const long value = programSettings.ReadInteger(kSection, kActionKeys[i], 0);
    stored[i] = value > 0 ? static_cast<int>(value) : 0;
  }
  return stored;
}

LearningShortcuts EffectiveLearningShortcuts(const LearningShortcuts& stored,
                                             const LearningShortcuts& current) {
  LearningShortcuts effective{};
  for (int i = 0; i < kLearningActionCount; ++i) {
    // If only "know" is stored, as 8, and "turn" currently has 8, both come out as 8 and "know"
    // then drops to 0.
    effective[i] = stored[i] >= 1 ? stored[i] : current[i];
  }
  return WithoutSharedShortcuts(effective);
}

bool WriteLearningShortcuts(IniFile& programSettings, const LearningShortcuts& codes) {
  bool written = true;
  for (int i = 0; i < kLearningActionCount; ++i) {
    // The write stands left of && so that a failed key does not keep the later ones from being
    // written.
    written = programSettings.WriteInteger(kSection, kActionKeys[i], codes[i]) && written;
  }
  return written;
}

LearningShortcuts WithoutSharedShortcuts(const LearningShortcuts& codes) {
  LearningShortcuts kept = codes;
  for (int i = 0; i < kLearningActionCount; ++i) {
    for (int earlier = 0; earlier < i; ++earlier) {
      // Zeros are exempt, or actions without a key would count as sharing one.
      if (kept[i] != 0 && kept[earlier] == kept[i]) kept[i] = 0;
    }
  }
  return kept;
}

std::optional<LearningAction> ActionWithShortcut(const LearningShortcuts& codes, int code,
                                                 LearningAction except) {
  if (code == 0) return std::nullopt;
  for (int i = 0; i < kLearningActionCount; ++i) {
    if (i != static_cast<int>(except) && codes[i] == code) return static_cast<LearningAction>(i);
  }
  return std::nullopt;
}

LearningShortcuts CurrentLearningShortcuts(const LearningShortcutHost& host) {
  LearningShortcuts current{};
  for (int i = 0; i < kLearningActionCount; ++i) {
    current[i] = host.CurrentShortcut(static_cast<LearningAction>(i));
  }
  return current;
}

}  // namespace karteo
