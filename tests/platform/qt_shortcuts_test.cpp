#include "platform/qt_shortcuts.h"

#include <gtest/gtest.h>

#include "platform/ini_file.h"
#include "support/temp_dir.h"

namespace karteo::testing {
namespace {

struct ShortcutCase {
  int code;
  const char* sequence;  // portable text of the Qt key sequence
};

class ShortcutConversionTest : public ::testing::TestWithParam<ShortcutCase> {};

TEST_P(ShortcutConversionTest, StoredCodeAndKeySequenceConvertBothWays) {
  const QKeySequence expected = QKeySequence::fromString(GetParam().sequence);
  EXPECT_EQ(ShortcutToKeySequence(GetParam().code), expected);
  EXPECT_EQ(KeySequenceToShortcut(expected), GetParam().code);
}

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
  EXPECT_EQ(KeySequenceToShortcut(keypadSeven), 103);
  EXPECT_EQ(ShortcutToKeySequence(103), keypadSeven);
  EXPECT_EQ(KeySequenceToShortcut(QKeySequence(QKeyCombination(Qt::KeypadModifier, Qt::Key_Minus))),
            109);
}

TEST(ShortcutConversion, EnterAlsoAnswersOnTheKeypad) {
  const QList<QKeySequence> sequences = ShortcutToKeySequences(13);
  ASSERT_EQ(sequences.size(), 2);
  EXPECT_EQ(sequences[0], QKeySequence(Qt::Key_Return));
  EXPECT_EQ(KeySequenceToShortcut(sequences[1]), 13);
  EXPECT_EQ(ShortcutToKeySequences(46).size(), 1);
}

TEST(ShortcutConversion, CodesWithoutAKeyGiveNoSequence) {
  for (int code : {0, -5, 0x4000, 7, 255}) {
    EXPECT_TRUE(ShortcutToKeySequence(code).isEmpty()) << code;
    EXPECT_TRUE(ShortcutToKeySequences(code).isEmpty()) << code;
  }
  EXPECT_EQ(KeySequenceToShortcut(QKeySequence()), 0);
  EXPECT_EQ(KeySequenceToShortcut(QKeySequence(Qt::Key_VolumeUp)), 0);
}

TEST(LearningShortcutSettings, StoredCodesOfOneOrMoreReplaceTheCurrentOnes) {
  TempDir dir;
  IniFile settings(dir.File("karteo.ini"));
  settings.WriteString("LShortCuts", "turn", "0");
  settings.WriteString("LShortCuts", "know", "16459");
  settings.WriteString("LShortCuts", "learn", "-3");
  settings.WriteString("LShortCuts", "home", "112");

  const LearningShortcuts stored = ReadStoredLearningShortcuts(settings);
  EXPECT_EQ(stored, (LearningShortcuts{0, 16459, 0, 0, 112}));
  EXPECT_EQ(EffectiveLearningShortcuts(stored, kBuiltInLearningShortcuts),
            (LearningShortcuts{8, 16459, 46, 35, 112}));
}

TEST(LearningShortcutSettings, AllFiveAreWrittenInDecimal) {
  TempDir dir;
  IniFile settings(dir.File("karteo.ini"));
  ASSERT_TRUE(WriteLearningShortcuts(settings, {8, 13, 46, 16459, 36}));
  for (const auto& [key, value] : std::vector<std::pair<const char*, const char*>>{
           {"turn", "8"}, {"know", "13"}, {"learn", "46"}, {"back", "16459"}, {"home", "36"}}) {
    EXPECT_EQ(settings.ReadString("LShortCuts", key, ""), value) << key;
  }
}

}  // namespace
}  // namespace karteo::testing
