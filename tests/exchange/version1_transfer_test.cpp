// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/version1_transfer.h"

#include <gtest/gtest.h>

#include <random>

#include "exchange/exchange_files.h"
#include "exchange/import_checks.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "storage/card_file_open.h"
#include "storage/card_schema.h"
#include "support/card_file_builder.h"
#include "support/fake_clock.h"
#include "support/fake_random.h"
#include "support/recording_dialogs.h"
#include "support/temp_dir.h"

namespace karteo {
namespace {

// The column line and the "@@" head record that the transfers here are expected to start with;
// "@@" is followed by seven separators, so it has the same eight fields as the column line. The
// literals are split before "Answer" because a hex escape takes every hex digit that follows, and
// "\x0fAnswer" would absorb the A.
const std::string kHead =
    "ID\x0fTopic\x0fQuestion\x0f"
    "Answer\x0fScore\x0fTimeLearned\x0fYesNoRow\x0fTimeRow\n"
    "@@\x0f\x0f\x0f\x0f\x0f\x0f\x0f\n";
// The closing record, again with eight fields; expected texts are built as kHead, then the cards,
// then kEnd.
const std::string kEnd = "##\x0f\x0f\x0f\x0f\x0f\x0f\x0f\n";

// A single bar stays as it is, while "||" comes out as the table's escape \n and a backslash is
// doubled, so "c||d\e" becomes "c\nd\\e" in the file.
TEST(Version1Transfer, KeepsASingleBarAndTurnsTwoIntoALineBreak) {
  const Version1Transfer transfer = TransferVersion1(
      "Kopfzeile\n000001\xA4"
      "00\xA4"
      "a|b\xA4"
      "c||d\\e\x0f\xA4"
      "1\xA4"
      "0\xA4"
      "f\xA4"
      "0\n",
      '\xA4');
  EXPECT_EQ(transfer.cardTableText, kHead +
                                        "000001\x0f"
                                        "00\x0f"
                                        "a|b\x0f"
                                        "c\\nd\\\\e\x0f\x0f"
                                        "1\x0f"
                                        "0\x0f"
                                        "f\x0f"
                                        "0\n" +
                                        kEnd);
  // The heading line counts as read but gives no card: two lines, one card.
  EXPECT_EQ(transfer.linesRead, 2);
  EXPECT_EQ(transfer.cardsWritten, 1);
  EXPECT_TRUE(transfer.topics.empty());
}

// Names stand between asterisks after the 999999 prefix. The empty name and the 21-character one
// become "...", yet each still uses up its number, so Pflanzen is topic 3. The separator after it
// ends the list, which leaves out Rest, and the card line below the topic line is not transferred.
TEST(Version1Transfer, TheTopicLineNamesTheTopicsAndEndsTheData) {
  const std::string longName(21, 'x');
  const Version1Transfer transfer = TransferVersion1(
      "Kopf\n1;a;b\n999999xxxx*Tiere**" + longName + "*Pflanzen*;*Rest*\n2;c;d\n", ';');
  EXPECT_EQ(transfer.cardsWritten, 1);
  EXPECT_EQ(transfer.cardTableText, kHead +
                                        "1\x0f"
                                        "a\x0f"
                                        "b\n" +
                                        kEnd);
  // Twenty "..." defaults come first and the names found follow as further pairs with the same
  // keys, so the order matters: a later pair has to win over its default when the list is stored.
  std::vector<std::pair<std::string, std::string>> expected;
  for (int k = 0; k < 20; ++k) expected.emplace_back(std::to_string(k), "...");
  expected.emplace_back("0", "Tiere");
  expected.emplace_back("1", "...");
  expected.emplace_back("2", "...");
  expected.emplace_back("3", "Pflanzen");
  EXPECT_EQ(transfer.topics, expected);
}

// The loop makes 22 names, t0 to t21. The 20 defaults are followed by t0 to t19 as topics 0 to 19
// and by t20 under the key "name", which gives 41 pairs; t21 is dropped.
TEST(Version1Transfer, TwentyOneNamesFillTheTopicsAndTheName) {
  std::string line = "999999xxxx*";
  for (int k = 0; k <= 21; ++k) line += "t" + std::to_string(k) + "*";
  const Version1Transfer transfer = TransferVersion1("Kopf\n" + line + "\n", ';');
  ASSERT_EQ(transfer.topics.size(), 41u);
  EXPECT_EQ(transfer.topics[20], (std::pair<std::string, std::string>("0", "t0")));
  EXPECT_EQ(transfer.topics[39], (std::pair<std::string, std::string>("19", "t19")));
  EXPECT_EQ(transfer.topics[40], (std::pair<std::string, std::string>("name", "t20")));
}

TEST(Version1Transfer, RefusesWhatTheCardTableCannotHold) {
  // The fixed seed gives the same noise on every run, so a failure can be repeated.
  std::mt19937 bytes(25);
  std::string noise(1 << 20, ' ');
  for (char& c : noise) c = static_cast<char>(bytes());
  const std::string card = "000001;00;a;b;1;0;f;0\n";
  const struct {
    const char* name;
    std::string table;
    std::string refusal;
  } cases[] = {
      {"Ctrl-Z", "Kopf\n" + card + "000002;00;a\x1A;b;1;0;f;0\n" + card,
       "Steuerzeichen in Zeile 3"},
      {"NUL", "Kopf\n" + card + std::string("\0", 1), "Steuerzeichen in Zeile 3"},
      {"UTF-16", std::string("K\0o\0p\0f\0\n\0", 10), "Steuerzeichen in Zeile 1"},
      {"random bytes", noise, *ControlCharacterFault(noise)},
      {"over-long value",
       "Kopf\n" + card + "000002;00;" + std::string(kLongestFieldValue, 'x') + "||;b;1;0;f;0\n",
       "Text zu lang auf Karte 2 (mehr als 65537 Zeichen)"},
      {"seven-digit ID", "Kopf\n" + card + "\n1000000;00;a;b;1;0;f;0\n",
       "Kartennummer zu hoch in Zeile 4: bitte Karten vorher neu nummerieren"},
  };
  for (const auto& c : cases) {
    const Version1Transfer transfer = TransferVersion1(c.table, ';');
    EXPECT_EQ(transfer.refusal, c.refusal) << c.name;
  }
}

TEST(Version1Transfer, TakesADosExportWithItsEndMarkAndSkipsEmptyLines) {
  // The counterpart to the refused over-long value: limit minus one plus the line break from "||"
  // is exactly the limit. The raw text is one longer than that, so the length that counts is the
  // one after conversion.
  const std::string longest(kLongestFieldValue - 1, 'x');
  const Version1Transfer transfer =
      TransferVersion1("Kopf\n\n999998;00;" + longest + "||;b;1;0;f;0\n\n\x1A", ';');
  ASSERT_FALSE(transfer.refusal) << *transfer.refusal;
  EXPECT_EQ(transfer.cardsWritten, 1);
  testing::TempDir dir;
  ASSERT_TRUE(WriteFileSafely(dir.File("k.tbo"), transfer.cardTableText));
  TTbo2 table;
  // The separator has to be set before Load, which splits the fields by it.
  table.Separator = kCardFileSeparator;
  ASSERT_TRUE(table.Load(dir.File("k.tbo")));
  // Head record, one card and end record, so the card is record 2.
  ASSERT_EQ(table.RecordCount(), 3);
  EXPECT_EQ(testing::FieldOf(table, 2, "Question"), longest + "\n");
  EXPECT_EQ(testing::FieldOf(table, 3, "ID"), "##");
}

TEST(Version1Transfer, ALineFeedAsFieldSeparatorStillEndsEachCard) {
  const Version1Transfer transfer = TransferVersion1("Kopf\n000001\n000002\n", '\n');
  EXPECT_EQ(transfer.cardsWritten, 2);
  EXPECT_EQ(transfer.cardTableText, kHead + "000001\n000002\n" + kEnd);
}

// Goes through a whole replacement: the target is found, the question names it, the write keeps
// the old table as liste.tb~, and the new file opens with the transferred card.
TEST(Version1Transfer, ReplacesAnExistingCardFileKeepingItsBackup) {
  testing::TempDir dir;
  const std::string source = dir.Write("alt.txt", "Kopf\n000001;00;neu;new;1;0;f;0\n");
  const std::string existing = testing::CardFileBuilder()
                                   .Add(testing::TestCard(1, "alt", "old"))
                                   .Write(dir.path().string(), "liste");
  // Read before the write, as the backup is compared with these bytes.
  const std::string before = testing::TempDir::Read(existing);
  const TransferTargets targets = TransferTargetsOf(source, "liste");
  ASSERT_TRUE(TransferTargetExists(targets));
  EXPECT_FALSE(TransferTargetExists(TransferTargetsOf(source, "andere")));
  EXPECT_EQ(TransferReplaceQuestion(targets), "\nKartei liste.tbo ist schon vorhanden. Ersetzen?");
  ASSERT_EQ(WriteTransfer(TransferVersion1(*ReadTextFile(source), ';'), targets),
            TransferWrite::kDone);
  EXPECT_EQ(testing::TempDir::Read(dir.File("liste.tb~")), before);
  EXPECT_FALSE(FileExists(dir.File("liste.row")));
  EXPECT_FALSE(FileExists(dir.File("liste.idt")));
  CardFile file;
  testing::RecordingDialogs dialogs;
  testing::FakeRandom random;
  testing::FakeClock clock;
  ASSERT_TRUE(OpenCardFile(file, existing, dialogs, random, clock).opened);
  EXPECT_EQ(testing::FieldOf(file.cards, 2, "Question"), "neu");
  const std::string transferred = testing::TempDir::Read(existing);
  // The NUL makes the transfer a refused one, and writing it must leave the existing card file
  // byte for byte as it was.
  EXPECT_EQ(WriteTransfer(TransferVersion1(std::string("K\0", 2), ';'), targets),
            TransferWrite::kRefused);
  EXPECT_EQ(testing::TempDir::Read(existing), transferred);
}

TEST(Version1Transfer, WritesACardFileThatOpens) {
  testing::TempDir dir;
  const std::string source = dir.Write("alt.txt",
                                       "Kopf\r\n000001\xA4"
                                       "00\xA4Haus\xA4house\xA4"
                                       "000000001\xA4"
                                       "0\xA4"
                                       "f\xA4"
                                       "0\r\n"
                                       "999999xxxx*Tiere*\r\n");
  const Version1Transfer transfer =
      TransferVersion1(FromTextMode(testing::TempDir::Read(source)), '\xA4');
  const TransferTargets targets = TransferTargetsOf(source, "neu");
  EXPECT_EQ(targets.cardTablePath, dir.File("neu.tbo"));
  ASSERT_EQ(WriteTransfer(transfer, targets), TransferWrite::kDone);
  EXPECT_EQ(IniFile(dir.File("neu.ini")).ReadString("TOPIC", "0", ""), "Tiere");
  // The fallback passed here is empty, so "..." proves that unnamed topics are really written to
  // the settings file.
  EXPECT_EQ(IniFile(dir.File("neu.ini")).ReadString("TOPIC", "5", ""), "...");
  CardFile file;
  testing::RecordingDialogs dialogs;
  testing::FakeRandom random;
  testing::FakeClock clock;
  ASSERT_TRUE(OpenCardFile(file, targets.cardTablePath, dialogs, random, clock).opened);
  EXPECT_EQ(testing::FieldOf(file.cards, 2, "Question"), "Haus");
  EXPECT_EQ(file.cards.RecordCount(), 3);
}

}  // namespace
}  // namespace karteo
