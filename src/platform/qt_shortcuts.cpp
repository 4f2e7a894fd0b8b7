// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_shortcuts.h"

#include <utility>

namespace karteo {

namespace {

// Translates stored shortcut codes to Qt key sequences and back. QtKeyOf and VirtualKeyOf convert
// the low byte: digits, letters, keypad digits and function keys by offset, other keys through one
// shared table. The modifier flags are mapped one by one. A stored code has no keypad flag, since
// the virtual key itself tells the keypad from the main block; a separate bool therefore carries
// that fact to and from Qt's KeypadModifier.
struct KeyPair {
  int virtualKey;
  Qt::Key key;
};

// Windows virtual key codes of the keys that have a key of their own in Qt. Letters and
// digits share their codes with ASCII and are handled apart.
constexpr KeyPair kNamedKeys[] = {
    {8, Qt::Key_Backspace},     {9, Qt::Key_Tab},          {12, Qt::Key_Clear},
    {13, Qt::Key_Return},       {19, Qt::Key_Pause},       {20, Qt::Key_CapsLock},
    {27, Qt::Key_Escape},       {32, Qt::Key_Space},       {33, Qt::Key_PageUp},
    {34, Qt::Key_PageDown},     {35, Qt::Key_End},         {36, Qt::Key_Home},
    {37, Qt::Key_Left},         {38, Qt::Key_Up},          {39, Qt::Key_Right},
    {40, Qt::Key_Down},         {44, Qt::Key_Print},       {45, Qt::Key_Insert},
    {46, Qt::Key_Delete},       {106, Qt::Key_Asterisk},   {107, Qt::Key_Plus},
    {109, Qt::Key_Minus},       {110, Qt::Key_Period},     {111, Qt::Key_Slash},
    {144, Qt::Key_NumLock},     {145, Qt::Key_ScrollLock}, {186, Qt::Key_Semicolon},
    {187, Qt::Key_Equal},       {188, Qt::Key_Comma},      {189, Qt::Key_Minus},
    {190, Qt::Key_Period},      {191, Qt::Key_Slash},      {192, Qt::Key_QuoteLeft},
    {219, Qt::Key_BracketLeft}, {220, Qt::Key_Backslash},  {221, Qt::Key_BracketRight},
    {222, Qt::Key_Apostrophe},
};

constexpr int kKeypadFirst = 96;  // numeric keypad 0..9
// Table entries in this range count as keypad keys; 108 lies inside it but has no entry, so it
// converts to no key.
constexpr int kKeypadOperatorsFirst = 106;
constexpr int kKeypadOperatorsLast = 111;
constexpr int kFunctionFirst = 112;  // F1..F24
constexpr int kFunctionLast = 135;

// The Qt key and whether it is a keypad key; Key_unknown when the code has none.
std::pair<Qt::Key, bool> QtKeyOf(int virtualKey) {
  // Qt gives digits and capital letters their ASCII values, so a cast is enough. Small-letter
  // values mean other keys: 97 is keypad 1.
  if ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z')) {
    return {static_cast<Qt::Key>(virtualKey), false};
  }
  if (virtualKey >= kKeypadFirst && virtualKey < kKeypadFirst + 10) {
    return {static_cast<Qt::Key>(Qt::Key_0 + virtualKey - kKeypadFirst), true};
  }
  if (virtualKey >= kFunctionFirst && virtualKey <= kFunctionLast) {
    return {static_cast<Qt::Key>(Qt::Key_F1 + virtualKey - kFunctionFirst), false};
  }
  for (const KeyPair& pair : kNamedKeys) {
    if (pair.virtualKey == virtualKey) {
      const bool keypad = virtualKey >= kKeypadOperatorsFirst && virtualKey <= kKeypadOperatorsLast;
      return {pair.key, keypad};
    }
  }
  return {Qt::Key_unknown, false};
}

// The virtual key code of a Qt key; 0 when there is none.
int VirtualKeyOf(Qt::Key key, bool keypad) {
  if (key >= Qt::Key_0 && key <= Qt::Key_9) {
    return keypad ? kKeypadFirst + (key - Qt::Key_0) : static_cast<int>(key);
  }
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<int>(key);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return kFunctionFirst + (key - Qt::Key_F1);
  // Return and Enter share code 13, whatever the keypad flag says; ShortcutToKeySequences brings
  // both back.
  if (key == Qt::Key_Enter) return 13;
  if (key == Qt::Key_Backtab) return 9;  // Qt names Shift+Tab apart; the Shift flag stays
  // The first entry that also agrees on the keypad wins: Key_Minus from the main block passes over
  // 109 and gives 189.
  for (const KeyPair& pair : kNamedKeys) {
    if (pair.key != key) continue;
    const bool pairIsKeypad =
        pair.virtualKey >= kKeypadOperatorsFirst && pair.virtualKey <= kKeypadOperatorsLast;
    // Minus, period and slash exist both on the keypad and on the main block.
    if (pairIsKeypad == keypad || key == Qt::Key_Asterisk || key == Qt::Key_Plus) {
      // Asterisk and plus have only a keypad entry, so they get here without the flag too, as 106
      // and 107.
      return pair.virtualKey;
    }
  }
  return 0;
}

QKeyCombination CombinationOf(int code, Qt::Key key, bool keypad) {
  Qt::KeyboardModifiers modifiers;
  if (code & shortcut_flags::kShift) modifiers |= Qt::ShiftModifier;
  if (code & shortcut_flags::kCtrl) modifiers |= Qt::ControlModifier;
  if (code & shortcut_flags::kAlt) modifiers |= Qt::AltModifier;
  if (keypad) modifiers |= Qt::KeypadModifier;
  return QKeyCombination(modifiers, key);
}

}  // namespace

QKeySequence ShortcutToKeySequence(int code) {
  if (code <= 0) return {};
  // Code 0x4043 has the low byte 0x43, the letter C, and the Ctrl flag. A code of modifiers alone,
  // such as 0x2000, leaves key 0 and gives an empty sequence.
  const auto [key, keypad] = QtKeyOf(code & 0xFF);
  if (key == Qt::Key_unknown) return {};
  return QKeySequence(CombinationOf(code, key, keypad));
}

QList<QKeySequence> ShortcutToKeySequences(int code) {
  QList<QKeySequence> sequences;
  const QKeySequence main = ShortcutToKeySequence(code);
  if (main.isEmpty()) return sequences;
  sequences.append(main);
  // Qt tells Return from Enter, so code 13 needs a second sequence with the same modifiers.
  if ((code & 0xFF) == 13) sequences.append(QKeySequence(CombinationOf(code, Qt::Key_Enter, true)));
  return sequences;
}

int KeySequenceToShortcut(const QKeySequence& sequence) {
  if (sequence.isEmpty()) return 0;
  const QKeyCombination combination = sequence[0];
  const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
  // The keypad modifier is used up in choosing the virtual key: Ctrl with keypad 5 gives 96 + 5 =
  // 101, stored as 0x4065.
  const int virtualKey = VirtualKeyOf(combination.key(), modifiers.testFlag(Qt::KeypadModifier));
  // Returning before the flags are added keeps an unknown key from becoming a code of modifiers
  // alone.
  if (virtualKey == 0) return 0;
  int code = virtualKey;
  if (modifiers.testFlag(Qt::ShiftModifier)) code |= shortcut_flags::kShift;
  if (modifiers.testFlag(Qt::ControlModifier)) code |= shortcut_flags::kCtrl;
  if (modifiers.testFlag(Qt::AltModifier)) code |= shortcut_flags::kAlt;
  return code;
}

}  // namespace karteo
