// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QList>

namespace karteo {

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

}  // namespace karteo
