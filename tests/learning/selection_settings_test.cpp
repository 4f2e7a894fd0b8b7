// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/selection_settings.h"

#include <gtest/gtest.h>

#include <cmath>

#include "learning/card_selection.h"
#include "support/card_file_builder.h"
#include "support/fake_random.h"
#include "support/recording_dialogs.h"
#include "support/temp_dir.h"

namespace karteo {
namespace {

using testing::TempDir;

TEST(LoadSelectionSettings, MissingKeysGiveTheDefaults) {
  TempDir directory;
  // The file was never written, so every value below comes from the loader itself.
  const SelectionSettings loaded = LoadSelectionSettings(IniFile(directory.File("none.ini")));
  EXPECT_EQ(loaded.minimumWidth, 2);
  EXPECT_EQ(loaded.maximumWidth, 50);
  EXPECT_EQ(loaded.narrowingCount, 5);
  EXPECT_EQ(loaded.checkEvery, 5);
  EXPECT_EQ(loaded.checkRunLength, 100);
  EXPECT_DOUBLE_EQ(loaded.timeFactor, 1.0);
  EXPECT_EQ(loaded.maximumInterval, 365u * 86400u);
  EXPECT_EQ(loaded.checkPosition, 1);
  EXPECT_EQ(loaded.sequencePosition, 2);
  EXPECT_FALSE(loaded.fewNewCards);
  EXPECT_FALSE(loaded.sequenceMethod);
}

TEST(LoadSelectionSettings, ReadsEveryKeyAndAppliesTheLoadingLimits) {
  TempDir directory;
  const std::string path = directory.Write(
      "kartei.ini",
      "[RNG]\r\nmin=3\r\nmax=80\r\nchn=7\r\n[CHK]\r\nn=0\r\nwi=250\r\nnt=1.25\r\nmax=14\r\n"
      "rpos=33\r\n[ROW]\r\nPos=1\r\n[newcards]\r\nchecked=1\r\n[rowlearn]\r\nchecked=1\r\n");
  const SelectionSettings loaded = LoadSelectionSettings(IniFile(path));
  EXPECT_EQ(loaded.minimumWidth, 3);
  EXPECT_EQ(loaded.maximumWidth, 80);
  EXPECT_EQ(loaded.narrowingCount, 7);
  // 0 is kept as it is and not replaced by the default of 5.
  EXPECT_EQ(loaded.checkEvery, 0);
  EXPECT_EQ(loaded.checkRunLength, 250);
  EXPECT_DOUBLE_EQ(loaded.timeFactor, 1.25);
  // The key holds days and the setting seconds: 14 days become 1,209,600.
  EXPECT_EQ(loaded.maximumInterval, 14u * 86400u);
  EXPECT_EQ(loaded.checkPosition, 33);
  EXPECT_EQ(loaded.sequencePosition, 2);  // below 2 taken as 2
  EXPECT_TRUE(loaded.fewNewCards);
  EXPECT_TRUE(loaded.sequenceMethod);
}

TEST(ParseTimeFactor, ReadsFourCharactersAndNeverBelowOne) {
  struct Case {
    const char* text;
    double factor;
  } cases[] = {{"1.0", 1.0}, {"1.2", 1.2}, {"1.25", 1.25},   {"1.259", 1.25},
               {"0.5", 1.0}, {"", 1.0},    {"abc", 1.0},     {"3", 3.0},
               {"2,5", 2.0}, {"nan", 1.0}, {"inf", HUGE_VAL}};
  // Only the first four characters are read, so "1.259" gives 1.25, and reading stops at a comma,
  // so "2,5" gives 2.0. Text without a number, "nan" and values below 1 all give 1.0. Infinity is
  // not below 1 and passes through; EXPECT_DOUBLE_EQ accepts two equal infinities.
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(ParseTimeFactor(c.text), c.factor) << c.text;
}

TEST(SavePositions, WritesTheCheckPositionAndTheCardShownLast) {
  TempDir directory;
  CardFile file = testing::CardFileBuilder().Add(testing::TestCard(1)).Build();
  testing::FakeRandom random;
  testing::RecordingDialogs dialogs;
  CardSelection selection(file, random, dialogs);
  selection.StartSession(SelectionSettings{}, 1000);
  // Both positions are set after StartSession, so the saved numbers come from these lines and not
  // from the settings the session started with.
  selection.state.checkPosition = 17;
  selection.state.sequencePosition = 9;
  IniFile ini(directory.File("kartei.ini"));
  selection.SavePositions(ini);
  // The fallback 0 differs from both expected numbers, so a key that was not written fails the
  // test.
  EXPECT_EQ(ini.ReadInteger("CHK", "rpos", 0), 17);
  // sequencePosition names the record to be looked at next, so the card shown last is one before
  // it: 9 is stored as 8. The check position is stored unchanged.
  EXPECT_EQ(ini.ReadInteger("ROW", "Pos", 0), 8);
  EXPECT_EQ(random.lastSeed, 1000u);  // the session's random source is seeded with now
}

}  // namespace
}  // namespace karteo
