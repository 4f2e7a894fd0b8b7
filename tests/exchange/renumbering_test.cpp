// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/renumbering.h"

#include <gtest/gtest.h>

#include "cards/card_operations.h"
#include "platform/ini_file.h"
#include "support/card_file_builder.h"
#include "support/recording_dialogs.h"
#include "support/temp_dir.h"

namespace karteo {
namespace {

using testing::CardFileBuilder;
using testing::FieldOf;
using testing::TestCard;

// Checks that RenumberCards numbers the cards of a file consecutively in record order and carries
// the change into link targets, the link index, the highest number, and the home and overview
// numbers. The fixture builds card files in memory and points their settings path into a temporary
// directory. Column then reads one field back from the card records for comparison with the
// expected lists. A start number that is too high must leave the cards as they were, and
// StartNumberOf turns text into a start number.
std::string Link(const std::string& id) { return "<a href=\"" + id + "\">x</a>"; }

class Renumbering : public ::testing::Test {
 protected:
  CardFile Make(const std::vector<TestCard>& cards) {
    CardFile file = CardFileBuilder(cards).InMemory();
    // RenumberCards writes the new home and overview numbers to this path, so it has to lie in the
    // test's own directory.
    file.settingsPath = dir.File("kartei.ini");
    return file;
  }
  std::vector<std::string> Column(const CardFile& file, const std::string& column) {
    std::vector<std::string> values;
    // Record 1 is the "@@" record and the last one the "##" end mark, so both are left out: two
    // cards make four records, read as 2 and 3.
    for (int record = 2; record < file.cards.RecordCount(); ++record) {
      values.push_back(FieldOf(file.cards, record, column));
    }
    return values;
  }

  testing::TempDir dir;
  testing::RecordingDialogs dialogs;
};

TEST_F(Renumbering, LinksFollowTheirCards) {
  // New numbers follow the position, not the old order: cards 3 and 2 become 1 and 2. With cards 4
  // and 1, a link to 4 becomes 000001 and must not then be taken for old card 1 and moved on to
  // 000002. The unpadded "4" and the upper-case HREF are matched too.
  const struct {
    std::vector<TestCard> cards;
    std::vector<std::string> ids;
    std::vector<std::string> fronts;
  } cases[] = {
      {{TestCard(1, "a" + Link("000005")), TestCard(2), TestCard(5, "c")},
       {"000001", "000002", "000003"},
       {"a" + Link("000003"), "Frage", "c"}},
      {{TestCard(3, Link("000002")), TestCard(2, Link("000003"))},
       {"000001", "000002"},
       {Link("000002"), Link("000001")}},
      // a link to the card itself
      {{TestCard(4, Link("000004") + Link("4")), TestCard(1, "HREF=\"000001\"")},
       {"000001", "000002"},
       {Link("000001") + Link("000001"), "HREF=\"000002\""}},
      // an unchanged card keeps its links, a marked target loses the mark
      {{TestCard(1, Link("000001") + Link("#000009")), TestCard(2, Link("abc"))},
       {"000001", "000002"},
       {Link("000001") + Link("000009"), Link("abc")}},
  };
  for (const auto& c : cases) {
    CardFile file = Make(c.cards);
    const RenumberOutcome outcome = RenumberCards(file, 1, dialogs);
    EXPECT_TRUE(outcome.renumbered);
    EXPECT_EQ(Column(file, "ID"), c.ids);
    EXPECT_EQ(Column(file, "Question"), c.fronts);
    EXPECT_EQ(outcome.status, "Nummerierung abgeschlossen");
    EXPECT_TRUE(file.changed);
  }
}

TEST_F(Renumbering, StartNumber100GivesTheNextNewCard110) {
  CardFile file = CardFileBuilder().AddCards(10).InMemory();
  file.settingsPath = dir.File("kartei.ini");
  const RenumberOutcome outcome = RenumberCards(file, 100, dialogs);
  EXPECT_EQ(outcome.cardsRenumbered, 10);
  EXPECT_EQ(Column(file, "ID").front(), "000100");
  EXPECT_EQ(Column(file, "ID").back(), "000109");
  EXPECT_EQ(file.highestCardId, 109);
  long inserted = 0;
  // Ten cards fill records 2 to 11, so 11 is the last card; the new one gets highestCardId plus
  // one, 109 + 1.
  const std::optional<RecordNumber> record = InsertNewCard(file, RecordNumber(11), inserted);
  ASSERT_TRUE(record);
  EXPECT_EQ(FieldOf(file.cards, record->Value(), "ID"), "000110");
  EXPECT_EQ(FieldOf(file.linkIndex, 2, "ID"), "000100");
}

TEST_F(Renumbering, TheIndexAndHomeCardsKeepTheirSettings) {
  CardFile file = Make({TestCard(7, "<navigation><home>"), TestCard(8, "<index>"), TestCard(3)});
  RenumberCards(file, 1, dialogs);
  // Read anew from the path, so the values must have reached the file and not just file.options.
  const IniFile settings(file.settingsPath);
  EXPECT_EQ(settings.ReadString("HOME", "ID", ""), "000001");
  EXPECT_EQ(settings.ReadString("Vis", "ID", ""), "000002");
  EXPECT_EQ(file.options.homeCardId, 1);
  EXPECT_EQ(file.options.visualOverviewId, 2);
}

TEST_F(Renumbering, NoCardsOrAStartTooHigh) {
  CardFile empty = Make({});
  const RenumberOutcome none = RenumberCards(empty, 5, dialogs);
  EXPECT_TRUE(none.renumbered);
  EXPECT_EQ(none.status, "");
  // One below the start number, so that the next new card would get 5.
  EXPECT_EQ(empty.highestCardId, 4);

  CardFile file = Make({TestCard(1), TestCard(2)});
  // The second card would need 999999, one more than the highest number a card may have.
  const RenumberOutcome refused = RenumberCards(file, 999998, dialogs);
  EXPECT_FALSE(refused.renumbered);
  EXPECT_EQ(Column(file, "ID"), (std::vector<std::string>{"000001", "000002"}));
  EXPECT_FALSE(file.changed);
}

TEST(StartNumber, ReadsTheLeadingDigits) {
  EXPECT_EQ(StartNumberOf("100"), 100);
  EXPECT_EQ(StartNumberOf("12ab"), 12);
  EXPECT_EQ(StartNumberOf("abc"), 0);
  EXPECT_EQ(StartNumberOf(""), 0);
}

}  // namespace
}  // namespace karteo
