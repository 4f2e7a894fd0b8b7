// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/table_import.h"

#include <gtest/gtest.h>

#include "exchange/card_export.h"
#include "exchange/exchange_files.h"
#include "exchange/text_import.h"
#include "platform/files.h"
#include "storage/card_file_open.h"
#include "storage/card_file_save.h"
#include "storage/card_schema.h"
#include "support/card_file_builder.h"
#include "support/fake_clock.h"
#include "support/fake_random.h"
#include "support/recording_dialogs.h"
#include "support/temp_dir.h"

namespace karteo {
namespace {

using testing::CardFileBuilder;
using testing::Rows;
using testing::TempDir;
using testing::TestCard;

// Checks the import of a separated text table, first as a pure conversion and then on card files
// on disk. ConvertTableText turns the text into the bytes of a card table file: a line of column
// names, an "@@" record, the cards and a "##" end record, with byte 15 between the fields.
// ImportCardTable replaces the table of an open card file with the result and keeps the former
// file as a backup. Refused input or a failed write must leave the card table file and the changed
// flag untouched.
const std::string kHead =
    "ID\x0fTopic\x0fQuestion\x0f"
    "Answer\x0fScore\x0fTimeLearned\x0fYesNoRow\x0fTimeRow\n"
    "@@\x0f\x0f\x0f\x0f\x0f\x0f\x0f\n";
const std::string kEnd = "##\x0f\x0f\x0f\x0f\x0f\x0f\x0f";

TEST(TableImportText, TurnsTheTableIntoACardTableFile) {
  // Plain double quotes are dropped, while byte A6 stands for a quote that belongs to the text:
  // the third field gets "q" in quotes, the fourth a bare x. The two characters \n stay an escape,
  // and the last line counts although no line feed ends it.
  const CardTableText converted = ConvertTableText(
      "000001;00;a\\nb \xA6q\xA6;\"x\";1;0;f;0\n000002;00;c;d;2;0;w;5", ';', '\xA6');
  ASSERT_TRUE(converted.text);
  // The literals are split because a hex escape takes in every hex digit after it: "\x0f" followed
  // directly by "00" or "a" would be read as one larger number.
  EXPECT_EQ(*converted.text, kHead +
                                 "000001\x0f"
                                 "00\x0f"
                                 "a\\nb \"q\"\x0fx\x0f"
                                 "1\x0f"
                                 "0\x0f"
                                 "f\x0f"
                                 "0\n"
                                 "000002\x0f"
                                 "00\x0f"
                                 "c\x0f"
                                 "d\x0f"
                                 "2\x0f"
                                 "0\x0fw\x0f"
                                 "5\n" +
                                 kEnd);
  EXPECT_EQ(converted.lines, 2);
  EXPECT_EQ(converted.status, "2 Karten importiert");
}

// Each refusal names the line of the file (empty lines counted) or the card (empty lines not
// counted) and converts nothing.
TEST(TableImportText, RefusesWhatTheCardTableCannotHold) {
  // One character above the limit; the longest value itself is accepted in the next test.
  const std::string longValue(kLongestFieldValue + 1, 'x');
  const struct {
    const char* name;
    std::string table;
    std::string status;
  } cases[] = {
      {"Ctrl-Z", "1;2;3;4;5;6;7;8\n1;2\x1A;3;4;5;6;7;8\n", "Steuerzeichen in Zeile 2"},
      {"NUL", std::string("1;2;3;4;5;6;7;8\n\0", 17), "Steuerzeichen in Zeile 2"},
      {"too few fields", "1;2;3;4;5;6;7;8\n1;2;3\n", "Formatfehler in Zeile 2"},
      {"too many fields", "1;2;3;4;5;6;7;8;9\n", "Formatfehler in Zeile 1"},
      {"four columns", "1;2;3;4\n", "Formatfehler in Zeile 1"},
      {"a byte 15 of its own", "1;2;3\x0f;4;5;6;7;8\n", "Formatfehler in Zeile 1"},
      {"backslash before a separator", "1;2;C:\\Temp\\;4;5;6;7;8\n", "Formatfehler in Zeile 1"},
      {"backslash at the line end", "\n1;2;3;4;5;6;7;8\\\n", "Formatfehler in Zeile 2"},
      {"backslash before a dropped quote", "1;2;a\\\";4;5;6;7;8\n", "Formatfehler in Zeile 1"},
      {"backslash before a carriage return", "1;2;a\\\r;4;5;6;7;8\n", "Formatfehler in Zeile 1"},
      {"over-long value", "1;2;3;4;5;6;7;8\n\n1;2;3;" + longValue + ";5;6;7;8\n",
       "Text zu lang auf Karte 2 (mehr als 65537 Zeichen)"},
      {"ID limit", "000001;2;3;4;5;6;7;8\n999999;2;3;4;5;6;7;8\n",
       "Kartennummer zu hoch in Zeile 2: bitte Karten vorher neu nummerieren"},
      {"seven-digit ID", "1000000;2;3;4;5;6;7;8\n",
       "Kartennummer zu hoch in Zeile 1: bitte Karten vorher neu nummerieren"},
  };
  for (const auto& c : cases) {
    const CardTableText converted = ConvertTableText(c.table, ';', '\xA6');
    EXPECT_FALSE(converted.text) << c.name;
    EXPECT_EQ(converted.status, c.status) << c.name;
  }
}

TEST(TableImportText, SkipsEmptyLinesAndTakesWhatTheCardTableHolds) {
  const std::string longest(kLongestFieldValue, 'x');
  // Everything here lies just inside the limits: the highest accepted number 999998, a value of
  // full length, doubled backslashes, a carriage return, empty lines, and a byte 26 at the very
  // end, where it is no error.
  const CardTableText converted = ConvertTableText(
      "\n999998;2;C:\\\\Temp\\\\;" + longest + ";5;6;7;8\r\n\n\n1;2;3;4;5;6;7;8\n\n\x1A", ';',
      '\xA6');
  ASSERT_TRUE(converted.text) << converted.status;
  // Counts the lines that became cards, not the lines of the file.
  EXPECT_EQ(converted.lines, 2);
  EXPECT_EQ(converted.status, "2 Karten importiert");
  TempDir dir;
  ASSERT_TRUE(WriteFileSafely(dir.File("k.tbo"), *converted.text));
  TTbo2 table;
  table.Separator = kCardFileSeparator;
  ASSERT_TRUE(table.Load(dir.File("k.tbo")));
  // The "@@" record, two cards and the end mark; the line of column names is not a record.
  ASSERT_EQ(table.RecordCount(), 4);
  EXPECT_EQ(testing::FieldOf(table, 2, "Question"), "C:\\Temp\\");
  EXPECT_EQ(testing::FieldOf(table, 2, "Answer"), longest);
  EXPECT_EQ(testing::FieldOf(table, 2, "TimeRow"), "8");
  // The number is taken over as written, without leading zeros.
  EXPECT_EQ(testing::FieldOf(table, 3, "ID"), "1");
  EXPECT_EQ(testing::FieldOf(table, 4, "ID"), "##");
}

class TableImportOnDisk : public ::testing::Test {
 protected:
  CardFile Open(const std::string& path) {
    CardFile file;
    // EXPECT and not ASSERT, because a fatal assertion can be used only in a function returning
    // void; after a failed open the test runs on with this file.
    EXPECT_TRUE(OpenCardFile(file, path, dialogs, random, clock).opened);
    return file;
  }

  TempDir dir;
  testing::RecordingDialogs dialogs;
  testing::FakeRandom random;
  testing::FakeClock clock;
};

TEST_F(TableImportOnDisk, ARoundTripKeepsEveryFieldOfEveryCard) {
  // The texts hold what the format has to escape or replace: a line feed, double quotes, a
  // backslash, and a backslash followed by n, which must not come back as a line feed. The gaps
  // between card numbers 1, 3 and 9 must survive too.
  const std::string source =
      CardFileBuilder()
          .Add(TestCard(1, "Haus", "er sagte\n\"ja\" \\ \\n").Topic("04").Known(1'600'000'000))
          .Add(TestCard(3, "B\xE4r", "bear").NotKnown(1'600'000'100).Known(1'600'000'300))
          .Add(TestCard(9, "-", "<b>fett</b>"))
          .Write(dir.path().string(), "quelle");
  CardFile sourceFile = Open(source);
  const ExportOutcome exported = ExportCardTable(sourceFile.cards, '\xA4', '\xA6');
  ASSERT_FALSE(exported.stopped);
  ASSERT_TRUE(WriteFileSafely(dir.File("tabelle.txt"), exported.fileBytes));

  const std::string target = CardFileBuilder().Add(TestCard(1)).Write(dir.path().string(), "ziel");
  const std::string before = TempDir::Read(target);
  CardFile targetFile = Open(target);
  // The separator and the quote substitute have to be the same two bytes the export used, or the
  // fields would not split again.
  const TableImportOutcome outcome =
      ImportCardTable(targetFile, *ReadTextFile(dir.File("tabelle.txt")), '\xA4', '\xA6');
  ASSERT_TRUE(outcome.written) << outcome.status;
  EXPECT_TRUE(targetFile.changed);
  EXPECT_EQ(TempDir::Read(BackupPathOf(target)), before);

  // Opened again from disk, so the comparison covers the written file. The target's own card 1
  // must be gone, as the import replaces the table and does not append to it.
  const CardFile reopened = Open(target);
  EXPECT_EQ(Rows(reopened.cards), Rows(sourceFile.cards));
}

TEST_F(TableImportOnDisk, ARefusedOrFailedImportLeavesTheCardTableAsItWas) {
  const std::string target = CardFileBuilder().Add(TestCard(1)).Write(dir.path().string(), "ziel");
  const std::string before = TempDir::Read(target);
  CardFile file = Open(target);
  EXPECT_TRUE(ImportCardTable(file, "1;2\n", ';', '\xA6').refused);
  EXPECT_EQ(TempDir::Read(target), before);
  EXPECT_FALSE(FileExists(BackupPathOf(target)));
  // This table is valid, so the import gets as far as writing and fails at the simulated rename;
  // the target must still hold its old bytes.
  EXPECT_FALSE(
      ImportCardTable(file, "1;2;3;4;5;6;7;8\n", ';', '\xA6', {.failRename = true}).written);
  EXPECT_EQ(TempDir::Read(target), before);
  EXPECT_FALSE(file.changed);
}

}  // namespace
}  // namespace karteo
