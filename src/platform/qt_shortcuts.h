#pragma once

#include <QKeySequence>
#include <QList>
#include <array>

namespace karteo {

class IniFile;

// Shortcuts are stored the way the Windows desktop encodes them: a virtual key code in the low
// byte plus these modifier flags.
namespace shortcut_flags {
constexpr int kShift = 0x2000;
constexpr int kCtrl = 0x4000;
constexpr int kAlt = 0x8000;
}  // namespace shortcut_flags

// The stored code as a Qt key sequence; empty for 0, negative values and unknown key codes.
QKeySequence ShortcutToKeySequence(int code);
// Every key sequence that triggers the stored code: Enter also answers on the keypad.
QList<QKeySequence> ShortcutToKeySequences(int code);
// The first key combination of the sequence as a stored code; 0 when it has no Windows key.
int KeySequenceToShortcut(const QKeySequence& sequence);

// The five learning actions whose keys the learner may choose, in the order of their keys in
// the LShortCuts section.
enum class LearningAction { Turn = 0, Know = 1, Learn = 2, Back = 3, Home = 4 };
constexpr int kLearningActionCount = 5;

using LearningShortcuts = std::array<int, kLearningActionCount>;

// Backspace turns, Enter knows, Delete learns, End goes back, Home goes to the home card.
constexpr LearningShortcuts kBuiltInLearningShortcuts = {8, 13, 46, 35, 36};

// The key name of the action in the LShortCuts section ("turn", "know", ...).
const char* LearningShortcutKey(LearningAction action);
// The codes stored in karteo.ini; 0 where a key is missing or holds 0 or less (not set).
LearningShortcuts ReadStoredLearningShortcuts(const IniFile& programSettings);
// The effective shortcuts: each stored code of 1 or more, else the given current one.
LearningShortcuts EffectiveLearningShortcuts(const LearningShortcuts& stored,
                                             const LearningShortcuts& current);
// Writes all five codes in decimal; false when the file cannot be written.
bool WriteLearningShortcuts(IniFile& programSettings, const LearningShortcuts& codes);

// The window whose five learning actions the shortcut dialog edits. Setting the keys of
// turning, knowing and learning also passes them on to the query window after a link.
class LearningShortcutHost {
 public:
  virtual ~LearningShortcutHost() = default;
  virtual int CurrentShortcut(LearningAction action) const = 0;
  virtual void SetShortcut(LearningAction action, int code) = 0;
};

}  // namespace karteo
