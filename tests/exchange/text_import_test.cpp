// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/text_import.h"

#include <gtest/gtest.h>

#include "cards/card_view.h"
#include "storage/card_schema.h"
#include "support/card_file_builder.h"
#include "support/fake_clock.h"
#include "support/fake_random.h"
#include "support/recording_dialogs.h"

namespace karteo {
namespace {

using testing::CardFileBuilder;
using testing::FieldOf;
using testing::TestCard;

// Checks the import of cards from running text, where one byte separates front from back and
// another ends the card. CheckTextCards tests the order of the separators and counts the cards;
// ImportTextCards appends the cards before the end record, numbers them on from highestCardId and
// updates both indexes. Bad options, separators out of order, or content the table cannot hold
// import nothing. The tests share a fixture whose file already holds two cards, and loops over
// several cases use the same file on, so a case that left something behind would show in the next.
class TextImport : public ::testing::Test {
 protected:
  TextImportOutcome Import(std::string_view text, TextImportOptions options = {}) {
    return ImportTextCards(file, text, options, dialogs, random, clock);
  }
  // Gives the fields in the order of kCardTableColumns, so a whole card can be compared with one
  // list.
  std::vector<std::string> Card(int record) const {
    std::vector<std::string> fields;
    for (const std::string_view column : kCardTableColumns) {
      fields.push_back(FieldOf(file.cards, record, std::string(column)));
    }
    return fields;
  }

  // Cards 1 and 5 lie in records 2 and 3 and the end mark in record 4. The gap shows that
  // numbering goes on from the highest number, 6, and not from the count of cards.
  CardFile file = CardFileBuilder().Add(TestCard(1)).Add(TestCard(5)).InMemory();
  testing::RecordingDialogs dialogs;
  testing::FakeRandom random;
  testing::FakeClock clock;
};

TEST_F(TextImport, AppendsNewUnworkedCardsNumberedOnFromTheHighest) {
  // The line feed right after a separator does not belong to the text, but the one inside
  // "tree\nwood" does. The third card has two empty sides, and each is stored as "-".
  const TextImportOutcome outcome = Import("Haus\xA4\nhouse|\nBaum\xA4\ntree\nwood|\n\xA4\n|\n");
  EXPECT_TRUE(outcome.imported);
  EXPECT_EQ(outcome.cardsImported, 3);
  EXPECT_EQ(outcome.status, "3 Karten importiert");
  // The "@@" record, two old and three new cards, and the end mark. The scores of the new cards
  // rise by 60 from card to card.
  ASSERT_EQ(file.cards.RecordCount(), 7);
  EXPECT_EQ(Card(4), (std::vector<std::string>{"000006", "00", "Haus", "house", "000000060", "0",
                                               UnworkedYesNoRow(), UnworkedTimeRow()}));
  EXPECT_EQ(FieldOf(file.cards, 5, "ID"), "000007");
  EXPECT_EQ(FieldOf(file.cards, 5, "Answer"), "tree\nwood");
  EXPECT_EQ(FieldOf(file.cards, 5, "Score"), "000000120");
  EXPECT_EQ(FieldOf(file.cards, 6, "Question"), "-");
  EXPECT_EQ(FieldOf(file.cards, 6, "Answer"), "-");
  EXPECT_EQ(FieldOf(file.cards, 6, "Score"), "000000180");
  EXPECT_EQ(FieldOf(file.cards, 7, "ID"), "##");
  EXPECT_EQ(file.highestCardId, 8);
  EXPECT_TRUE(file.changed);
  EXPECT_EQ(file.linkIndex.RecordCount(), 7);
  EXPECT_EQ(file.positionIndex.RecordCount(), 7);
}

TEST_F(TextImport, SwapPutsThePartBeforeTheSeparatorIntoTheBack) {
  const TextImportOutcome outcome = Import("Haus\xA4\nhouse|\n", {.topic = 7, .swap = true});
  ASSERT_TRUE(outcome.imported);
  EXPECT_EQ(FieldOf(file.cards, 4, "Question"), "house");
  EXPECT_EQ(FieldOf(file.cards, 4, "Answer"), "Haus");
  EXPECT_EQ(FieldOf(file.cards, 4, "Topic"), "07");
}

TEST_F(TextImport, SeparatorsOutOfOrderImportNothing) {
  // The number in the message depends on the fault. A second front/back separator names the last
  // finished card, so a fault in the second card gives 1; a card separator without a front/back
  // separator counts its own card, which gives 2.
  const struct {
    const char* text;
    const char* status;
  } cases[] = {
      {"a\xA4 b|c\xA4 d\xA4|", "Falsche(s) Trennzeichen in Karte 1"},
      {"a\xA4 b|c|", "Falsche(s) Trennzeichen in Karte 2"},
      {"a|", "Falsche(s) Trennzeichen in Karte 1"},
  };
  for (const auto& c : cases) {
    const TextImportOutcome outcome = Import(c.text);
    EXPECT_FALSE(outcome.imported);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(file.cards.RecordCount(), 4);
    EXPECT_FALSE(file.changed);
  }
}

TEST_F(TextImport, RefusesBadOptionsAndNoText) {
  EXPECT_EQ(Import("a\xA4 b|", {.topic = 20}).status, "Eingabe fehlt - Zahl von 0 - 19");
  EXPECT_EQ(Import("a\xA4 b|", {.topic = -1}).status, "Eingabe fehlt - Zahl von 0 - 19");
  // One byte cannot serve as both separators.
  EXPECT_FALSE(Import("a|b|", {.frontBackSeparator = '|', .cardSeparator = '|'}).imported);
  EXPECT_EQ(file.cards.RecordCount(), 4);
}

// What the card table cannot hold: the reader ends it at byte 26 and cuts a long value; card
// numbers stay below the link index's end mark.
TEST_F(TextImport, RefusesWhatTheCardTableCannotHoldAndImportsNothing) {
  const std::string longSide(kLongestFieldValue + 1, 'x');
  // Lengths are given where the text contains zero bytes, such as 13 + 1 for the NUL case. UTF-16
  // text is refused through those zero bytes. For the ID limit two cards would need 999998 and
  // 999999, and the second is too high, so not even the first is imported.
  const struct {
    const char* name;
    std::string text;
    long highestCardId;
    std::string status;
  } cases[] = {
      {"Ctrl-Z", "Haus\xA4\nhouse|\nBa\x1Aum\xA4\ntree|\n", 5, "Steuerzeichen in Zeile 3"},
      {"NUL", std::string("Haus\xA4\nhouse|\n\0", 14), 5, "Steuerzeichen in Zeile 3"},
      {"UTF-16", std::string("H\0a\0u\0s\0\xA4\0", 10), 5, "Steuerzeichen in Zeile 1"},
      {"over-long front", "Haus\xA4\nhouse|\n" + longSide + "\xA4\nb|\n", 5,
       "Text zu lang auf Karte 2 (mehr als 65537 Zeichen)"},
      {"over-long back", "Haus\xA4\n" + longSide + "|\n", 5,
       "Text zu lang auf Karte 1 (mehr als 65537 Zeichen)"},
      {"ID limit", "a\xA4\nb|\nc\xA4\nd|\n", 999997,
       "Kartennummern reichen nicht: bitte zuerst Karten neu nummerieren"},
  };
  for (const auto& c : cases) {
    // Set again for each case, as the file is shared and the limit case needs a different start.
    file.highestCardId = c.highestCardId;
    const TextImportOutcome outcome = Import(c.text);
    EXPECT_FALSE(outcome.imported) << c.name;
    EXPECT_EQ(outcome.status, c.status) << c.name;
    EXPECT_EQ(file.cards.RecordCount(), 4) << c.name;
    EXPECT_FALSE(file.changed) << c.name;
  }
}

TEST_F(TextImport, TakesWhatTheCardTableHoldsUpToItsLimits) {
  const std::string longest(kLongestFieldValue, 'x');
  // Leaves room for exactly one more card, 999998.
  file.highestCardId = 999997;
  // A DOS end-of-file mark ends the text as text mode reads it.
  const TextImportOutcome outcome = Import(longest + "\xA4\n" + longest + "|\n\x1A\x1A");
  ASSERT_TRUE(outcome.imported) << outcome.status;
  EXPECT_EQ(FieldOf(file.cards, 4, "ID"), "999998");
  EXPECT_EQ(FieldOf(file.cards, 4, "Answer"), longest);
  EXPECT_EQ(FieldOf(file.cards, 5, "ID"), "##");
}

TEST_F(TextImport, ALineFeedAsCardSeparatorKeepsACardWithAShortBack) {
  // With a line feed as card separator, the one after "Baum\xA4" ends the card and must not be
  // skipped as a line break after the separator. Otherwise the back would run on into "Wald" and
  // meet a second front/back separator.
  const TextImportOutcome outcome =
      Import("Haus\xA4h\nBaum\xA4\nWald\xA4wood\n", {.cardSeparator = '\n'});
  ASSERT_TRUE(outcome.imported) << outcome.status;
  EXPECT_EQ(outcome.cardsImported, 3);
  EXPECT_EQ(FieldOf(file.cards, 4, "Question"), "Haus");
  EXPECT_EQ(FieldOf(file.cards, 4, "Answer"), "h");
  EXPECT_EQ(FieldOf(file.cards, 5, "Question"), "Baum");
  EXPECT_EQ(FieldOf(file.cards, 5, "Answer"), "-");
  EXPECT_EQ(FieldOf(file.cards, 6, "Answer"), "wood");
}

TEST_F(TextImport, WithoutACompleteCardTheEndRecordStaysAlone) {
  // Text without a finished card is no error: the import succeeds with 0 cards, and the end record
  // must be neither lost nor doubled.
  for (const char* text : {"", "nur Text\n", "Haus\xA4\nho"}) {
    const TextImportOutcome outcome = Import(text);
    EXPECT_TRUE(outcome.imported) << text;
    EXPECT_EQ(outcome.cardsImported, 0);
    ASSERT_EQ(file.cards.RecordCount(), 4);
    EXPECT_EQ(FieldOf(file.cards, 4, "ID"), "##");
  }
}

TEST_F(TextImport, AFrontWithoutItsBackAtTheEndIsLeftOut) {
  // The unfinished card is dropped without a refusal, and the complete one before it is kept.
  const TextImportOutcome outcome = Import("Haus\xA4\nhouse|\nBaum\xA4\n");
  EXPECT_EQ(outcome.cardsImported, 1);
  ASSERT_EQ(file.cards.RecordCount(), 5);
  EXPECT_EQ(FieldOf(file.cards, 5, "ID"), "##");
}

// Long texts are checked 64 bytes at a time: the separators out of order lie at every place
// of such a block.
TEST(TextCardCheck, FindsTheFirstSeparatorOutOfOrderInALongText) {
  const std::string card = "vorne\xA4\nhinten|\n";  // 15 bytes
  struct Fault {
    const char* name;
    std::string bytes;
    // Added to the number of good cards to get the number in the message: after 5 good cards the
    // first fault names card 5, the second card 6.
    int cardsBefore;  // the cards counted when it stops
  };
  for (const Fault& fault : {Fault{"two front/back separators", "a\xA4\nb\xA4", 0},
                             Fault{"a card separator first", "b|\n", 1}}) {
    for (int cards = 0; cards < 20; ++cards) {
      // The padding joins the front of the first card and shifts all that follows. With 21 bytes
      // of padding and 3 cards the fault starts at byte 21 + 45 = 66, the third byte of the second
      // block.
      for (std::size_t pad = 0; pad < 64; pad += 7) {
        std::string text(pad, 'p');
        for (int i = 0; i < cards; ++i) text += card;
        text += fault.bytes;
        // A good card after the fault keeps it away from the end of the text, and its separators
        // must not change the reported number.
        text += card;
        const TextCardCheck check = CheckTextCards(text, '\xA4', '|');
        EXPECT_FALSE(check.passed) << fault.name;
        EXPECT_EQ(check.status,
                  "Falsche(s) Trennzeichen in Karte " + std::to_string(cards + fault.cardsBefore))
            << fault.name << ", " << cards << " cards after " << pad << " bytes";
      }
    }
  }
  // The counterpart without a fault: 1500 bytes, so the cards cross many block borders and must
  // all be counted.
  std::string text;
  for (int i = 0; i < 100; ++i) text += card;
  const TextCardCheck check = CheckTextCards(text, '\xA4', '|');
  EXPECT_TRUE(check.passed);
  EXPECT_EQ(check.status, "100 Karten gecheckt");
}

TEST(TextCardCheck, CountsTheCards) {
  const TextCardCheck check = CheckTextCards("a\xA4 b|c\xA4 d|", '\xA4', '|');
  EXPECT_TRUE(check.passed);
  EXPECT_EQ(check.cards, 2);
  EXPECT_EQ(check.status, "2 Karten gecheckt");
}

}  // namespace
}  // namespace karteo
