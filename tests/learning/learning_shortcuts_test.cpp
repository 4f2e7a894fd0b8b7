// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/learning_shortcuts.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/ini_file.h"
#include "support/temp_dir.h"

namespace karteo::testing {
namespace {

// Checks how the key codes of the five learning actions are stored, completed and freed of
// clashes. Reading turns a missing code or one below 1 into 0, meaning no stored key.
// EffectiveLearningShortcuts fills those zeros from the built-in codes and then lets a shared key
// stay with the earliest action only. The order turn, know, learn, back, home runs through all of
// it: it is the order of the initializers and decides who keeps a key.
TEST(LearningShortcutSettings, StoredCodesOfOneOrMoreReplaceTheCurrentOnes) {
  TempDir dir;
  IniFile settings(dir.File("karteo.ini"));
  settings.WriteString("LShortCuts", "turn", "0");
  settings.WriteString("LShortCuts", "know", "16459");
  settings.WriteString("LShortCuts", "learn", "-3");
  settings.WriteString("LShortCuts", "home", "112");

  const LearningShortcuts stored = ReadStoredLearningShortcuts(settings);
  // "0" and "-3" count as not stored, just like the missing "back". 16459 is 0x4000 | 'K'.
  EXPECT_EQ(stored, (LearningShortcuts{0, 16459, 0, 0, 112}));
  // The three zeros take the built-in 8, 46 and 35, while the stored 16459 and 112 stay.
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

TEST(LearningShortcutSettings, AKeySharedInTheSettingsStaysWithTheFirstActionOfTheMenu) {
  TempDir dir;
  IniFile settings(dir.File("karteo.ini"));
  settings.WriteInteger("LShortCuts", "learn", 13);  // Enter, which knowing has built in
  // Home is written before back on purpose: the order in the file must not decide who keeps the
  // key.
  settings.WriteInteger("LShortCuts", "home", 0x4000 | 'B');
  settings.WriteInteger("LShortCuts", "back", 0x4000 | 'B');
  // Know takes its built-in 13 and comes before learn, so learn loses its stored 13. Back comes
  // before home, so home ends without a key. A loser gets 0 and does not return to its built-in
  // code.
  EXPECT_EQ(
      EffectiveLearningShortcuts(ReadStoredLearningShortcuts(settings), kBuiltInLearningShortcuts),
      (LearningShortcuts{8, 13, 0, 0x4000 | 'B', 0}));
}

// Code 0 means no key, so several zeros are no clash. With three on one key, both later actions
// lose it.
TEST(WithoutSharedShortcuts, TheFirstInTheMenusOrderKeepsASharedKey) {
  struct Case {
    const char* name;
    LearningShortcuts codes;
    LearningShortcuts kept;
  } cases[] = {
      {"no key shared", {8, 13, 46, 35, 36}, {8, 13, 46, 35, 36}},
      {"a pair: the later one loses it", {8, 46, 46, 35, 36}, {8, 46, 0, 35, 36}},
      {"a pair apart", {36, 13, 46, 35, 36}, {36, 13, 46, 35, 0}},
      {"three on one key", {8, 8, 46, 8, 36}, {8, 0, 46, 0, 36}},
      {"two pairs", {8, 8, 46, 46, 36}, {8, 0, 46, 0, 36}},
      {"actions without a key share nothing", {0, 0, 46, 0, 36}, {0, 0, 46, 0, 36}},
  };
  for (const Case& c : cases) EXPECT_EQ(WithoutSharedShortcuts(c.codes), c.kept) << c.name;
}

TEST(ActionWithShortcut, NamesAnotherActionWithTheSameKey) {
  // Know and home share 13 here, so the result depends on which action is asking.
  const LearningShortcuts codes = {8, 13, 46, 35, 13};
  EXPECT_EQ(ActionWithShortcut(codes, 46, LearningAction::Turn), LearningAction::Learn);
  EXPECT_EQ(ActionWithShortcut(codes, 46, LearningAction::Learn), std::nullopt);  // its own
  // The asking action is skipped, so know is told of home, and home of know in the next check.
  EXPECT_EQ(ActionWithShortcut(codes, 13, LearningAction::Know), LearningAction::Home);
  EXPECT_EQ(ActionWithShortcut(codes, 13, LearningAction::Home), LearningAction::Know);
  EXPECT_EQ(ActionWithShortcut(codes, 0x4000 | 'K', LearningAction::Turn), std::nullopt);
  // Code 0 matches nothing, even though the other actions hold it too.
  EXPECT_EQ(ActionWithShortcut({0, 0, 0, 0, 0}, 0, LearningAction::Turn), std::nullopt);
}

}  // namespace
}  // namespace karteo::testing
