// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/card_file_save.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "card_file_test_support.h"
#include "platform/files.h"
#include "storage/card_file_load.h"
#include "storage/card_file_open.h"
#include "storage/card_file_space.h"
#include "storage/card_schema.h"
#include "support/card_file_builder.h"

namespace karteo {
namespace {

using testing::CardFileBuilder;
using testing::CardFileTestBed;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;
using testing::Rows;
using testing::TempDir;

// An open card file of 18 cards (20 records) written by the builder.
class CardFileSaveTest : public ::testing::Test, protected CardFileTestBed {
 protected:
  // Cards 1 to 18 occupy records 2 to 19; records 1 and 20 are the two that hold no card.
  void SetUp() override { WriteAndOpen(CardFileBuilder().AddCards(18)); }

  // Changes the front side of card 1 in memory, as the editor would.
  void Edit(const std::string& question) {
    cardFile.cards.GoTo(2);
    cardFile.cards.SetField(card_column::kQuestion, question);
    // Set here so that a test can see a successful save clear the flag and a failed one leave it.
    cardFile.changed = true;
  }

  std::string Disk(const std::string& name) const { return TempDir::Read(dir.File(name)); }
};

TEST_F(CardFileSaveTest, WritesTheThreeTablesAndLeavesTheCardFileUnchanged) {
  // Read before the save, because these bytes are expected in the backup afterwards.
  const std::string before = Disk("kartei.tbo");
  Edit("neue Frage");
  cardFile.indexTablesStale = false;

  const SaveOutcome outcome = SaveCardFile(cardFile, dialogs);

  EXPECT_TRUE(outcome.AllSaved());
  EXPECT_FALSE(cardFile.changed);
  EXPECT_THAT(dialogs.Messages(), IsEmpty());
  EXPECT_EQ(Disk("kartei.tb~"), before);
  for (const auto& [file, table] :
       {std::pair{"kartei.tbo", &cardFile.cards}, std::pair{"kartei.row", &cardFile.positionIndex},
        std::pair{"kartei.idt", &cardFile.linkIndex}}) {
    TTbo2 reloaded;
    // The separator has to be set before Load, which splits the file into fields with it.
    reloaded.Separator = kCardFileSeparator;
    ASSERT_TRUE(reloaded.Load(dir.File(file)));
    EXPECT_EQ(Rows(reloaded), Rows(*table)) << file;
  }
}

TEST_F(CardFileSaveTest, ShowsEachTableAndTheSpaceEstimateInTheProgressWindow) {
  const long average = cardFile.averageCardSize;
  ASSERT_GT(average, 0);
  // The expected estimate limits the average to 300 to 2000 bytes, multiplies it by the 20 records
  // and later adds 20 percent. An average of 100 would count as 300, giving 6000 and a caption of
  // 7200 bytes.
  const std::int64_t base = std::clamp(average, 300L, 2000L) * 20;
  SaveCardFile(cardFile, dialogs);

  EXPECT_THAT(dialogs.progress.steps,
              ElementsAre("Kartei speichern", "Lernindex speichern", "Linkindex speichern"));
  EXPECT_EQ(dialogs.progress.stepColour, colours::kBlue);
  ASSERT_EQ(dialogs.progress.captions.size(), 1u);
  // The free space differs from one run to the next, so any number passes there, while the
  // estimate has to match exactly.
  EXPECT_THAT(dialogs.progress.captions[0],
              MatchesRegex("Laufwerk " + MountPointOf(path) + ":  [0-9]+ Bytes frei, Kartei: " +
                           std::to_string(base + base * 20 / 100) + " Bytes"));
  // The link index is saved last, so its path is the one left in the status line.
  EXPECT_EQ(dialogs.progress.status, dir.File("kartei.idt"));
  EXPECT_EQ(dialogs.progress.maximum, 40);  // records x 2 for the link index
  EXPECT_FALSE(dialogs.progress.visible);
}

// Each save copies the card table it is about to replace. After "erste" the backup holds the file
// from SetUp, and after "zweite" it holds the "erste" version.
TEST_F(CardFileSaveTest, SavingTwiceKeepsTheFirstSaveInTheBackup) {
  Edit("erste");
  SaveCardFile(cardFile, dialogs);
  const std::string first = Disk("kartei.tbo");
  Edit("zweite");
  SaveCardFile(cardFile, dialogs);
  EXPECT_EQ(Disk("kartei.tb~"), first);
  EXPECT_NE(Disk("kartei.tbo"), first);
}

TEST_F(CardFileSaveTest, RestoresTheCurrentRecordOfACardInTheMiddle) {
  // Records 2 to 18 are kept. The first record, the last card at 19 and the closing record 20 all
  // lead to record 2, the first card.
  for (const auto& [current, after] :
       {std::pair{5, 5}, {1, 2}, {18, 18}, {19, 2}, {20, 2}, {2, 2}}) {
    cardFile.cards.GoTo(current);
    SaveCardFile(cardFile, dialogs);
    EXPECT_EQ(cardFile.cards.RecordNo(), after) << "current record " << current;
  }
}

struct TableFault {
  const char* name;
  // In the positional lists below, the first value makes the backup fail, followed by one group
  // each for the card table, the position index and the link index. In a group the number picks
  // the write that fails, 0 meaning none, and the flag makes the rename fail.
  CardFileSaveFaults faults;
  // Compared as a whole list, so the order has to be the order in which the tables are saved.
  std::vector<std::string> messages;
  std::vector<std::string> keptFiles;  // files that must still hold their previous bytes
};

class CardFileSaveFaultTest : public ::testing::TestWithParam<TableFault>,
                              protected CardFileTestBed {};

TEST_P(CardFileSaveFaultTest, ReportsTheTableAndKeepsItsPreviousFileAndTheChangedState) {
  // This fixture does not derive from CardFileSaveTest, so the test writes and opens its own card
  // file of 6 cards.
  const std::string path = CardFileBuilder().AddCards(6).Write(dir.path().string());
  ASSERT_TRUE(OpenCardFile(cardFile, path, dialogs, random, clock).opened);
  dialogs.events.clear();
  std::map<std::string, std::string> before;
  for (const char* file : {"kartei.tbo", "kartei.row", "kartei.idt"}) {
    before[file] = TempDir::Read(dir.File(file));
  }
  // A change in every table, so that a written file differs from its previous bytes.
  cardFile.cards.GoTo(3);
  cardFile.cards.SetField(card_column::kQuestion, "geändert");
  cardFile.positionIndex.GoTo(3);
  cardFile.positionIndex.SetField("Score", "000000002");
  cardFile.linkIndex.GoTo(3);
  cardFile.linkIndex.SetField("BoxPos", "77");
  cardFile.changed = true;

  const SaveOutcome outcome = SaveCardFile(cardFile, dialogs, GetParam().faults);

  EXPECT_FALSE(outcome.AllSaved());
  EXPECT_TRUE(cardFile.changed);
  EXPECT_EQ(dialogs.Messages(), GetParam().messages);
  // Every dialog of a failed save has to ask for the same extra height.
  for (const testing::DialogEvent& event : dialogs.events) EXPECT_EQ(event.extraHeight, 40);
  for (const auto& [file, bytes] : before) {
    // Checked in both directions: a listed file must have its old bytes and an unlisted one must
    // differ. A fault in one table therefore may not keep the other two from being saved.
    const bool kept = std::find(GetParam().keptFiles.begin(), GetParam().keptFiles.end(), file) !=
                      GetParam().keptFiles.end();
    EXPECT_EQ(TempDir::Read(dir.File(file)) == bytes, kept) << file;
  }
  // The backup is made before the card table is written, so it holds the previous card table even
  // when that write fails.
  EXPECT_EQ(TempDir::Read(dir.File("kartei.tb~")), before["kartei.tbo"]);
}

const std::string kCardTableError = "\nFehler Speichern Kartei.\nSiehe Hilfeindex!";
const std::string kPositionError = "\nFehler Speichern Lernindex.\nSiehe Hilfeindex!";
const std::string kLinkError = "\nFehler Speichern Linkindex.\nSiehe Hilfeindex!";

// In AllThree each table fails in its own way, which yields three messages and leaves three old
// files. The other entries break a single table and expect the remaining two to be written.
INSTANTIATE_TEST_SUITE_P(
    Faults, CardFileSaveFaultTest,
    ::testing::Values(
        TableFault{
            "CardTableWrite", {false, {1, false}, {}, {}}, {kCardTableError}, {"kartei.tbo"}},
        TableFault{
            "PositionIndexRename", {false, {}, {0, true}, {}}, {kPositionError}, {"kartei.row"}},
        TableFault{"LinkIndexWrite", {false, {}, {}, {1, false}}, {kLinkError}, {"kartei.idt"}},
        // A table file that the process may not write is not replaced behind its back.
        TableFault{"CardTableNotWritable",
                   {false, {.targetNotWritable = true}, {}, {}},
                   {kCardTableError},
                   {"kartei.tbo"}},
        TableFault{"PositionIndexNotWritable",
                   {false, {}, {.targetNotWritable = true}, {}},
                   {kPositionError},
                   {"kartei.row"}},
        TableFault{"LinkIndexNotWritable",
                   {false, {}, {}, {.targetNotWritable = true}},
                   {kLinkError},
                   {"kartei.idt"}},
        TableFault{"AllThree",
                   {false, {0, true}, {1, false}, {0, true}},
                   {kCardTableError, kPositionError, kLinkError},
                   {"kartei.tbo", "kartei.row", "kartei.idt"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A card table large enough to take several buffered writes.
CardFileBuilder LargeCards() {
  // 300 questions of 1800 characters make 540000 bytes before any other field is counted. The
  // letter changes with the card number, so neighbouring cards differ.
  CardFileBuilder builder;
  for (int i = 1; i <= 300; ++i) {
    builder.Add(testing::TestCard(FormatCardId(i)).Sides(std::string(1800, 'a' + i % 26), "-"));
  }
  return builder;
}

TEST(CardFileInterruptedSave, LeavesACompleteCardTableAndBackupAtEveryPoint) {
  // Estimates the block writes from the question text alone. With a block size of 100000 this
  // would be 540000 / 100000 + 1 = 6, and the loop would break writes 1 to 7 in turn. At least
  // three are demanded so that a write in the middle is among them.
  const std::size_t writes = 300 * 1800 / kSaveBlockSize + 1;
  ASSERT_GE(writes, 3u);
  std::vector<CardFileSaveFaults> interruptions;
  for (int n = 1; n <= static_cast<int>(writes) + 1; ++n) {
    interruptions.push_back({false, {n, false}, {}, {}});
  }
  // After the failing writes come a failed rename, a card table that may not be written, a failed
  // backup together with a failed first write, and a failed backup alone. In the last case the
  // card table itself can still be saved.
  interruptions.push_back({false, {0, true}, {}, {}});
  interruptions.push_back({false, {.targetNotWritable = true}, {}, {}});
  interruptions.push_back({true, {1, false}, {}, {}});
  interruptions.push_back({true, {}, {}, {}});

  // Written once and copied for each interruption, so that all of them start from the same bytes.
  TempDir original;
  const std::string originalPath = LargeCards().Write(original.path().string());
  for (std::size_t i = 0; i < interruptions.size(); ++i) {
    // A new test bed for each interruption keeps the files and dialogs of one from reaching the
    // next.
    CardFileTestBed bed;
    for (const char* file : {"kartei.tbo", "kartei.row", "kartei.idt"}) {
      std::filesystem::copy_file(original.File(file), bed.dir.File(file));
    }
    const std::string path = bed.dir.File("kartei.tbo");
    ASSERT_TRUE(OpenCardFile(bed.cardFile, path, bed.dialogs, bed.random, bed.clock).opened);
    // Version 1 on disk, version 0 in the backup.
    const std::string version0 = TempDir::Read(path);
    // The save that follows succeeds and sets the starting point: version 1 in the card table and
    // version 0 in the backup. Version 2 then exists in memory only, until the interrupted save.
    bed.cardFile.cards.GoTo(2);
    bed.cardFile.cards.SetField(card_column::kAnswer, "Version 1");
    ASSERT_TRUE(SaveCardFile(bed.cardFile, bed.dialogs).AllSaved());
    const std::string version1 = TempDir::Read(path);
    bed.cardFile.cards.GoTo(2);
    bed.cardFile.cards.SetField(card_column::kAnswer, "Version 2");

    const SaveOutcome outcome = SaveCardFile(bed.cardFile, bed.dialogs, interruptions[i]);

    const std::string onDisk = TempDir::Read(path);
    const std::string backup = TempDir::Read(BackupPathOf(path));
    // Both results are allowed, since a save may finish when the chosen write does not occur or
    // just the backup fails. A finished save must load back as the cards in memory; a failed one
    // must leave version 1 byte for byte.
    if (outcome.cardTableSaved) {
      EXPECT_NE(onDisk, version1) << "interruption " << i;
      TTbo2 reloaded;
      reloaded.Separator = kCardFileSeparator;
      ASSERT_TRUE(reloaded.Load(path));
      EXPECT_EQ(Rows(reloaded), Rows(bed.cardFile.cards)) << "interruption " << i;
    } else {
      EXPECT_EQ(onDisk, version1) << "interruption " << i;
    }
    // The backup may be one complete version or the other, but not a mixture. The next check
    // settles which: version 0 stays exactly when the backup was made to fail, otherwise version 1
    // has replaced it, even if the card table write failed afterwards.
    EXPECT_TRUE(backup == version1 || backup == version0) << "interruption " << i;
    EXPECT_EQ(backup == version0, interruptions[i].failBackup) << "interruption " << i;
    // Nothing half-written is left beside the card file.
    for (const auto& entry : std::filesystem::directory_iterator(bed.dir.path())) {
      const std::string name = entry.path().filename().string();
      EXPECT_THAT(name, ::testing::AnyOf("karteo.ini", "kartei.ini", "kartei.tbo", "kartei.tb~",
                                         "kartei.row", "kartei.idt"));
    }
  }
}

// Files in the card file's directory by name, each with its inode and bytes.
std::map<std::string, std::pair<ino_t, std::string>> FilesWithInodes(const TempDir& dir) {
  std::map<std::string, std::pair<ino_t, std::string>> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    struct stat info {};
    EXPECT_EQ(::stat(entry.path().c_str(), &info), 0);
    // The inode tells the two ways of saving apart: a file rewritten in place keeps its number,
    // while one replaced by renaming a new file over it gets another.
    files[entry.path().filename().string()] = {info.st_ino, TempDir::Read(entry.path().string())};
  }
  return files;
}

// A card file directory that takes no new file still lets the card file be saved: the backup
// and the three tables are rewritten in place, after the backup took the previous card table.
TEST_F(CardFileSaveTest, InADirectoryThatTakesNoNewFileEveryFileIsRewrittenInPlace) {
  // The first save creates kartei.tb~. Without it the second save would need a new file for the
  // backup, which this directory does not take.
  Edit("erste");
  ASSERT_TRUE(SaveCardFile(cardFile, dialogs).AllSaved());
  const auto before = FilesWithInodes(dir);
  Edit("zweite");
  CardFileSaveFaults readOnlyDirectory;
  // The flag simulates such a directory; the permissions of the real one stay as they are.
  readOnlyDirectory.directoryTakesNoNewFile = true;

  const SaveOutcome outcome = SaveCardFile(cardFile, dialogs, readOnlyDirectory);

  EXPECT_TRUE(outcome.AllSaved());
  EXPECT_FALSE(cardFile.changed);
  EXPECT_THAT(dialogs.Messages(), IsEmpty());
  const auto after = FilesWithInodes(dir);
  ASSERT_EQ(after.size(), before.size());
  for (const auto& [name, file] : before) {
    EXPECT_EQ(after.at(name).first, file.first) << name << " was replaced, not rewritten";
  }
  // Shows the order of the rewriting: the backup has to take over the card table before that file
  // is overwritten, or it would receive the new contents.
  EXPECT_EQ(after.at("kartei.tb~").second, before.at("kartei.tbo").second);
  TTbo2 reloaded;
  reloaded.Separator = kCardFileSeparator;
  ASSERT_TRUE(reloaded.Load(path));
  EXPECT_EQ(Rows(reloaded), Rows(cardFile.cards));
}

TEST_F(CardFileSaveTest, WithoutACardTableOnDiskTheOlderBackupStays) {
  // Puts a backup in place by hand, since no save has made one yet. The cards stay in memory when
  // the card table is removed, so the save can create that file again.
  std::filesystem::copy_file(path, dir.File("kartei.tb~"));
  const std::string backup = Disk("kartei.tb~");
  std::filesystem::remove(path);
  Edit("neu");
  dialogs.events.clear();
  EXPECT_TRUE(SaveCardFile(cardFile, dialogs).AllSaved());
  EXPECT_EQ(Disk("kartei.tb~"), backup);
  EXPECT_THAT(dialogs.Messages(), IsEmpty());  // nothing to back up is no failure
  EXPECT_TRUE(std::filesystem::exists(path));
}

// The backup is staged under a second name before it replaces the old one; when staging
// fails (here a directory stands where the staged file would go), the old backup stays whole
// and the save itself still goes through.
TEST_F(CardFileSaveTest, ABackupThatCannotBeStagedKeepsTheOldBackup) {
  Edit("erste");
  ASSERT_TRUE(SaveCardFile(cardFile, dialogs).AllSaved());
  const std::string oldBackup = Disk("kartei.tb~");
  // The entry inside keeps the directory from being empty, so a plain remove cannot clear the name
  // for the staged file.
  std::filesystem::create_directories(dir.path() / "kartei.tb~.new" / "besetzt");
  Edit("zweite");

  dialogs.events.clear();
  EXPECT_TRUE(SaveCardFile(cardFile, dialogs).AllSaved());

  EXPECT_EQ(Disk("kartei.tb~"), oldBackup);
  // The stale backup is not kept without a word.
  EXPECT_THAT(dialogs.Messages(),
              ElementsAre("\nDie Sicherung\n" + dir.File("kartei.tb~") +
                          "\nkonnte nicht erneuert werden.\nSie ist älter als die Kartei."));
  TTbo2 reloaded;
  reloaded.Separator = kCardFileSeparator;
  ASSERT_TRUE(reloaded.Load(path));
  // Record 2 is card 1, the one that Edit changes, so the newest text must be in the card table
  // although its backup failed.
  reloaded.GoTo(2);
  EXPECT_EQ(reloaded.GetField(card_column::kQuestion), "zweite");
}

// Without an older backup there is nothing that is "older than the card file": the learner
// is told that no backup could be made, and why.
TEST_F(CardFileSaveTest, AFirstBackupThatFailsSaysThatNoneWasMade) {
  // SetUp opens the card file without saving it, so there is no backup yet and the message has to
  // differ from the one about an older backup.
  ASSERT_FALSE(std::filesystem::exists(dir.File("kartei.tb~")));
  std::filesystem::create_directories(dir.path() / "kartei.tb~.new" / "besetzt");
  Edit("erste");
  dialogs.events.clear();
  EXPECT_TRUE(SaveCardFile(cardFile, dialogs).AllSaved());
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  // The last line gives the cause, whose wording is left open; it just may not be empty.
  EXPECT_THAT(dialogs.Messages().front(),
              MatchesRegex("\nDie Sicherung\n" + dir.File("kartei.tb~") +
                           "\nkonnte nicht angelegt werden:\n.+"));
}

// The card table may be a link into another directory of the learner's; a link that leads
// nowhere is refused with its name, and nothing is made where it points.
TEST_F(CardFileSaveTest, ACardTableLinkThatLeadsNowhereIsRefusedWithItsName) {
  TempDir elsewhere;
  std::filesystem::remove(path);
  // The link itself exists but its target does not. A save that simply opened the path for writing
  // would create fehlt.tbo in the other directory.
  std::filesystem::create_symlink(elsewhere.File("fehlt.tbo"), path);
  Edit("nirgendwohin");
  dialogs.events.clear();
  EXPECT_FALSE(SaveCardFile(cardFile, dialogs).cardTableSaved);
  EXPECT_FALSE(std::filesystem::exists(elsewhere.File("fehlt.tbo")));
  // The message names the link and not its target. Other messages may stand beside it, so the list
  // is searched and not compared whole.
  EXPECT_THAT(dialogs.Messages(),
              ::testing::Contains("\nFehler Speichern Kartei:\n" + path +
                                  "\nSymbolischer Verweis, dem Karteo nicht folgt"));
  EXPECT_TRUE(cardFile.changed);
}

TEST_F(CardFileSaveTest, CardTableBehindASymbolicLinkKeepsItsPreviousBytesInTheBackup) {
  TempDir elsewhere;
  std::filesystem::rename(path, elsewhere.File("echt.tbo"));
  std::filesystem::create_symlink(elsewhere.File("echt.tbo"), path);
  // Reading through the link gives the bytes of echt.tbo before the save.
  const std::string before = TempDir::Read(path);
  Edit("durch den Link");
  ASSERT_TRUE(SaveCardFile(cardFile, dialogs).AllSaved());
  // The backup has to be a copy of the contents. If it were just another link to echt.tbo, it
  // would show the new cards after the save.
  EXPECT_EQ(Disk("kartei.tb~"), before);
  // The save follows the link, so the new cards arrive in the file it points to.
  EXPECT_NE(TempDir::Read(elsewhere.File("echt.tbo")), before);
}

TEST_F(CardFileSaveTest, RepeatedFailedSavesKeepTheCardTableAndLeaveNoStrayFiles) {
  const std::string before = Disk("kartei.tbo");
  Edit("nie gespeichert");
  // A single attempt could hide leftovers that add up, such as one temporary file for each failed
  // save.
  for (int attempt = 0; attempt < 3; ++attempt) {
    EXPECT_FALSE(SaveCardFile(cardFile, dialogs, {false, {1, false}, {}, {}}).cardTableSaved);
  }
  EXPECT_EQ(Disk("kartei.tbo"), before);
  // The backup is renewed on each attempt, but from a card table that has not changed, so it
  // equals the original bytes.
  EXPECT_EQ(Disk("kartei.tb~"), before);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    names.push_back(entry.path().filename().string());
  }
  // A directory is listed in no fixed order. Sorted by character code, "kartei.tbo" comes before
  // "kartei.tb~" because 'o' is lower than '~'.
  std::sort(names.begin(), names.end());
  EXPECT_THAT(names, ElementsAre("kartei.idt", "kartei.ini", "kartei.row", "kartei.tbo",
                                 "kartei.tb~", "karteo.ini"));
}

// What a save killed half-way leaves is removed by the next opening and the next save.
TEST_F(CardFileSaveTest, StaleTemporaryFilesOfAKilledSaveAreRemoved) {
  // Yields the number of a process that has ended, as a killed save would leave it in its file
  // names. The child has to be waited for: until then it is a zombie and its number still counts
  // as an existing process.
  const pid_t ended = ::fork();
  // Leaves the child at once, without running the exit handlers or flushing the buffers it
  // inherited from the test process.
  if (ended == 0) ::_exit(0);
  int status = 0;
  ::waitpid(ended, &status, 0);
  const auto leftover = [&](const std::string& file) {
    // For process 4711 and kartei.tbo this gives .kartei.tbo.tmp-4711-0, a hidden file beside the
    // table it was meant to replace.
    return dir.Write("." + file + ".tmp-" + std::to_string(ended) + "-0", "halb");
  };
  for (const char* file : {"kartei.tbo", "kartei.row", "kartei.idt", "kartei.ini"}) {
    leftover(file);
  }
  ASSERT_TRUE(OpenCardFile(cardFile, path, dialogs, random, clock).opened);
  // Checked before the save, so this removal is the work of the opening alone.
  EXPECT_FALSE(
      std::filesystem::exists(dir.File(".kartei.row.tmp-" + std::to_string(ended) + "-0")));
  leftover("kartei.tbo");  // a save killed after the opening
  Edit("nach dem Absturz");
  ASSERT_TRUE(SaveCardFile(cardFile, dialogs).AllSaved());
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  // The full list also covers the leftovers of the other files, including the one for kartei.ini,
  // which is not a table.
  EXPECT_THAT(names, ElementsAre("kartei.idt", "kartei.ini", "kartei.row", "kartei.tbo",
                                 "kartei.tb~", "karteo.ini"));
}

TEST(CardFileSpace, AverageAndEstimate) {
  // The average divides by one record less than the table has, so 1000 bytes in 11 records give
  // 1000 / 10 = 100. With 0 or 1 records there is nothing to divide by and the result is 0.
  EXPECT_EQ(AverageCardSize(1000, 0), 0);
  EXPECT_EQ(AverageCardSize(1000, 1), 0);
  EXPECT_EQ(AverageCardSize(1000, 2), 1000);
  EXPECT_EQ(AverageCardSize(1000, 11), 100);
  EXPECT_EQ(CardTableSpaceEstimate(0, 5), 1500);  // no average yet: 300 bytes per record
  // An average within 300 to 2000 is used as it is, 700 x 10 = 7000, while 5000 is cut to 2000,
  // which gives 6000 for 3 records. The 20 percent shown in the progress window is not part of
  // this figure.
  EXPECT_EQ(CardTableSpaceEstimate(700, 10), 7000);
  EXPECT_EQ(CardTableSpaceEstimate(5000, 3), 6000);
}

}  // namespace
}  // namespace karteo
