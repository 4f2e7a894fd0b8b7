// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_shortcuts.h"

#include <gtest/gtest.h>

namespace karteo::testing {
namespace {

// Checks the translation between stored shortcut codes and Qt key sequences in both directions.
// The low part of a code names the key, and 0x2000, 0x4000 and 0x8000 add Shift, Ctrl and Alt. A
// table drives the plain two-way cases; separate tests cover the keypad, the code that gives two
// sequences, and input without a counterpart.
struct ShortcutCase {
  int code;
  const char* sequence;  // portable text of the Qt key sequence
};

class ShortcutConversionTest : public ::testing::TestWithParam<ShortcutCase> {};

TEST_P(ShortcutConversionTest, StoredCodeAndKeySequenceConvertBothWays) {
  // fromString reads portable text by default, so the expected keys do not depend on the language
  // of the system.
  const QKeySequence expected = QKeySequence::fromString(GetParam().sequence);
  EXPECT_EQ(ShortcutToKeySequence(GetParam().code), expected);
  EXPECT_EQ(KeySequenceToShortcut(expected), GetParam().code);
}

// The parts combine by bits: 37 is 0x25, so Ctrl+Shift+Left is stored as 0x6025.
INSTANTIATE_TEST_SUITE_P(Keys, ShortcutConversionTest,
                         ::testing::Values(ShortcutCase{8, "Backspace"}, ShortcutCase{13, "Return"},
                                           ShortcutCase{46, "Del"}, ShortcutCase{35, "End"},
                                           ShortcutCase{36, "Home"},
                                           ShortcutCase{'K' | 0x4000, "Ctrl+K"},
                                           ShortcutCase{'7' | 0x2000, "Shift+7"},
                                           ShortcutCase{113 | 0x8000, "Alt+F2"},
                                           ShortcutCase{37 | 0x4000 | 0x2000, "Ctrl+Shift+Left"},
                                           ShortcutCase{189, "-"}, ShortcutCase{32, "Space"}));

TEST(ShortcutConversion, KeypadKeysKeepTheirOwnCodes) {
  const QKeySequence keypadSeven(QKeyCombination(Qt::KeypadModifier, Qt::Key_7));
  // The digit row stores its seven as '7', which is 55, so dropping the keypad modifier would
  // merge two different keys.
  EXPECT_EQ(KeySequenceToShortcut(keypadSeven), 103);
  EXPECT_EQ(ShortcutToKeySequence(103), keypadSeven);
  EXPECT_EQ(KeySequenceToShortcut(QKeySequence(QKeyCombination(Qt::KeypadModifier, Qt::Key_Minus))),
            109);
}

TEST(ShortcutConversion, EnterAlsoAnswersOnTheKeypad) {
  const QList<QKeySequence> sequences = ShortcutToKeySequences(13);
  ASSERT_EQ(sequences.size(), 2);
  EXPECT_EQ(sequences[0], QKeySequence(Qt::Key_Return));
  // The second sequence leads back to the same code, so either key is stored as 13.
  EXPECT_EQ(KeySequenceToShortcut(sequences[1]), 13);
  EXPECT_EQ(ShortcutToKeySequences(46).size(), 1);
}

TEST(ShortcutConversion, CodesWithoutAKeyGiveNoSequence) {
  // 0x4000 is Ctrl without a key and must not give a sequence of the modifier alone.
  for (int code : {0, -5, 0x4000, 7, 255}) {
    EXPECT_TRUE(ShortcutToKeySequence(code).isEmpty()) << code;
    EXPECT_TRUE(ShortcutToKeySequences(code).isEmpty()) << code;
  }
  EXPECT_EQ(KeySequenceToShortcut(QKeySequence()), 0);
  EXPECT_EQ(KeySequenceToShortcut(QKeySequence(Qt::Key_VolumeUp)), 0);
}

}  // namespace
}  // namespace karteo::testing
