// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "card_file_test_support.h"
#include "platform/files.h"
#include "storage/card_file_save.h"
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

// Checks SaveCardFileBackup, which writes the cards of an open card file to a second file and
// reports the result in a dialog. SetUp builds and opens a card file before each test; the test
// bed supplies the directory, the card file and the recording dialogs. The tests follow the name
// of the target, the state of the card file afterwards, and the failures, where the message must
// fit the cause and an existing target must survive.
class CardFileBackupTest : public ::testing::Test, protected CardFileTestBed {
 protected:
  void SetUp() override { WriteAndOpen(CardFileBuilder().AddCards(8)); }
};

struct BackupName {
  const char* typed;
  const char* written;
};

class BackupNameTest : public CardFileBackupTest,
                       public ::testing::WithParamInterface<BackupName> {};

// An extension that begins with .tbo or .tb~ in either case is kept as typed, which is why
// "kopie.tbox" stays. Otherwise only the last extension is replaced: "alt.v2.dat" becomes
// "alt.v2.tb~".
TEST_P(BackupNameTest, KeepsACardTableOrBackupExtensionAndOtherwiseUsesTilde) {
  const BackupOutcome outcome = SaveCardFileBackup(cardFile, dir.File(GetParam().typed), dialogs);
  EXPECT_TRUE(outcome.written);
  EXPECT_EQ(outcome.targetPath, dir.File(GetParam().written));
  // The file is read back into a second table, with the separator set before Load, so that the
  // comparison covers what is really on disk.
  TTbo2 copy;
  copy.Separator = kCardFileSeparator;
  ASSERT_TRUE(copy.Load(dir.File(GetParam().written)));
  EXPECT_EQ(Rows(copy), Rows(cardFile.cards));
}

INSTANTIATE_TEST_SUITE_P(
    Names, BackupNameTest,
    ::testing::Values(BackupName{"kopie", "kopie.tb~"}, BackupName{"kopie.tbo", "kopie.tbo"},
                      BackupName{"kopie.TBO", "kopie.TBO"}, BackupName{"kopie.TB~", "kopie.TB~"},
                      BackupName{"kopie.tbox", "kopie.tbox"}, BackupName{"kopie.txt", "kopie.tb~"},
                      BackupName{"alt.v2.dat", "alt.v2.tb~"}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in these names, and they must be
      // unique; "kopie.TB~" becomes "kopie_TB_".
      std::string name = info.param.typed;
      for (char& c : name) {
        // The cast is needed because isalnum is undefined for negative char values.
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

TEST_F(CardFileBackupTest, ReportsSuccessAndLeavesTheCardFileAsItWas) {
  // Set so that the check below can show that a backup does not clear the mark of unsaved changes.
  cardFile.changed = true;
  const auto rowBefore = std::filesystem::last_write_time(dir.File("kartei.row"));
  const std::string target = dir.File("kopie.tb~");

  const BackupOutcome outcome = SaveCardFileBackup(cardFile, dir.File("kopie"), dialogs);

  // An ASSERT, since the next lines read the first event and must not run without one.
  ASSERT_EQ(dialogs.events.size(), 1u);
  EXPECT_EQ(dialogs.events[0].text, "Backup nach Datei\n" + target + "\nerfolgreich.");
  EXPECT_EQ(dialogs.events[0].extraHeight, 0);
  // The text names the card file without its extension, not the backup.
  EXPECT_EQ(outcome.fileBoxText, dir.File("kartei"));
  EXPECT_TRUE(cardFile.changed);
  EXPECT_EQ(cardFile.cardTablePath, path);
  EXPECT_EQ(std::filesystem::last_write_time(dir.File("kartei.row")), rowBefore);
  // No backup appears under the card file's own name; only the typed one counts.
  EXPECT_FALSE(std::filesystem::exists(dir.File("kartei.tb~")));
  // The table is left on its last record.
  EXPECT_EQ(cardFile.cards.RecordNo(), cardFile.cards.RecordCount());

  const std::int64_t estimate = CardTableSpaceEstimate(cardFile.averageCardSize, 10);
  EXPECT_THAT(dialogs.progress.steps, ElementsAre("Kartei speichern als"));
  EXPECT_EQ(dialogs.progress.stepColour, colours::kBlue);
  // The free space differs between machines, so the pattern accepts any number there and fixes
  // only the estimate.
  EXPECT_THAT(dialogs.progress.captions,
              ElementsAre(MatchesRegex(MountPointOf(target) + ":  [0-9]+ Bytes frei, Kartei: " +
                                       std::to_string(estimate) + " Bytes")));
  EXPECT_EQ(dialogs.progress.status, target);
  EXPECT_EQ(dialogs.progress.maximum, 100);
  EXPECT_FALSE(dialogs.progress.visible);
}

TEST_F(CardFileBackupTest, FailedWriteIsNotReportedAsSuccess) {
  const BackupOutcome outcome =
      SaveCardFileBackup(cardFile, dir.File("kopie"), dialogs, SaveFaults{1, false});
  EXPECT_FALSE(outcome.written);
  EXPECT_THAT(dialogs.Messages(), ElementsAre("Backup nach Datei\n" + dir.File("kopie.tb~") +
                                              "\nEventuell zu wenig\nPlatz auf Disk."));
  // A failed write must not leave a partial file that could pass for a backup.
  EXPECT_FALSE(std::filesystem::exists(dir.File("kopie.tb~")));
}

TEST_F(CardFileBackupTest, TargetThatMayNotBeWrittenIsKeptAndNotReportedAsSuccess) {
  const std::string target = dir.Write("kopie.tb~", "alte Sicherung");
  const BackupOutcome outcome =
      SaveCardFileBackup(cardFile, target, dialogs, {.targetNotWritable = true});
  EXPECT_FALSE(outcome.written);
  // Not a full disk: the message says what failed.
  EXPECT_THAT(dialogs.Messages(),
              ElementsAre("Backup nach Datei\n" + target +
                          "\nnicht möglich:\nKeine Berechtigung\nzum Schreiben."));
  // The old backup must still be whole, so a refused target is neither emptied nor removed.
  EXPECT_EQ(TempDir::Read(target), "alte Sicherung");
}

TEST_F(CardFileBackupTest, TargetInADirectoryThatIsNoneIsNotTakenForAFullDisk) {
  dir.Write("datei", "keine Verzeichnis");
  // "datei" is a plain file, so no file can be created below it, however much space is free.
  const std::string target = dir.File("datei/kopie.tb~");
  const BackupOutcome outcome = SaveCardFileBackup(cardFile, target, dialogs);
  EXPECT_FALSE(outcome.written);
  EXPECT_THAT(dialogs.Messages(), ElementsAre("Backup nach Datei\n" + target +
                                              "\nnicht möglich:\nFehler beim Schreiben."));
}

TEST_F(CardFileBackupTest, NameShorterThanFiveCharactersDoesNothing) {
  // Opening the card file in SetUp may have shown the progress window already, so the count is
  // compared with its value before the call.
  const int shown = dialogs.progress.showCount;
  // Four characters, one short of the minimum. The name is relative, so a file written by mistake
  // would land in the current directory as "a.tb~".
  const BackupOutcome outcome = SaveCardFileBackup(cardFile, "a.tb", dialogs);
  // Tells a name that was turned down from a write that was tried and failed.
  EXPECT_FALSE(outcome.attempted);
  EXPECT_THAT(dialogs.events, IsEmpty());
  EXPECT_EQ(dialogs.progress.showCount, shown);
  EXPECT_FALSE(std::filesystem::exists("a.tb~"));
}

}  // namespace
}  // namespace karteo
