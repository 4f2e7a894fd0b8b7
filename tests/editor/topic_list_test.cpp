// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/topic_list.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace karteo {
namespace {

// Checks the topic list as stored, a count and keys numbered from 1 in one section, and the sorted
// insertion behind it. The stored form is written through one settings object and read through
// another on the same path.
class TopicListTest : public ::testing::Test {
 protected:
  IniFile Settings() const { return IniFile(dir.path().string() + "/kartei.ini"); }
  testing::TempDir dir;
};

TEST_F(TopicListTest, ReadsTheCountedKeysSkipsEmptyOnesAndIgnoresLeftoversBeyondTheCount) {
  IniFile settings = Settings();
  settings.WriteInteger("Topic3", "count", 3);
  settings.WriteString("Topic3", "1", "Rom");
  settings.WriteString("Topic3", "2", "");
  settings.WriteString("Topic3", "3", "Athen");
  settings.WriteString("Topic3", "4", "von einer längeren Liste");
  // Key 1 holds "Rom" and key 3 "Athen", so the reading also sorts.
  EXPECT_EQ(ReadTopicList(Settings()), (std::vector<std::string>{"Athen", "Rom"}));
}

TEST_F(TopicListTest, WritesCountAndKeysInListOrderAndReadsThemBack) {
  IniFile settings = Settings();
  const std::vector<std::string> names = {"Athen", "Rom", "Sparta"};
  WriteTopicList(settings, names);
  EXPECT_EQ(Settings().ReadInteger("Topic3", "count", 0), 3);
  EXPECT_EQ(Settings().ReadString("Topic3", "2", ""), "Rom");
  EXPECT_EQ(ReadTopicList(Settings()), names);
}

TEST(TopicInsertion, KeepsTheListSortedWithoutLetterCaseAndAddsAnExactNameOnce) {
  std::vector<std::string> names;
  for (const char* name : {"rom", "Athen", "\xC4gypten", "Rom", "athen", "Rom"}) {
    // Six insertions leave five names, as the second "Rom" is already there. "Rom" goes before the
    // earlier "rom": names equal but for case stand capital first.
    InsertTopic(names, name);
  }
  // "Ä" folds to "ä", which sorts after the ASCII letters as its code does.
  EXPECT_EQ(names, (std::vector<std::string>{"Athen", "athen", "Rom", "rom", "\xC4gypten"}));
  EXPECT_FALSE(InsertTopic(names, "rom"));
  // A trailing blank makes another name.
  EXPECT_TRUE(InsertTopic(names, "Rom "));
}

}  // namespace
}  // namespace karteo
