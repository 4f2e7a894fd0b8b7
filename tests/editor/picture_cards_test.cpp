// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/picture_cards.h"

#include <gtest/gtest.h>

#include "support/card_file_builder.h"
#include "support/recording_dialogs.h"
#include "support/temp_dir.h"

namespace karteo {
namespace {

using testing::CardFileBuilder;
using testing::FieldOf;
using testing::TestCard;

// Checks making cards from a template card and a list of picture files: each usable file gives a
// copy of the template with the picture's name in its tag. SetUp builds three cards, with card 2
// as the template; Create runs the function on them, and Row or FieldOf reads the table
// afterwards. Cards are found by ID, while the checks count records, where record 1 is a sentinel.
class PictureCardsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The template has a topic and learning values of its own, so a copy that lost them would
    // differ from it.
    cardFile = CardFileBuilder()
                   .Add(TestCard(1, "Start", "-"))
                   .Add(TestCard(2, "Was zeigt <b><img src=\"muster.bmp\" border=\"0\"></b> hier?",
                                 "<topic=\"Tiere\">Ein Tier", 5000)
                            .Topic("04")
                            .Known(1000))
                   .Add(TestCard(3, "Ende", "-"))
                   .InMemory();
    cardFile.directory = "/karten/";
  }
  PictureCardsOutcome Create(std::string_view templateId, std::vector<std::string> paths) {
    return CreatePictureCards(cardFile, templateId, paths, {cardFile.directory, ""}, dialogs);
  }
  // Record numbers start at 1, the rows at 0.
  std::vector<std::string> Row(int record) const {
    return testing::Rows(cardFile.cards)[static_cast<std::size_t>(record - 1)];
  }

  CardFile cardFile;
  testing::RecordingDialogs dialogs;
};

// The last path is handled first, so c.bmp becomes card 4 and a.bmp card 6. They stand behind card
// 3 in records 5 to 7, before the end sentinel in record 8.
TEST_F(PictureCardsTest, ThreePicturesOfThePictureFolderGiveThreeCardsInReverseOrder) {
  const std::vector<std::vector<std::string>> before = testing::Rows(cardFile.cards);
  const PictureCardsOutcome outcome =
      Create("000002", {"/karten/Picture/a.bmp", "/karten/Picture/b.JPG", "/karten/Picture/c.bmp"});
  ASSERT_FALSE(outcome.refused);
  EXPECT_EQ(outcome.created.size(), 3u);
  EXPECT_EQ(PictureCardsStatus(outcome), "3 Karten erstellt");
  ASSERT_EQ(cardFile.cards.RecordCount(), 8);
  const char* order[] = {"c.bmp", "b.JPG", "a.bmp"};
  for (int k = 0; k < 3; ++k) {
    // Row 2 is record 3, the template. Only the ID and the question may differ from it, and the
    // new tag no longer has the border attribute.
    std::vector<std::string> expected = before[2];
    expected[0] = "00000" + std::to_string(4 + k);
    expected[2] = std::string("Was zeigt <b><img src=\"Picture\\") + order[k] + "\"></b> hier?";
    EXPECT_EQ(Row(5 + k), expected) << k;
  }
  EXPECT_EQ(cardFile.highestCardId, 6);
  EXPECT_TRUE(cardFile.changed);
  // The indexes are already up to date after the run: this one lists the six cards, the position
  // index also counts the two sentinels.
  EXPECT_EQ(testing::IndexOrder(cardFile.linkIndex), (std::vector<int>{2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(cardFile.positionIndex.RecordCount(), 8);
}

// Folders below the card file or the media directory are written relative to it with backslashes;
// any other path is kept as given.
TEST_F(PictureCardsTest, PicturesBesideTheCardFileHaveNoFolderAndOthersTheirFullPath) {
  EXPECT_EQ(PictureFolder("/karten/a.bmp", {"/karten/", ""}), "");
  EXPECT_EQ(PictureFolder("/karten/Picture/Tiere/a.bmp", {"/karten/", ""}), "Picture\\Tiere\\");
  EXPECT_EQ(PictureFolder("/bilder/zoo/a.bmp", {"/karten/", ""}), "/bilder/zoo/");
  EXPECT_EQ(PictureFolder("/medien/zoo/a.bmp", {"/karten/", "/medien"}), "zoo\\");
}

TEST_F(PictureCardsTest, ATemplateWithoutPictureOrNoLongerThereIsRefusedWithoutAChange) {
  const std::vector<std::vector<std::string>> before = testing::Rows(cardFile.cards);
  // Card 1 exists but has no picture tag to replace.
  EXPECT_TRUE(Create("000001", {"/karten/a.bmp"}).refused);
  EXPECT_TRUE(Create("000099", {"/karten/a.bmp"}).refused);
  EXPECT_EQ(testing::Rows(cardFile.cards), before);
  EXPECT_FALSE(cardFile.changed);
}

// Deleting record 2 removes card 1 and moves the template from record 3 to record 2. The new card
// then follows card 3, in record 4.
TEST_F(PictureCardsTest, TheTemplateIsFoundByItsIdAfterCardsBeforeItWereRemoved) {
  cardFile.cards.DeleteRecordAt(2);
  const PictureCardsOutcome outcome = Create("000002", {"/karten/a.bmp"});
  ASSERT_EQ(outcome.created.size(), 1u);
  EXPECT_EQ(FieldOf(cardFile.cards, 4, "Question"), "Was zeigt <b><img src=\"a.bmp\"></b> hier?");
}

TEST_F(PictureCardsTest, ANameATagCannotHoldGetsNoCard) {
  const PictureCardsOutcome outcome =
      Create("000002", {"/karten/a\"b.bmp", "/karten/ok.bmp", "/karten/x>y.bmp"});
  EXPECT_EQ(outcome.created.size(), 1u);
  // The names are listed from last to first, in the order the files are handled.
  EXPECT_EQ(outcome.unusable, (std::vector<std::string>{"x>y.bmp", "a\"b.bmp"}));
  EXPECT_EQ(FieldOf(cardFile.cards, 5, "Question"), "Was zeigt <b><img src=\"ok.bmp\"></b> hier?");
  // The names come in as Windows-1252 and the message is UTF-8, so the byte \xC4 must appear as
  // "Ä".
  EXPECT_EQ(UnusableNamesMessage({"x>y.bmp", "\xC4\"b.bmp"}),
            "\nDiese Dateinamen kann eine Karte nicht aufnehmen\n(Anführungszeichen oder spitze "
            "Klammer):\nx>y.bmp\nÄ\"b.bmp");
}

}  // namespace
}  // namespace karteo
