// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "card_file_test_support.h"
#include "platform/ini_file.h"
#include "storage/card_file_history.h"
#include "storage/card_file_open.h"
#include "storage/card_file_save.h"
#include "storage/card_schema.h"
#include "support/card_file_builder.h"

namespace karteo {
namespace {

using testing::CardFileBuilder;
using testing::CardFileTestBed;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::Rows;
using testing::TempDir;

// An open card file kartei with 6 cards whose backup kartei.tb~ holds its first version
// (cards answered "alt") while kartei.tbo holds the second (answered "neu").
class CardFileRestoreTest : public ::testing::Test, protected CardFileTestBed {
 protected:
  // Record 1 stands before the cards, so GoTo(4) reaches card 3, whose answer is the one that
  // becomes "neu". The order matters: oldCards is taken before the edit, the save then moves the
  // first version into kartei.tb~, and newCardTable is read after that save. The events are
  // cleared last, so that a test sees just the dialogs of its own restore.
  void SetUp() override {
    CardFileBuilder builder;
    for (int i = 1; i <= 6; ++i) builder.Add(testing::TestCard(FormatCardId(i)).Sides("F", "alt"));
    WriteAndOpen(builder);
    oldCards = Rows(cardFile.cards);
    cardFile.cards.GoTo(4);
    cardFile.cards.SetField(card_column::kAnswer, "neu");
    ASSERT_TRUE(SaveCardFile(cardFile, dialogs).AllSaved());
    newCardTable = TempDir::Read(path);
    dialogs.events.clear();
  }

  RestoreOutcome Restore(const std::string& chosen) {
    return RestoreCardFile(cardFile, chosen, dialogs, random, clock);
  }

  // Field contents of the first version, for comparison with tables in memory; newCardTable holds
  // the raw file bytes of the second.
  std::vector<std::vector<std::string>> oldCards;
  std::string newCardTable;
};

TEST_F(CardFileRestoreTest, RestoredBackupIsSavedAsTheCardFile) {
  // Declines to save the open card file first, so kartei.tbo keeps the second version until the
  // explicit save below.
  dialogs.Answer(false);
  const RestoreOutcome outcome = Restore(dir.File("kartei.tb~"));

  EXPECT_TRUE(outcome.restored);
  EXPECT_EQ(outcome.fileBoxText, dir.File("kartei"));
  EXPECT_THAT(dialogs.Texts(testing::DialogEvent::Kind::YesNo),
              ElementsAre("\nAktuelle Kartei\nzuerst speichern?"));
  EXPECT_THAT(dialogs.Messages(), IsEmpty());
  EXPECT_EQ(Rows(cardFile.cards), oldCards);
  // The restored cards are in memory while the disk still has the newer card table, so the card
  // file has to count as changed.
  EXPECT_TRUE(cardFile.changed);
  EXPECT_TRUE(cardFile.open);
  EXPECT_FALSE(std::filesystem::exists(dir.File("kartei.row")));
  EXPECT_EQ(cardFile.cardTablePath, path);
  EXPECT_EQ(cardFile.settingsPath, dir.File("kartei.ini"));
  // 6 cards and the 2 further records of a table give 8 in both indexes.
  EXPECT_EQ(cardFile.positionIndex.RecordCount(), 8);
  EXPECT_EQ(cardFile.linkIndex.RecordCount(), 8);
  EXPECT_EQ(cardFile.highestCardId, 6);

  // Saving swaps the versions: the newer card table, still in kartei.tbo, becomes the backup and
  // the restored cards take its place.
  ASSERT_TRUE(SaveCardFile(cardFile, dialogs).AllSaved());
  EXPECT_EQ(TempDir::Read(dir.File("kartei.tb~")), newCardTable);
  CardFile reopened;
  reopened.programSettingsPath = cardFile.programSettingsPath;
  const OpenOutcome opened = OpenCardFile(reopened, path, dialogs, random, clock);
  EXPECT_TRUE(opened.opened);
  // Holds if the save wrote index files that fit the restored cards.
  EXPECT_FALSE(opened.indexesRebuilt);
  EXPECT_EQ(Rows(reopened.cards), oldCards);
}

TEST_F(CardFileRestoreTest, BackupFromAnotherDirectoryBecomesThatCardFile) {
  TempDir other;
  // The upper-case extension is accepted too. The stem keeps its case and the derived files get
  // lower-case extensions, so SICHERUNG.TB~ leads to SICHERUNG.tbo.
  std::filesystem::copy_file(dir.File("kartei.tb~"), other.File("SICHERUNG.TB~"));
  dialogs.Answer(false);
  ASSERT_TRUE(Restore(other.File("SICHERUNG.TB~")).restored);
  EXPECT_EQ(cardFile.cardTablePath, other.File("SICHERUNG.tbo"));
  EXPECT_EQ(cardFile.positionIndexPath, other.File("SICHERUNG.row"));
  EXPECT_EQ(cardFile.linkIndexPath, other.File("SICHERUNG.idt"));
  EXPECT_EQ(cardFile.settingsPath, other.File("SICHERUNG.ini"));
  EXPECT_EQ(cardFile.directory, other.path().string() + "/");
  EXPECT_EQ(TempDir::Read(path), newCardTable);
}

// A save renews kartei.tb~ from the card table on disk, which would put the "neu" version over the
// very backup chosen here. The old cards must come back all the same, although the save runs
// before the restore.
TEST_F(CardFileRestoreTest, SavingFirstKeepsTheChosenBackupOfTheOpenCardFile) {
  cardFile.cards.GoTo(5);
  cardFile.cards.SetField(card_column::kAnswer, "ungesichert");
  dialogs.Answer(true);
  ASSERT_TRUE(Restore(dir.File("kartei.tb~")).restored);
  EXPECT_EQ(Rows(cardFile.cards), oldCards);
  // The unsaved change reached the card table on disk before the restore.
  EXPECT_THAT(TempDir::Read(path), ::testing::HasSubstr("ungesichert"));
}

TEST_F(CardFileRestoreTest, SavesFirstWhenAskedForAnotherBackup) {
  TempDir other;
  std::filesystem::copy_file(dir.File("kartei.tb~"), other.File("kopie.tb~"));
  cardFile.cards.GoTo(5);
  cardFile.cards.SetField(card_column::kAnswer, "ungesichert");
  dialogs.Answer(true);
  ASSERT_TRUE(Restore(other.File("kopie.tb~")).restored);
  // The chosen file lies elsewhere, so the save renews kartei.tb~ as usual with the previous card
  // table.
  EXPECT_EQ(TempDir::Read(dir.File("kartei.tb~")), newCardTable);
  EXPECT_THAT(TempDir::Read(path), ::testing::HasSubstr("ungesichert"));
}

constexpr const char* kUnusable =
    "\nDie Kartei ist unbrauchbar.\nBenutzen Sie bitte\n<Karteikasten><Restore>";

struct RestoreRefusal {
  // Becomes the suffix of the test name, so it has to be unique and made of letters, digits or
  // underscores.
  const char* name;
  const char* chosen;
  const char* message;
};

class RestoreRefusalTest : public CardFileRestoreTest,
                           public ::testing::WithParamInterface<RestoreRefusal> {};

// The files of the card file kartei with their bytes.
std::map<std::string, std::string> CardFileOnDisk(const TempDir& dir) {
  std::map<std::string, std::string> files;
  for (const char* name : {"kartei.tbo", "kartei.tb~", "kartei.row", "kartei.idt"}) {
    files[name] = TempDir::Read(dir.File(name));
  }
  return files;
}

TEST_P(RestoreRefusalTest, IsReportedAndChangesNothing) {
  const std::string backup = TempDir::Read(dir.File("kartei.tb~"));
  // A valid card table under the wrong extension, so that its name is the one reason to refuse it.
  dir.Write("kopie.tbo", backup);
  dir.Write("leer.tb~", "");
  // One byte short of the smallest card table that opening accepts.
  dir.Write("kurz.tb~", backup.substr(0, 82));
  cardFile.changed = false;
  const auto cards = Rows(cardFile.cards);
  const auto positionIndex = Rows(cardFile.positionIndex);
  const auto onDisk = CardFileOnDisk(dir);
  // Declining rules out a save as the cause of any difference found on disk.
  dialogs.Answer(false);

  EXPECT_FALSE(Restore(dir.File(GetParam().chosen)).restored);

  EXPECT_THAT(dialogs.Messages(), ElementsAre(GetParam().message));
  EXPECT_EQ(Rows(cardFile.cards), cards);
  EXPECT_EQ(Rows(cardFile.positionIndex), positionIndex);
  EXPECT_EQ(cardFile.positionIndexPath, dir.File("kartei.row"));
  EXPECT_EQ(cardFile.cardTablePath, path);
  EXPECT_EQ(CardFileOnDisk(dir), onDisk);
  EXPECT_FALSE(cardFile.changed);
}

// The extension is checked before the file is opened: kartei.Tb~ is not among the files written
// here, yet the message is about the type. Names ending in .tb~ get further, to the missing file
// or to the unusable contents.
INSTANTIATE_TEST_SUITE_P(
    Refusals, RestoreRefusalTest,
    ::testing::Values(RestoreRefusal{"CardTableExtension", "kopie.tbo", "\nDateityp ist falsch."},
                      RestoreRefusal{"MixedCaseTilde", "kartei.Tb~", "\nDateityp ist falsch."},
                      RestoreRefusal{"MissingBackup", "fehlt.tb~",
                                     "\nDatei kann nicht\ngeöffnet werden"},
                      RestoreRefusal{"EmptyBackup", "leer.tb~", kUnusable},
                      RestoreRefusal{"BackupOf82Bytes", "kurz.tb~", kUnusable}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CardFileRestoreTest, NoQuestionWithoutCardsAndNoSettingsOrHistoryChange) {
  cardFile.cards = CardFileBuilder().CardTable();
  cardFile.display.frontFont.size = 33;
  IniFile programSettings(cardFile.programSettingsPath);
  const CardFileHistory history = ReadHistory(programSettings);
  // The settings file now says 8 while memory says 33, so a restore that read the settings again
  // would show up in the font size.
  IniFile(dir.File("kartei.ini")).WriteInteger("FontV", "Size", 8);

  ASSERT_TRUE(Restore(dir.File("kartei.tb~")).restored);

  // No answer was prepared, since a card table without cards leaves nothing worth saving first.
  EXPECT_THAT(dialogs.Texts(testing::DialogEvent::Kind::YesNo), IsEmpty());
  EXPECT_EQ(cardFile.display.frontFont.size, 33);
  EXPECT_EQ(ReadHistory(programSettings), history);
}

}  // namespace
}  // namespace karteo
