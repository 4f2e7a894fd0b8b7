// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/card_file_history.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace karteo {
namespace {

using ::testing::ElementsAre;
using testing::TempDir;

// Checks the list of recent card files that is kept in a settings file. Writing, pushing and
// remembering go through the shared ini object, and the tests read the list back from it. Pushing
// puts a path first and lets the others move down, whether or not it is there already; remembering
// searches first, ignoring letter case, and pushes only what it does not find.
class CardFileHistoryTest : public ::testing::Test {
 protected:
  // A history whose entry i is "/k/<i>" for the first `filled` entries.
  void Fill(int filled) {
    CardFileHistory entries;
    for (int i = 0; i < filled; ++i) entries[i] = "/k/" + std::to_string(i + 1);
    WriteHistory(ini, entries);
  }

  TempDir dir;
  IniFile ini{dir.File("karteo.ini")};
};

TEST_F(CardFileHistoryTest, MissingFileReadsAsTenEmptyEntries) {
  for (const std::string& entry : ReadHistory(ini)) EXPECT_EQ(entry, "");
}

TEST_F(CardFileHistoryTest, PushMovesEntriesDownAndDropsTheTenth) {
  Fill(10);
  PushHistoryEntry(ini, "/neu/Kartei");
  EXPECT_THAT(ReadHistory(ini), ElementsAre("/neu/Kartei", "/k/1", "/k/2", "/k/3", "/k/4", "/k/5",
                                            "/k/6", "/k/7", "/k/8", "/k/9"));
}

TEST_F(CardFileHistoryTest, PushDoesNotLookForADuplicate) {
  Fill(2);
  PushHistoryEntry(ini, "/k/2");
  EXPECT_THAT(ReadHistory(ini), ElementsAre("/k/2", "/k/1", "/k/2", "", "", "", "", "", "", ""));
}

TEST_F(CardFileHistoryTest, RememberKeepsAnEntryThatDiffersOnlyInLetterCase) {
  WriteHistory(ini, {"/a/Eins", "/B/Zwei", "/c/drei"});
  EXPECT_FALSE(RememberCardFile(ini, "/b/zWEI"));
  EXPECT_THAT(ReadHistory(ini),
              ElementsAre("/a/Eins", "/B/Zwei", "/c/drei", "", "", "", "", "", "", ""));
  // Positions count from 1, so the third entry gives 3.
  EXPECT_EQ(FindHistoryEntry(ReadHistory(ini), "/C/DREI"), 3);
}

TEST_F(CardFileHistoryTest, RememberPushesAPathNotYetThere) {
  WriteHistory(ini, {"/a/Eins"});
  // The known path is only the beginning of the new one; whole paths are compared.
  EXPECT_TRUE(RememberCardFile(ini, "/a/Einsundzwanzig"));
  EXPECT_THAT(ReadHistory(ini),
              ElementsAre("/a/Einsundzwanzig", "/a/Eins", "", "", "", "", "", "", "", ""));
}

TEST_F(CardFileHistoryTest, EntriesAreStoredAsListKeysOneToTen) {
  Fill(1);
  PushHistoryEntry(ini, "/x/y");
  EXPECT_EQ(ini.ReadString("LIST", "1", ""), "/x/y");
  // Section names are found in either letter case.
  EXPECT_EQ(ini.ReadString("list", "2", ""), "/k/1");
}

}  // namespace
}  // namespace karteo
