// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/card_export.h"

#include <gtest/gtest.h>

#include "support/card_file_builder.h"

namespace karteo {
namespace {

using testing::CardFileBuilder;
using testing::TestCard;

// Exports small card tables built in memory and compares the resulting bytes and status text,
// without touching the disk. The text form writes each side followed by its separator and a line
// break; the table form writes one line of eight fields per card. Both check a card for the chosen
// separators before writing it, and the first card that holds one ends the export, keeping the
// cards already written. File bytes are Windows-1252, whereas status texts are UTF-8. In this
// first case a backslash is doubled and a line feed inside a side becomes \r\n.
TEST(TextCardExport, WritesFormatAWithTheDefaultSeparators) {
  const TTbo2 cards = CardFileBuilder()
                          .Add(TestCard(1, "Haus", "house"))
                          .Add(TestCard(2, "a\\b", "x\ny"))
                          .CardTable();
  const ExportOutcome outcome = ExportTextCards(cards, '\xA4', '|');
  EXPECT_FALSE(outcome.stopped);
  EXPECT_EQ(outcome.cardsWritten, 2);
  EXPECT_EQ(outcome.fileBytes, "Haus\xA4\r\nhouse|\r\na\\\\b\xA4\r\nx\r\ny|\r\n");
  EXPECT_EQ(outcome.status, "2 Karten exportiert");
}

// The number in the message is the count of cards written before the stop, not the card's ID: the
// card with ID 2 is reported as Nr. 1. Either separator on a side is enough, as the bar on a
// question shows.
TEST(TextCardExport, StopsAtTheFirstCardThatHoldsASeparator) {
  const struct {
    const char* front;
    const char* back;
    std::string status;
  } cases[] = {
      {"a|b", "x", "Illegales Trennzeichen | auf Karte Nr. 1"},
      {"a", "x|", "Illegales Trennzeichen | auf Karte Nr. 1"},
      {"a\xA4", "x", "Illegales Trennzeichen \xC2\xA4 auf Karte Nr. 1"},
  };
  for (const auto& c : cases) {
    const TTbo2 cards = CardFileBuilder()
                            .Add(TestCard(1, "Haus", "house"))
                            .Add(TestCard(2, c.front, c.back))
                            .Add(TestCard(3, "Baum", "tree"))
                            .CardTable();
    const ExportOutcome outcome = ExportTextCards(cards, '\xA4', '|');
    EXPECT_TRUE(outcome.stopped);
    EXPECT_EQ(outcome.cardsWritten, 1);
    // The output ends with the last whole card; neither the offending card nor the one after it
    // leaves any bytes.
    EXPECT_EQ(outcome.fileBytes, "Haus\xA4\r\nhouse|\r\n");
    EXPECT_EQ(outcome.status, c.status);
  }
  // With nothing written before it, the very first card is reported as Nr. 0.
  const TTbo2 first = CardFileBuilder().Add(TestCard(1, "a|b", "c")).CardTable();
  EXPECT_EQ(ExportTextCards(first, '\xA4', '|').status, "Illegales Trennzeichen | auf Karte Nr. 0");
}

// A byte that the export escapes is checked like any other when it is chosen as a separator:
// written escaped, it could not be told from the separator when the file is imported.
TEST(TextCardExport, AnEscapedByteChosenAsSeparatorStopsTooWhenACardHoldsIt) {
  const struct {
    const char* name;
    char frontBack;
    char card;
    const char* front;
    const char* back;
    std::string status;
  } cases[] = {
      {"backslash as card separator", '\xA4', '\\', "C:\\Temp", "x",
       "Illegales Trennzeichen \\ auf Karte Nr. 1"},
      {"line feed as card separator", '\xA4', '\n', "a", "x\ny",
       "Illegales Trennzeichen \n auf Karte Nr. 1"},
      {"backslash as front/back separator", '\\', '|', "a", "x\\",
       "Illegales Trennzeichen \\ auf Karte Nr. 1"},
      {"line feed as front/back separator", '\n', '|', "a\nb", "x",
       "Illegales Trennzeichen \n auf Karte Nr. 1"},
  };
  for (const auto& c : cases) {
    const TTbo2 cards = CardFileBuilder()
                            .Add(TestCard(1, "Haus", "house"))
                            .Add(TestCard(2, c.front, c.back))
                            .CardTable();
    const ExportOutcome outcome = ExportTextCards(cards, c.frontBack, c.card);
    EXPECT_TRUE(outcome.stopped) << c.name;
    // The first card holds none of these bytes and is still written, so the choice of separator
    // alone does not stop the export.
    EXPECT_EQ(outcome.cardsWritten, 1) << c.name;
    EXPECT_EQ(outcome.status, c.status) << c.name;
  }
  // The same separator works when no card contains it: the line feed follows "house" and the usual
  // \r\n comes after it.
  const TTbo2 plain = CardFileBuilder().Add(TestCard(1, "Haus", "house")).CardTable();
  EXPECT_EQ(ExportTextCards(plain, '\xA4', '\n').fileBytes, "Haus\xA4\r\nhouse\n\r\n");
}

TEST(TableExport, AnEscapedByteChosenAsFieldSeparatorStopsWhenASideHoldsIt) {
  // These are the three bytes that the table form rewrites inside a side, so the check has to look
  // at the text before it is escaped.
  for (const char separator : {'\\', '\n', '"'}) {
    const TTbo2 cards = CardFileBuilder()
                            .Add(TestCard(1, "Haus", "house"))
                            .Add(TestCard(2, "a", std::string("x") + separator))
                            .CardTable();
    const ExportOutcome outcome = ExportCardTable(cards, separator, '\xA6');
    // Printed as a number, since a line feed would break up the failure message.
    EXPECT_TRUE(outcome.stopped) << int{separator};
    EXPECT_EQ(outcome.cardsWritten, 1) << int{separator};
  }
}

TEST(TableExport, WritesAllEightFieldsWithTheSidesEscaped) {
  const TTbo2 cards = CardFileBuilder()
                          .Add(TestCard(7, "Haus", "er sagte\n\"ja\" \\").Topic("03").Score(120))
                          .CardTable();
  const ExportOutcome outcome = ExportCardTable(cards, '\xA4', '\xA6');
  EXPECT_FALSE(outcome.stopped);
  // The fields after the two sides are taken from the builder, so this test does not fix their
  // format. The empty answer does no harm, as only fields 4 to 7 are used.
  const std::vector<std::string> fields =
      testing::TestCard(7, "Haus", "").Topic("03").Score(120).Fields();
  // In a side, a line feed becomes a backslash and n, a quotation mark becomes the quote byte \xA6
  // and a backslash is doubled. The last field is followed by \r\n without a separator.
  EXPECT_EQ(outcome.fileBytes,
            "000007\xA4"
            "03\xA4Haus\xA4"
            "er sagte\\n\xA6ja\xA6 \\\\\xA4" +
                fields[4] + "\xA4" + fields[5] + "\xA4" + fields[6] + "\xA4" + fields[7] + "\r\n");
  EXPECT_EQ(outcome.status, "1 Karten exportiert");
}

TEST(TableExport, StopsAtACardWhoseSideHoldsTheFieldSeparator) {
  const TTbo2 cards =
      CardFileBuilder().Add(TestCard(1, "Haus", "house")).Add(TestCard(2, "a;b", "c")).CardTable();
  const ExportOutcome outcome = ExportCardTable(cards, ';', '\xA6');
  EXPECT_TRUE(outcome.stopped);
  EXPECT_EQ(outcome.cardsWritten, 1);
  // The table form has its own wording, but the number is again the count of cards before the
  // stop.
  EXPECT_EQ(outcome.status, "Ungeeignetes Trennzeichen ; auf Karte, Zeile 1");
}

// The sentinel records of an empty card file must not be exported as cards.
TEST(CardExport, AnEmptyCardFileExportsNothing) {
  const TTbo2 cards = CardFileBuilder().CardTable();
  EXPECT_EQ(ExportTextCards(cards, '\xA4', '|').fileBytes, "");
  EXPECT_EQ(ExportCardTable(cards, '\xA4', '\xA6').status, "0 Karten exportiert");
}

}  // namespace
}  // namespace karteo
