// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/card_file_open.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "card_file_test_support.h"
#include "platform/ini_file.h"
#include "storage/card_file_history.h"
#include "storage/card_schema.h"
#include "support/card_file_builder.h"
#include "support/non_regular_files.h"

namespace karteo {
namespace {

using testing::CardFileBuilder;
using testing::CardFileTestBed;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::RewriteTable;
using testing::Rows;
using testing::TempDir;

// Checks how a card file is opened, refused or repaired. OpenCardFile fills the shared cardFile
// from the card table and its two indexes, records the path in the history and reports to dialogs;
// the test bed supplies these together with a temporary directory, a random source and a clock.
// The parameterised tests take a fault as data: a refusal must leave the card file opened before
// untouched, while a damaged index must be replaced without a message. Index records are numbered
// like card table records, with the sentinels first and last, so that n cards give n + 2 records.
class CardFileOpenTest : public ::testing::Test, protected CardFileTestBed {
 protected:
  OpenOutcome Open(const std::string& path) {
    return OpenCardFile(cardFile, path, dialogs, random, clock);
  }
  std::string WriteCards(int count, const std::string& name = "kartei") {
    return CardFileBuilder().AddCards(count).Write(dir.path().string(), name);
  }
};

TEST_F(CardFileOpenTest, OpensAConsistentCardFileAsItIs) {
  const std::string path = WriteCards(12);
  const std::uint64_t size = std::filesystem::file_size(path);
  const std::uint64_t linkSize = std::filesystem::file_size(dir.File("kartei.idt"));

  const OpenOutcome outcome = Open(path);

  EXPECT_TRUE(outcome.opened);
  EXPECT_FALSE(outcome.indexesRebuilt);
  EXPECT_EQ(outcome.fileBoxText, dir.File("kartei"));
  EXPECT_THAT(dialogs.events, IsEmpty());
  EXPECT_TRUE(cardFile.open);
  EXPECT_FALSE(cardFile.changed);
  // Twelve cards and two sentinels make 14 records in the card table and in both indexes.
  EXPECT_EQ(cardFile.cards.RecordCount(), 14);
  EXPECT_EQ(cardFile.positionIndex.RecordCount(), 14);
  EXPECT_EQ(cardFile.linkIndex.RecordCount(), 14);
  EXPECT_EQ(cardFile.highestCardId, 12);
  // The file size is divided by 13, one less than the number of records, and the fraction is
  // dropped.
  EXPECT_EQ(cardFile.averageCardSize, static_cast<long>(size / 13));
  EXPECT_EQ(cardFile.linkIndexFileSize, linkSize);
  EXPECT_EQ(cardFile.cardTablePath, path);
  EXPECT_EQ(cardFile.directory, dir.path().string() + "/");
  EXPECT_EQ(cardFile.positionIndexPath, dir.File("kartei.row"));
  EXPECT_EQ(cardFile.linkIndexPath, dir.File("kartei.idt"));
  EXPECT_EQ(cardFile.settingsPath, dir.File("kartei.ini"));
  EXPECT_THAT(dialogs.progress.steps, ElementsAre("Karteikarten laden", "Indextabelle laden",
                                                  "Linkindextabelle laden", "Datenorganisation"));
  EXPECT_THAT(
      dialogs.progress.captions,
      ElementsAre("Dateigröße: " + std::to_string(size) + " Bytes",
                  "Indexdateigröße: " +
                      std::to_string(std::filesystem::file_size(dir.File("kartei.row"))) + " Bytes",
                  "LinkIndexdateigröße: " + std::to_string(linkSize) + " Bytes", "Intern"));
  EXPECT_FALSE(dialogs.progress.visible);
  EXPECT_EQ(random.lastSeed, clock.Now());
}

TEST_F(CardFileOpenTest, CardTableOfOnlySentinelsOpens) {
  const std::string path = CardFileBuilder().Write(dir.path().string());
  ASSERT_EQ(std::filesystem::file_size(path), 83u);
  EXPECT_TRUE(Open(path).opened);
  EXPECT_EQ(cardFile.cards.RecordCount(), 2);
  EXPECT_EQ(cardFile.highestCardId, 0);
}

// The path is made by a function because it lies in the temporary directory of the running test,
// which does not exist yet when the cases are registered. The message is a function of that path
// because some refusals show the path itself.
struct Refusal {
  const char* name;
  std::function<std::string(const TempDir&)> makePath;  // returns the path to open
  std::function<std::string(const std::string&)> expectedMessage;
};

class CardFileRefusalTest : public ::testing::TestWithParam<Refusal>, protected CardFileTestBed {};

TEST_P(CardFileRefusalTest, IsReportedAndLeavesTheOpenCardFileAsItWas) {
  const std::string previous = CardFileBuilder().AddCards(3).Write(dir.path().string(), "alt");
  ASSERT_TRUE(OpenCardFile(cardFile, previous, dialogs, random, clock).opened);
  dialogs.events.clear();
  // Set so that the checks can see whether the unsaved state of the previous file survives the
  // refusal.
  cardFile.changed = true;
  const auto cardsBefore = Rows(cardFile.cards);
  const auto positionBefore = Rows(cardFile.positionIndex);
  const std::string settingsBefore = cardFile.settingsPath;
  const std::string linkBefore = cardFile.linkIndexPath;

  // The file is made after the previous one was opened. The cases use names other than "alt", so
  // they cannot overwrite its files.
  const std::string path = GetParam().makePath(dir);
  const OpenOutcome outcome = OpenCardFile(cardFile, path, dialogs, random, clock);

  EXPECT_FALSE(outcome.opened);
  ASSERT_EQ(dialogs.events.size(), 1u);
  EXPECT_EQ(dialogs.events[0].kind, testing::DialogEvent::Kind::Message);
  EXPECT_EQ(dialogs.events[0].text, GetParam().expectedMessage(path));
  EXPECT_EQ(dialogs.events[0].extraHeight, 0);
  EXPECT_EQ(cardFile.cardTablePath, previous);
  EXPECT_EQ(cardFile.settingsPath, settingsBefore);
  EXPECT_EQ(cardFile.linkIndexPath, linkBefore);
  EXPECT_EQ(Rows(cardFile.cards), cardsBefore);
  EXPECT_EQ(Rows(cardFile.positionIndex), positionBefore);
  EXPECT_TRUE(cardFile.open);
  EXPECT_TRUE(cardFile.changed);
  // The refused path must not have entered the history, so the first entry is still the previous
  // file.
  EXPECT_THAT(ReadHistory(IniFile(cardFile.programSettingsPath))[0], ::testing::EndsWith("alt"));
}

std::string Unusable(const std::string&) {
  return "\nDie Kartei ist unbrauchbar.\nBenutzen Sie bitte\n<Karteikasten><Restore>";
}
std::string CannotOpen(const std::string&) { return "\nDatei kann nicht\ngeöffnet werden"; }

INSTANTIATE_TEST_SUITE_P(
    Refusals, CardFileRefusalTest,
    ::testing::Values(
        Refusal{"TextFileShowsItsPath",
                [](const TempDir& dir) {
                  // The content is a valid card table, so the name alone causes the refusal.
                  const std::string tbo = CardFileBuilder().AddCards(2).Write(dir.path().string());
                  std::filesystem::copy_file(tbo, dir.File("X.txt"));
                  return dir.File("X.txt");
                },
                [](const std::string& path) { return path; }},
        Refusal{"ExtensionInMixedCase",
                [](const TempDir& dir) {
                  // Here too the bytes are valid: the extension is compared with regard to letter
                  // case.
                  return dir.Write(
                      "gemischt.Tbo",
                      TempDir::Read(CardFileBuilder().AddCards(2).Write(dir.path().string())));
                },
                [](const std::string& path) { return path; }},
        Refusal{"MissingFile", [](const TempDir& dir) { return dir.File("fehlt.tbo"); },
                CannotOpen},
        Refusal{"Directory",
                [](const TempDir& dir) {
                  std::filesystem::create_directory(dir.File("ordner.tbo"));
                  return dir.File("ordner.tbo");
                },
                CannotOpen},
        Refusal{"EightyTwoBytes",
                [](const TempDir& dir) {
                  const std::string tbo = CardFileBuilder().Write(dir.path().string(), "leer");
                  std::filesystem::resize_file(tbo, 82);
                  return tbo;
                },
                Unusable},
        Refusal{"RandomBytes",
                [](const TempDir& dir) {
                  std::string bytes(1 << 20, '\0');
                  // The fixed start value gives the same megabyte in every run. Overflow of the
                  // unsigned state is defined and wraps modulo 2^32.
                  std::uint32_t state = 12345;
                  for (char& b : bytes) {
                    state = state * 1103515245u + 12345u;
                    // The high byte is taken because the low bits of such a generator repeat after
                    // a few steps.
                    b = static_cast<char>(state >> 24);
                  }
                  return dir.Write("zufall.tbo", bytes);
                },
                Unusable},
        Refusal{"AnotherTable",
                [](const TempDir& dir) {
                  const std::string tbo =
                      CardFileBuilder().AddCards(3).Write(dir.path().string(), "x");
                  // A position index is a well-formed table with other columns. With three cards
                  // it is longer than 83 bytes, so its length is not what gets it refused.
                  std::filesystem::copy_file(dir.File("x.row"), dir.File("index.tbo"));
                  return dir.File("index.tbo");
                },
                Unusable}),
    [](const auto& info) { return std::string(info.param.name); });

// A FIFO, a device or a link loop in the card table's place is refused as a file that cannot
// be opened, without waiting on it or reading it without end.
std::vector<Refusal> NonRegularCardTables() {
  std::vector<Refusal> refusals;
  for (const testing::NonRegular kind : testing::AllNonRegularKinds()) {
    // kind is captured by value, since the function runs long after this loop. Refusal::name is a
    // bare pointer, so the text from Describe must outlive the tests.
    refusals.push_back({testing::Describe(kind),
                        [kind](const TempDir& dir) {
                          const std::string path = dir.File("seltsam.tbo");
                          testing::MakeNonRegular(path, kind);
                          return path;
                        },
                        CannotOpen});
  }
  return refusals;
}

INSTANTIATE_TEST_SUITE_P(NonRegular, CardFileRefusalTest,
                         ::testing::ValuesIn(NonRegularCardTables()),
                         [](const auto& info) { return std::string(info.param.name); });

// damage is applied after the builder has written a consistent set of files for the given number
// of cards. The record numbers in the damage functions depend on that number: with 5 cards the end
// sentinel is record 7, with 60 it is record 62.
struct IndexFault {
  const char* name;
  int cards;
  std::function<void(const TempDir&)> damage;
};

class IndexFaultTest : public ::testing::TestWithParam<IndexFault>, protected CardFileTestBed {};

TEST_P(IndexFaultTest, RebuildsBothIndexesWithoutAMessage) {
  const CardFileBuilder builder = CardFileBuilder().AddCards(GetParam().cards);
  const std::string path = builder.Write(dir.path().string());
  GetParam().damage(dir);

  const OpenOutcome outcome = OpenCardFile(cardFile, path, dialogs, random, clock);

  EXPECT_TRUE(outcome.opened);
  EXPECT_TRUE(outcome.indexesRebuilt);
  EXPECT_TRUE(cardFile.changed);
  EXPECT_THAT(dialogs.Messages(), IsEmpty());
  // Both indexes are compared, whichever of them was damaged. The expected ones are computed from
  // the builder's cards and do not depend on the damaged files.
  const CardFile expected = builder.InMemory();
  EXPECT_EQ(Rows(cardFile.positionIndex), Rows(expected.positionIndex));
  EXPECT_EQ(Rows(cardFile.linkIndex), Rows(expected.linkIndex));
}

// Exchanges one column of two records and leaves their other columns alone, so an exchange of IDs
// also pairs each ID with the other's card record. Both values are copied before the first write,
// which would otherwise destroy the one in record a. The table is left standing on record b.
void Swap(TTbo2& table, int column, int a, int b) {
  const std::string first(table.ValueAt(column, a));
  const std::string second(table.ValueAt(column, b));
  table.GoTo(a);
  table.SetFieldByIndex(column, second);
  table.GoTo(b);
  table.SetFieldByIndex(column, first);
}

// Records and columns both count from 1. The table must stand on the record first, as the field is
// set in the current one.
void SetValue(TTbo2& table, int column, int record, const std::string& value) {
  table.GoTo(record);
  table.SetFieldByIndex(column, value);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, IndexFaultTest,
    ::testing::Values(
        IndexFault{"MissingPositionIndex", 5,
                   [](const TempDir& dir) { std::filesystem::remove(dir.File("kartei.row")); }},
        IndexFault{"MissingLinkIndex", 5,
                   [](const TempDir& dir) { std::filesystem::remove(dir.File("kartei.idt")); }},
        IndexFault{
            "PositionIndexOf45Bytes", 5,
            [](const TempDir& dir) { std::filesystem::resize_file(dir.File("kartei.row"), 45); }},
        IndexFault{
            "LinkIndexOf30Bytes", 5,
            [](const TempDir& dir) { std::filesystem::resize_file(dir.File("kartei.idt"), 30); }},
        IndexFault{"PositionRecordTwoNamesACardWithAnotherId", 5,
                   [](const TempDir& dir) {
                     // Record 2 still points to card table record 2, which holds card 000001, but
                     // now claims the ID 000004.
                     RewriteTable(dir.File("kartei.row"),
                                  [](TTbo2& index) { SetValue(index, 3, 2, "000004"); });
                   }},
        IndexFault{"PositionLastRecordNamesAMissingRecord", 5,
                   [](const TempDir& dir) {
                     // Record 6 is the last of five cards, and the card table ends at record 7.
                     RewriteTable(dir.File("kartei.row"),
                                  [](TTbo2& index) { SetValue(index, 1, 6, "77"); });
                   }},
        IndexFault{"PositionIndexWithARecordMissing", 5,
                   [](const TempDir& dir) {
                     // Leaves six records against seven in the card table.
                     RewriteTable(dir.File("kartei.row"),
                                  [](TTbo2& index) { index.DeleteRecordAt(4); });
                   }},
        IndexFault{"LinkIndexWithAnotherLastId", 12,
                   [](const TempDir& dir) {
                     // Record 13 is the last of twelve cards and should hold 000012, the highest
                     // ID of the card table.
                     RewriteTable(dir.File("kartei.idt"),
                                  [](TTbo2& index) { SetValue(index, 1, 13, "000013"); });
                   }},
        IndexFault{"LinkOrderBrokenNearTheStart", 60,
                   [](const TempDir& dir) {
                     // Records 10 and 11 hold 000009 and 000010; exchanged, the IDs no longer
                     // rise.
                     RewriteTable(dir.File("kartei.idt"),
                                  [](TTbo2& index) { Swap(index, 1, 10, 11); });
                   }},
        IndexFault{"LinkOrderBrokenNearTheEnd", 60,
                   [](const TempDir& dir) {
                     // Record 45 lies 17 before the end sentinel in record 62, near enough to be
                     // covered by the check from the end.
                     RewriteTable(dir.File("kartei.idt"),
                                  [](TTbo2& index) { Swap(index, 1, 45, 46); });
                   }},
        // Five cards: the end sentinel is record 7. Sixty cards: record 62, beyond the reach
        // of the order check from the start.
        IndexFault{"LinkEndSentinelWithAnotherId", 5,
                   [](const TempDir& dir) {
                     RewriteTable(dir.File("kartei.idt"),
                                  [](TTbo2& index) { SetValue(index, 1, 7, "999998"); });
                   }},
        IndexFault{"LinkEndSentinelOfALongIndexWithAnotherId", 60,
                   [](const TempDir& dir) {
                     RewriteTable(dir.File("kartei.idt"),
                                  [](TTbo2& index) { SetValue(index, 1, 62, "000000"); });
                   }},
        IndexFault{"LinkEndSentinelWithAnotherRecordNumber", 5,
                   [](const TempDir& dir) {
                     // The end sentinel should have 999999 in both columns. Record 6 does exist in
                     // the card table, so a range check alone would accept it.
                     RewriteTable(dir.File("kartei.idt"),
                                  [](TTbo2& index) { SetValue(index, 2, 7, "6"); });
                   }},
        IndexFault{"LinkStartSentinelOfZero", 5,
                   [](const TempDir& dir) {
                     // The start sentinel must hold -1. Zero would still come before the first
                     // card, so a check of the order alone would not notice it.
                     RewriteTable(dir.File("kartei.idt"),
                                  [](TTbo2& index) { SetValue(index, 1, 1, "0"); });
                   }},
        IndexFault{"PositionStartSentinelWithARetentionTime", 5,
                   [](const TempDir& dir) {
                     RewriteTable(dir.File("kartei.row"),
                                  [](TTbo2& index) { SetValue(index, 2, 1, "5"); });
                   }},
        IndexFault{"PositionEndSentinelWithRetentionZero", 60,
                   [](const TempDir& dir) {
                     RewriteTable(dir.File("kartei.row"),
                                  [](TTbo2& index) { SetValue(index, 2, 62, "0"); });
                   }},
        // Only the ends are checked for order, but a record number outside the card table
        // would make every lookup of that card fail.
        IndexFault{"LinkRecordInTheMiddleNamesARecordOutsideTheCardTable", 60,
                   [](const TempDir& dir) {
                     RewriteTable(dir.File("kartei.idt"),
                                  [](TTbo2& index) { SetValue(index, 2, 30, "987654"); });
                   }},
        IndexFault{"LinkRecordNamesTheStartSentinel", 60,
                   [](const TempDir& dir) {
                     // Record 1 exists but is the sentinel "@@"; the cards stand in records 2 to
                     // 61.
                     RewriteTable(dir.File("kartei.idt"),
                                  [](TTbo2& index) { SetValue(index, 2, 31, "1"); });
                   }},
        IndexFault{"PositionEndSentinelWithTheStartId", 5,
                   [](const TempDir& dir) {
                     RewriteTable(dir.File("kartei.row"),
                                  [](TTbo2& index) { SetValue(index, 3, 7, "@@"); });
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// An index file that is no regular file is not waited on or read without end: it is rebuilt
// as a missing one.
std::vector<IndexFault> NonRegularIndexFiles() {
  // IndexFault::name is a bare pointer, so the joined names need storage that outlives the tests,
  // which the static vector gives. It is filled completely before the first c_str() is taken,
  // because growth could move the strings and leave earlier pointers dangling.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const testing::NonRegular kind : testing::AllNonRegularKinds()) {
      all.push_back(std::string("PositionIndexIs") + testing::Describe(kind));
      all.push_back(std::string("LinkIndexIs") + testing::Describe(kind));
    }
    return all;
  }();
  std::vector<IndexFault> faults;
  std::size_t n = 0;
  for (const testing::NonRegular kind : testing::AllNonRegularKinds()) {
    // The extensions must come in the order in which the names were added, since n simply counts
    // through them.
    for (const char* extension : {".row", ".idt"}) {
      faults.push_back({names[n++].c_str(), 5, [kind, extension](const TempDir& dir) {
                          const std::string path = dir.File(std::string("kartei") + extension);
                          // The builder has already written a regular index here, which must make
                          // room for the special file.
                          std::filesystem::remove(path);
                          testing::MakeNonRegular(path, kind);
                        }});
    }
  }
  return faults;
}

INSTANTIATE_TEST_SUITE_P(NonRegular, IndexFaultTest, ::testing::ValuesIn(NonRegularIndexFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CardFileOpenTest, LinkOrderIsCheckedOnlyNearBothEnds) {
  const std::string path = WriteCards(60);
  // Records 30 and 31 hold 000029 and 000030. The same exchange at 10 and 11 or at 45 and 46 is
  // found, so this one lies between the two stretches that are checked.
  RewriteTable(dir.File("kartei.idt"), [](TTbo2& index) { Swap(index, 1, 30, 31); });
  EXPECT_FALSE(Open(path).indexesRebuilt);
  EXPECT_FALSE(cardFile.changed);
}

TEST_F(CardFileOpenTest, SentinelsOnlyCardFileGetsIndexesOfJustTheSentinels) {
  ASSERT_TRUE(Open(WriteCards(5, "voll")).opened);
  // The last argument leaves both index files out. For a card file with cards that would mean a
  // rebuild and a change; with nothing but sentinels neither is reported.
  const std::string path = CardFileBuilder().Write(dir.path().string(), "leer", false);

  const OpenOutcome outcome = Open(path);

  EXPECT_TRUE(outcome.opened);
  EXPECT_FALSE(outcome.indexesRebuilt);
  EXPECT_FALSE(cardFile.changed);
  using Row = std::vector<std::string>;
  EXPECT_THAT(Rows(cardFile.positionIndex),
              ElementsAre(Row{"-1", "-1", "@@"}, Row{"999999", "999999999", "##"}));
  EXPECT_THAT(Rows(cardFile.linkIndex), ElementsAre(Row{"-1", "-1"}, Row{"999999", "999999"}));
}

TEST_F(CardFileOpenTest, CardFileSettingsTooLargeToReadAreToldAndReadAsDefaults) {
  const std::string path = WriteCards(3);
  // Were the file read, this entry would turn showInput on.
  std::string large = "[Show]\r\nInput=1\r\n";
  // Padding to one byte above the limit makes the size the only fault.
  large.resize(kSettingsFileLimit + 1, ';');
  dir.Write("kartei.ini", large);
  EXPECT_TRUE(Open(path).opened);
  EXPECT_FALSE(cardFile.options.showInput);
  EXPECT_THAT(dialogs.Messages(),
              ::testing::Contains("\nEinstellungsdatei zu groß,\nsie wird nicht gelesen:\n" +
                                  dir.File("kartei.ini")));
  // Opening normally writes the position into this file, so unchanged content shows that the write
  // was left out as well.
  EXPECT_EQ(TempDir::Read(dir.File("kartei.ini")), large) << "never rewritten";
}

TEST_F(CardFileOpenTest, NewCardFileIsRecordedAsHistoryEntryOne) {
  IniFile programSettings(cardFile.programSettingsPath);
  WriteHistory(programSettings, {"/a/eins", "/b/zwei"});
  const OpenOutcome outcome = Open(WriteCards(3));
  EXPECT_TRUE(outcome.historyChanged);
  EXPECT_THAT(ReadHistory(programSettings),
              ElementsAre(dir.File("kartei"), "/a/eins", "/b/zwei", "", "", "", "", "", "", ""));
}

TEST_F(CardFileOpenTest, CardFileInTheHistoryInOtherLetterCaseKeepsTheOrder) {
  const std::string path = WriteCards(3);
  std::string shouted = dir.File("KARTEI");
  IniFile programSettings(cardFile.programSettingsPath);
  WriteHistory(programSettings, {"/a/eins", shouted, "/c/drei"});
  const OpenOutcome outcome = Open(path);
  EXPECT_FALSE(outcome.historyChanged);
  EXPECT_THAT(ReadHistory(programSettings),
              ElementsAre("/a/eins", shouted, "/c/drei", "", "", "", "", "", "", ""));
}

TEST_F(CardFileOpenTest, SettingsDefaultWhenTheCardFileHasNone) {
  // Values of an earlier card file, which must not carry over into one without settings.
  cardFile.display.frontFont.size = 30;
  cardFile.options.showInput = true;
  Open(WriteCards(3));
  const DisplayDefaults defaults;
  EXPECT_EQ(cardFile.display.frontFont, defaults.frontFont);
  EXPECT_EQ(cardFile.display.backFont, defaults.backFont);
  EXPECT_EQ(cardFile.display.frontPage, 11927203u);
  EXPECT_EQ(cardFile.display.backPage, 10288380u);
  EXPECT_EQ(cardFile.display.frontTextPage, 11927203u);
  EXPECT_EQ(cardFile.display.backTextPage, 10288380u);
  EXPECT_EQ(cardFile.options.homeCardId, 1);
  EXPECT_EQ(cardFile.options.visualOverviewId, 1);
  EXPECT_EQ(cardFile.options.playerSizePercent, 100);
  EXPECT_FALSE(cardFile.options.showInput);
  EXPECT_EQ(cardFile.options.sequencePosition, 2);
  // Opening writes this entry itself, so the settings file exists afterwards although the card
  // file came without one.
  EXPECT_EQ(IniFile(cardFile.settingsPath).ReadString("ROW", "Pos", ""), "2");
}

TEST_F(CardFileOpenTest, SettingsAreReadFromTheCardFileSettingsFile) {
  const std::string path = WriteCards(3);
  IniFile settings(dir.File("kartei.ini"));
  // Six characters longer than what is kept: 39 of the 45 letters are read.
  settings.WriteString("FontV", "Name", std::string(45, 'A'));
  settings.WriteInteger("FontV", "Size", 20);
  settings.WriteInteger("FontH", "Color", 255);
  settings.WriteInteger("ColorV", "c", 65280);
  settings.WriteInteger("ClText", "clH", 16711680);
  settings.WriteString("HOME", "ID", "000042");
  // Seven characters: the first six, "000017", give 17, not 177.
  settings.WriteString("Vis", "ID", "0000177");
  settings.WriteInteger("Player", "Size", 150);
  settings.WriteString("Media", "Dir", "/medien");
  settings.WriteInteger("Show", "Input", 1);
  settings.WriteInteger("Show", "Tipp", 1);
  // Opening does not take over the stored position but resets it to 2, in memory and in the file.
  settings.WriteInteger("ROW", "Pos", 57);

  Open(path);

  EXPECT_EQ(cardFile.display.frontFont.name, std::string(39, 'A'));
  EXPECT_EQ(cardFile.display.frontFont.size, 20);
  EXPECT_EQ(cardFile.display.backFont.colour, 255u);
  EXPECT_EQ(cardFile.display.frontPage, 65280u);
  EXPECT_EQ(cardFile.display.backTextPage, 16711680u);
  EXPECT_EQ(cardFile.options.homeCardId, 42);
  EXPECT_EQ(cardFile.options.visualOverviewId, 17);  // six characters are read
  EXPECT_EQ(cardFile.options.playerSizePercent, 150);
  EXPECT_EQ(cardFile.options.mediaDirectory, "/medien");
  EXPECT_TRUE(cardFile.options.showInput);
  EXPECT_FALSE(cardFile.options.showStatistics);
  EXPECT_TRUE(cardFile.options.showTyping);
  EXPECT_EQ(cardFile.options.sequencePosition, 2);
  EXPECT_EQ(settings.ReadString("ROW", "Pos", ""), "2");
}

TEST_F(CardFileOpenTest, OfferToSaveFirstAsksOnlyWithUnsavedChanges) {
  Open(WriteCards(3));
  EXPECT_FALSE(OfferToSaveFirst(cardFile, dialogs));
  EXPECT_THAT(dialogs.events, IsEmpty());

  cardFile.changed = true;
  // After a no, nothing is written: the change mark stays and there is no backup file.
  dialogs.Answer(false);
  EXPECT_FALSE(OfferToSaveFirst(cardFile, dialogs));
  EXPECT_TRUE(cardFile.changed);
  EXPECT_FALSE(std::filesystem::exists(dir.File("kartei.tb~")));

  // Saving creates the .tb~ file beside the table, which serves here as the sign that a save
  // really took place.
  dialogs.Answer(true);
  EXPECT_TRUE(OfferToSaveFirst(cardFile, dialogs));
  EXPECT_FALSE(cardFile.changed);
  EXPECT_TRUE(std::filesystem::exists(dir.File("kartei.tb~")));
  // Two questions for three calls: the first call, without changes, asked nothing.
  EXPECT_THAT(
      dialogs.Texts(testing::DialogEvent::Kind::YesNo),
      ElementsAre("\nAktuelle Kartei\nzuerst speichern?", "\nAktuelle Kartei\nzuerst speichern?"));
}

TEST_F(CardFileOpenTest, DirectOpenRequestIsTakenOnceAndKeepsThePathsOfTheOpenCardFile) {
  cardFile.cardTablePath = "/offen/kartei.tbo";
  EXPECT_EQ(TakeDirectOpenPath(cardFile), std::nullopt);
  RequestDirectOpen(cardFile, "/neu/kartei.tbo");
  EXPECT_EQ(cardFile.cardTablePath, "/offen/kartei.tbo");
  // Taking the path also clears the request, so the next call finds none and the file is not
  // opened a second time.
  EXPECT_EQ(TakeDirectOpenPath(cardFile), "/neu/kartei.tbo");
  EXPECT_FALSE(cardFile.directOpen);
  EXPECT_EQ(TakeDirectOpenPath(cardFile), std::nullopt);
}

}  // namespace
}  // namespace karteo
