// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/topic_collection.h"

#include <gtest/gtest.h>

#include "editor/topic_list.h"
#include "platform/ini_file.h"
#include "support/card_file_builder.h"
#include "support/temp_dir.h"

namespace karteo {
namespace {

using testing::CardFileBuilder;
using testing::FieldOf;
using testing::TestCard;

// Checks how topic names travel between card sides and the settings file: read out of marks,
// gathered into the stored list, and written as marks from the older numbered topics. The fixture
// pairs a card file held in memory with a settings file in a temporary directory, and Open joins
// the two, so it has to come before Settings() or a run. Both runs report through the same status
// callback, whose texts are collected for the expectations.
TEST(TopicMarkNames, TakeTheTextBetweenTheFirstAndTheLastQuoteOfEachMark) {
  struct Case {
    const char* side;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"<topic=\"Rom\">Text", {"Rom"}},
      {"<TOPIC=\"Athen\"> und <topic=\"Rom\">", {"Athen", "Rom"}},
      {"<topic=\"Sag \"Ja\"\">", {"Sag \"Ja\""}},
      {"<topic=Rom>", {}},
      {"<topic=\"Rom>", {}},
      {"<topic=\"\">", {""}},
      {"<Topic=\"Rom\">", {}},
      {"kein Thema", {}},
  };
  // The side is printed on failure, since the rows of the table carry no other label.
  for (const Case& c : cases) EXPECT_EQ(TopicMarkNames(c.side), c.names) << c.side;
  EXPECT_EQ(TopicMarkNames("<topic=\"" + std::string(120, 'x') + "\">"),
            (std::vector<std::string>{std::string(100, 'x')}));
}

class TopicCollectionTest : public ::testing::Test {
 protected:
  void Open(CardFileBuilder builder) {
    cardFile = builder.InMemory();
    cardFile.settingsPath = dir.File("kartei.ini");
  }
  // A new object on the same path for each call, so an expectation reads what reached the file and
  // not what the writing object still holds.
  IniFile Settings() const { return IniFile(cardFile.settingsPath); }

  testing::TempDir dir;
  CardFile cardFile;
  std::vector<std::string> statusTexts;
  TopicStatus status = [this](const std::string& text) { statusTexts.push_back(text); };
};

TEST_F(TopicCollectionTest, TheRebuiltListHoldsEachNameOnceSortedAndReplacesTheStoredOne) {
  Open(CardFileBuilder()
           .Add(TestCard(1, "<topic=\"Rom\">", "<topic=\"Athen\">"))
           .Add(TestCard(2, "ohne", "<TOPIC=\"Rom\"><topic=\"rom\">"))
           .Add(TestCard(3, "<topic=\"\">", "-")));
  IniFile settings = Settings();
  // Four old names against three new ones: a rebuild that only overwrote the first keys would
  // leave the count at 4.
  WriteTopicList(settings, {"Alt1", "Alt2", "Alt3", "Alt4"});
  EXPECT_EQ(RebuildTopicList(cardFile, settings, status),
            (std::vector<std::string>{"Athen", "Rom", "rom"}));
  EXPECT_EQ(ReadTopicList(Settings()), (std::vector<std::string>{"Athen", "Rom", "rom"}));
  EXPECT_EQ(Settings().ReadInteger("Topic3", "count", 0), 3);
  // One text per card, also for card 3, whose empty name adds nothing to the list.
  EXPECT_EQ(statusTexts,
            (std::vector<std::string>{"1 bearbeitet", "2 bearbeitet", "3 bearbeitet"}));
}

TEST_F(TopicCollectionTest, OldTopicsBecomeTopicMarksBeforeTheBackOnce) {
  // Card n stands at record n + 1, so card 1 is checked at record 2 below.
  Open(CardFileBuilder()
           .Add(TestCard(1, "a", "Antwort").Topic("03"))
           .Add(TestCard(2, "b", "<topic=\"Geschichte\">schon").Topic("3"))
           .Add(TestCard(3, "c", "ohne Namen").Topic("07"))
           .Add(TestCard(4, "d", "unbearbeitet").Topic("00")));
  IniFile settings = Settings();
  // The key has no leading zero, yet card 1 with "03" must find it. Topic 7 gets no name, which
  // leaves card 3 as it is.
  settings.WriteString("TOPIC", "3", "Geschichte");
  settings.WriteString("TOPIC", "0", "...");
  // Only card 1 counts: card 2 already carries the mark. The settings object isn't passed, so the
  // names are reached through the path in cardFile.
  EXPECT_EQ(TransferOldTopics(cardFile, status), 1);
  EXPECT_EQ(FieldOf(cardFile.cards, 2, "Answer"), "<topic=\"Geschichte\">Antwort");
  EXPECT_EQ(FieldOf(cardFile.cards, 3, "Answer"), "<topic=\"Geschichte\">schon");
  EXPECT_EQ(FieldOf(cardFile.cards, 4, "Answer"), "ohne Namen");
  EXPECT_EQ(FieldOf(cardFile.cards, 5, "Answer"), "unbearbeitet");
  EXPECT_TRUE(cardFile.changed);
  EXPECT_EQ(statusTexts.back(), "4 bearbeitet");
  // The mark written by the first run now stops a second one.
  EXPECT_EQ(TransferOldTopics(cardFile, status), 0);
}

TEST_F(TopicCollectionTest, AnOldTopicNameIsCutAtThirtyCharacters) {
  Open(CardFileBuilder().Add(TestCard(1, "a", "b").Topic("12")));
  IniFile settings = Settings();
  settings.WriteString("TOPIC", "12", std::string(40, 'n'));
  TransferOldTopics(cardFile, status);
  EXPECT_EQ(FieldOf(cardFile.cards, 2, "Answer"), "<topic=\"" + std::string(30, 'n') + "\">b");
}

}  // namespace
}  // namespace karteo
