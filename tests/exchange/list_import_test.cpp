// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/list_import.h"

#include <gtest/gtest.h>

#include "exchange/csv_import.h"
#include "storage/card_schema.h"
#include "support/card_file_builder.h"
#include "support/fake_clock.h"
#include "support/fake_random.h"
#include "support/recording_dialogs.h"
#include "support/temp_dir.h"

namespace karteo {
namespace {

using testing::CardFileBuilder;
using testing::FieldOf;
using testing::TestCard;

// The sides of the cards after the two cards the file starts with, as front | back.
std::vector<std::string> NewSides(const CardFile& file) {
  std::vector<std::string> sides;
  // Records 2 and 3 hold the initial cards, and the last record is the closing one, so the loop
  // stops before it. With six records it visits 4 and 5.
  for (int record = 4; record < file.cards.RecordCount(); ++record) {
    sides.push_back(FieldOf(file.cards, record, "Question") + " | " +
                    FieldOf(file.cards, record, "Answer"));
  }
  return sides;
}

// Calls the list import directly on bytes, without a dialog or a file on disk. The card file is a
// member, so a test can compare it before and after, or prepare it first.
class ListImport : public ::testing::Test {
 protected:
  ListImportOutcome Import(std::string_view bytes, ImportKind kind,
                           ListImportOptions options = {}) {
    return ImportListFile(file, bytes, kind, options, dialogs, random, clock);
  }

  // The IDs 1 and 5 leave a gap, which shows that new cards continue after the highest number and
  // do not fill free ones.
  CardFile file = CardFileBuilder().Add(TestCard(1)).Add(TestCard(5)).InMemory();
  testing::RecordingDialogs dialogs;
  testing::FakeRandom random;
  testing::FakeClock clock;
};

// In a list the first two columns are front and back, a third becomes the topic mark on the front,
// and further ones are ignored. Quotes around a field are removed and doubled quotes inside become
// one. Leading lines such as "#separator:tab" are settings and give no card.
TEST_F(ListImport, EachKindGivesItsCards) {
  const struct {
    const char* name;
    // UTF-8 input reaches the cards as one byte per character: C3 A4 becomes E4. A quoted CSV
    // field may contain the delimiter and line feeds.
    std::string bytes;
    ImportKind kind;
    // With header set, the first line is dropped. Without a given delimiter it is detected; the
    // comma given for "a;b,c" leaves the semicolon in the front.
    ListImportOptions options;
    std::vector<std::string> sides;
  } cases[] = {
      {"tsv",
       "Haus\thouse\nBaum\ttree\textra\tignored\n",
       ImportKind::kTabSeparated,
       {},
       {"Haus | house", "<topic=\"extra\">Baum | tree"}},
      {"tsv quoted",
       "\"Er sagte \"\"ja\"\"\"\t\"yes\"\r\n",
       ImportKind::kTabSeparated,
       {},
       {"Er sagte \"ja\" | yes"}},
      {"tsv settings and header",
       "#separator:tab\n#html:true\nVorne\tHinten\na\tb\n",
       ImportKind::kTabSeparated,
       {.header = false},
       {"Vorne | Hinten", "a | b"}},
      {"tsv header",
       "Vorne\tHinten\na\tb\n",
       ImportKind::kTabSeparated,
       {.header = true},
       {"a | b"}},
      {"csv comma",
       "a,\"b, c\"\n\"x\ny\",\"\"\"q\"\"\"\n",
       ImportKind::kCsv,
       {},
       {"a | b, c", "x\ny | \"q\""}},
      {"csv semicolon detected",
       "K\xC3\xA4se;Br\xC3\xB6tchen, warm\nBrot;bread\n",
       ImportKind::kCsv,
       {},
       {"K\xE4se | Br\xF6tchen, warm", "Brot | bread"}},
      {"csv delimiter given", "a;b,c\n", ImportKind::kCsv, {.delimiter = ','}, {"a;b | c"}},
      {"csv header", "front,back\nx,y\n,\n", ImportKind::kCsv, {.header = true}, {"x | y"}},
      {"dos end mark", "a\tb\r\n\x1A\x1A", ImportKind::kTabSeparated, {}, {"a | b"}},
  };
  for (const auto& c : cases) {
    // Each case starts from the two initial cards again, because NewSides counts from a fixed
    // record.
    file = CardFileBuilder().Add(TestCard(1)).Add(TestCard(5)).InMemory();
    const ListImportOutcome outcome = Import(c.bytes, c.kind, c.options);
    EXPECT_TRUE(outcome.imported) << c.name << ": " << outcome.status;
    EXPECT_EQ(NewSides(file), c.sides) << c.name;
    // The status counts the cards added, not the lines read: the line "," in the header case has
    // two empty sides and is left out.
    EXPECT_EQ(outcome.status, std::to_string(c.sides.size()) + " Karten importiert") << c.name;
  }
}

TEST_F(ListImport, NewCardsAreUnworkedAndNumberedOnWithTheIndexesRebuilt) {
  ASSERT_TRUE(Import("Haus\thouse\nBaum\ttree\n", ImportKind::kTabSeparated).imported);
  // The opening and closing records, the two old cards and the two new ones.
  ASSERT_EQ(file.cards.RecordCount(), 6);
  EXPECT_EQ(FieldOf(file.cards, 4, "ID"), "000006");
  EXPECT_EQ(FieldOf(file.cards, 5, "ID"), "000007");
  EXPECT_EQ(FieldOf(file.cards, 4, "Topic"), "00");
  // The score rises by 60 from the first new card to the second, in the order of the file.
  EXPECT_EQ(FieldOf(file.cards, 4, "Score"), "000000060");
  EXPECT_EQ(FieldOf(file.cards, 5, "Score"), "000000120");
  EXPECT_EQ(FieldOf(file.cards, 5, "YesNoRow"), UnworkedYesNoRow());
  EXPECT_EQ(FieldOf(file.cards, 5, "TimeRow"), UnworkedTimeRow());
  // The closing record has moved behind the new cards.
  EXPECT_EQ(FieldOf(file.cards, 6, "ID"), "##");
  EXPECT_EQ(file.highestCardId, 7);
  // Both indexes have as many records as the card table, so they were brought up to date along
  // with it.
  EXPECT_EQ(file.positionIndex.RecordCount(), 6);
  EXPECT_EQ(file.linkIndex.RecordCount(), 6);
  EXPECT_TRUE(file.changed);
}

TEST_F(ListImport, ATopicMarksThePlainFrontAndKeepsItsLines) {
  // The topic is written inside double quotes, so quotes in its name turn into apostrophes. The
  // mark also makes the front a marked-up text, in which the line feed has to be "<br>"; a front
  // without a topic keeps the plain line feed.
  ASSERT_TRUE(Import("\"Zeile 1\nZeile 2\",zwei,Verkehr \"A\"\n", ImportKind::kCsv).imported);
  EXPECT_EQ(FieldOf(file.cards, 4, "Question"), "<topic=\"Verkehr 'A'\">Zeile 1<br>Zeile 2");
}

TEST_F(ListImport, SkippedLinesAreReportedWithTheirReason) {
  const ListImportOutcome outcome =
      Import("Haus\thouse\nnur vorne\n\t\n\nBaum\ttree\n", ImportKind::kTabSeparated);
  ASSERT_TRUE(outcome.imported);
  EXPECT_EQ(outcome.report.skipped, (std::vector<std::string>{"Zeile 2: kein Trennzeichen",
                                                              "Zeile 3: Vorder- und R\xC3\xBC"
                                                              "ckseite leer"}));
  EXPECT_EQ(outcome.report.Summary(),
            "2 Karten importiert\n2 Zeilen \xC3\xBC"
            "bersprungen:\n  Zeile 2: kein "
            "Trennzeichen\n  Zeile 3: Vorder- und R\xC3\xBC"
            "ckseite leer");
}

// A Ctrl-Z within the text refuses the file, unlike the ones at the very end, which are dropped as
// an end mark. Where a string contains zero bytes its length is given, or it would be cut at the
// first one. The long text has 65538 characters, one more than a card may have.
TEST_F(ListImport, RefusalsLeaveTheCardFileUnchanged) {
  const struct {
    const char* name;
    std::string bytes;
    ImportKind kind;
    std::string status;
  } cases[] = {
      {"no tab", "Haus house\nBaum tree\n", ImportKind::kTabSeparated,
       "Keine Karte gefunden: Trennzeichen?"},
      {"empty", "", ImportKind::kCsv, "Keine Karte gefunden: Trennzeichen?"},
      {"cyrillic", "Haus\thouse\n\xD0\x9F\xD1\x80\xD0\xB8\tHallo\n", ImportKind::kTabSeparated,
       "Zeile 2: Zeichen \xE2\x80\x9E\xD0\x9F\xE2\x80\x9C (U+041F) kann in einer Kartei nicht "
       "gespeichert werden"},
      {"ctrl-z", "a\tb\nc\x1A\td\n", ImportKind::kTabSeparated, "Steuerzeichen in Zeile 2"},
      {"utf-16 nul",
       std::string("\xFF\xFE"
                   "a\0\t\0\0\0",
                   8),
       ImportKind::kTabSeparated, "Steuerzeichen in Zeile 1"},
      {"nul", std::string("a,b\nc\0,d\n", 9), ImportKind::kCsv, "Steuerzeichen in Zeile 2"},
      {"too long", "a\tb\nc\t" + std::string(65538, 'x') + "\n", ImportKind::kTabSeparated,
       "Text zu lang auf Karte 2 (mehr als 65537 Zeichen)"},
  };
  // One card file serves all cases, so a case that did change something would also upset the ones
  // after it.
  for (const auto& c : cases) {
    const ListImportOutcome outcome = Import(c.bytes, c.kind);
    EXPECT_FALSE(outcome.imported) << c.name;
    EXPECT_EQ(outcome.status, c.status) << c.name;
    // Several cases have a good first line; its card must not be added when a later line is
    // refused.
    EXPECT_EQ(file.cards.RecordCount(), 4) << c.name;
    EXPECT_FALSE(file.changed) << c.name;
  }
}

// Two cards after 999997 would need the number 999999, which is refused. After 999996 the last one
// gets 999998, the highest number still accepted.
TEST_F(ListImport, CardNumbersThatWouldReachTheLinkIndexEndAreRefused) {
  file.highestCardId = 999997;
  const ListImportOutcome outcome = Import("a\tb\nc\td\n", ImportKind::kTabSeparated);
  EXPECT_FALSE(outcome.imported);
  EXPECT_EQ(outcome.status, "Kartennummern reichen nicht: bitte zuerst Karten neu nummerieren");
  EXPECT_EQ(file.cards.RecordCount(), 4);
  // The refusal left the file as it was, so the same object can be used for the accepted import.
  file.highestCardId = 999996;
  EXPECT_TRUE(Import("a\tb\nc\td\n", ImportKind::kTabSeparated).imported);
  EXPECT_EQ(FieldOf(file.cards, 5, "ID"), "999998");
}

// Only an extension of the file name itself counts: "dir.csv/karten" has its dot in the folder and
// is treated like a name without one. Here .txt means the program's own text cards, not a
// tab-separated list.
TEST(ImportKindOfName, FollowsTheExtensionInAnyCase) {
  const struct {
    const char* name;
    ImportKind kind;
  } cases[] = {{"deck.apkg", ImportKind::kAnki},
               {"ALL.COLPKG", ImportKind::kAnki},
               {"liste.csv", ImportKind::kCsv},
               {"liste.TSV", ImportKind::kTabSeparated},
               {"liste.tab", ImportKind::kTabSeparated},
               {"karten.txt", ImportKind::kTextCards},
               {"dir.csv/karten", ImportKind::kTextCards},
               {"karten", ImportKind::kTextCards}};
  for (const auto& c : cases) EXPECT_EQ(ImportKindOfName(c.name), c.kind) << c.name;
}

// In the second text two semicolons stand inside quotes and one comma outside, so the comma wins.
// It is also the answer when neither occurs.
TEST(DetectCsvDelimiter, CountsOnlyOutsideQuotes) {
  EXPECT_EQ(DetectCsvDelimiter("a;b\nc;d\n"), ';');
  EXPECT_EQ(DetectCsvDelimiter("\"a;b;c\",d\n"), ',');
  EXPECT_EQ(DetectCsvDelimiter("nothing\n"), ',');
}

// Files written by other programs (fixtures/make-fixtures.sh).
std::string Fixture(const std::string& name) {
  return testing::TempDir::Read(std::string(KARTEO_EXCHANGE_FIXTURES) + "/" + name);
}

TEST_F(ListImport, ListsWrittenByOtherProgramsImportWhole) {
  // One sheet saved with two different delimiters, so both files have to give these same cards.
  // The bytes 84 and 93 are the German quotation marks in Windows-1252, and E4, FC and DF are the
  // letters ä, ü and ß.
  const std::vector<std::string> spreadsheet = {
      "<topic=\"Verkehr\">Stra\xDF"
      "e | street",
      "\x84Gr\xFC\xDF Gott\x93, sagte er | He said \"hello\"",
      "K\xE4se; Brot, Butter | cheese\nbread", "Stern <img src=\"Picture\\stern.jpg\"> | star"};
  const struct {
    const char* fixture;
    ImportKind kind;
    ListImportOptions options;
    std::vector<std::string> sides;
  } cases[] = {
      {"libreoffice.csv", ImportKind::kCsv, {.header = true}, spreadsheet},
      {"libreoffice_semicolon.csv", ImportKind::kCsv, {.header = true}, spreadsheet},
      {"mnemosyne.tsv",
       ImportKind::kTabSeparated,
       {},
       {"Stra\xDF"
        "e | street",
        "\x84Gr\xFC\xDF Gott\x93, sagte er | He said \"hello\"",
        "K\xE4se; Brot, Butter | cheese bread",
        "Stern <img src=\"stern.jpg\"> | Zeile 1<br>Zeile 2"}},
  };
  for (const auto& c : cases) {
    file = CardFileBuilder().Add(TestCard(1)).Add(TestCard(5)).InMemory();
    const std::string bytes = Fixture(c.fixture);
    // Stops here when the fixture has no content, as the import would otherwise fail with a
    // message about separators that hides the cause.
    ASSERT_FALSE(bytes.empty()) << c.fixture;
    const ListImportOutcome outcome = Import(bytes, c.kind, c.options);
    EXPECT_TRUE(outcome.imported) << c.fixture << ": " << outcome.status;
    EXPECT_EQ(NewSides(file), c.sides) << c.fixture;
  }
}

}  // namespace
}  // namespace karteo
