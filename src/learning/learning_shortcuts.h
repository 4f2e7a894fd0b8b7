// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>

namespace karteo {

class IniFile;

// The five learning actions whose keys the learner may choose, in the order of the learning
// window's menu and of their keys in the LShortCuts section.
enum class LearningAction { Turn = 0, Know = 1, Learn = 2, Back = 3, Home = 4 };
constexpr int kLearningActionCount = 5;

// Stored shortcut codes (virtual key code plus modifier flags), one per action; 0 = no key.
using LearningShortcuts = std::array<int, kLearningActionCount>;

// Backspace turns, Enter knows, Delete learns, End goes back, Home goes to the home card.
constexpr LearningShortcuts kBuiltInLearningShortcuts = {8, 13, 46, 35, 36};

// The key name of the action in the LShortCuts section ("turn", "know", ...).
const char* LearningShortcutKey(LearningAction action);
// The codes stored in karteo.ini; 0 where a key is missing or holds 0 or less (not set).
LearningShortcuts ReadStoredLearningShortcuts(const IniFile& programSettings);
// The effective shortcuts: each stored code of 1 or more, else the given current one; a key
// that comes out shared stays only with the first of its actions (WithoutSharedShortcuts).
LearningShortcuts EffectiveLearningShortcuts(const LearningShortcuts& stored,
                                             const LearningShortcuts& current);
// Writes all five codes in decimal; false when the file cannot be written.
bool WriteLearningShortcuts(IniFile& programSettings, const LearningShortcuts& codes);

// Two actions with one key would both be dead (neither knows the key is meant for it): the
// first in the menu's order keeps a shared key, every later one is left without it (0).
LearningShortcuts WithoutSharedShortcuts(const LearningShortcuts& codes);
// The first action other than except whose code is the same key as code; none for 0.
std::optional<LearningAction> ActionWithShortcut(const LearningShortcuts& codes, int code,
                                                 LearningAction except);

// The window whose five learning actions the shortcut dialog edits. Setting the keys of
// turning, knowing and learning also passes them on to the query window after a link.
class LearningShortcutHost {
 public:
  virtual ~LearningShortcutHost() = default;
  virtual int CurrentShortcut(LearningAction action) const = 0;
  virtual void SetShortcut(LearningAction action, int code) = 0;
};

// The five current codes of the host, in the actions' order.
LearningShortcuts CurrentLearningShortcuts(const LearningShortcutHost& host);

}  // namespace karteo
