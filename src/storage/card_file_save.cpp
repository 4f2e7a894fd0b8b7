// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/card_file_save.h"

#include <cerrno>
#include <exception>
#include <filesystem>
#include <system_error>

#include "platform/files.h"
#include "platform/system_reason.h"
#include "storage/card_file_space.h"

namespace karteo {
namespace {

constexpr std::string_view kCardTableError = "\nFehler Speichern Kartei.\nSiehe Hilfeindex!";
constexpr std::string_view kPositionIndexError = "\nFehler Speichern Lernindex.\nSiehe Hilfeindex!";
constexpr std::string_view kLinkIndexError = "\nFehler Speichern Linkindex.\nSiehe Hilfeindex!";

// Replaces the automatic backup by the card table on disk with a single rename, so that at
// every moment both the card table and a backup exist whole. The staged backup is a second
// name of the card table file where the file system allows it (the card table itself is only
// replaced by renaming a new file over it, and a file with a second name is never rewritten
// in place), else a copy. A directory that takes no new file gets the copy in place, into an
// existing backup. Without a card table on disk there is nothing to back up, and the older
// backup stays (true: nothing failed); so it does when staging fails otherwise (false).
bool MakeAutomaticBackup(const std::string& cardTable, const std::string& backup,
                         bool directoryTakesNoNewFile) {
  namespace fs = std::filesystem;
  std::error_code error;
  // A card table reached through a symbolic link is saved into the link's target, so the
  // backup takes a second name of the target itself. A link the save refuses leaves the
  // backup as it is.
  const std::optional<std::string> linkTarget = OwnedLinkTargetOf(cardTable);
  if (!linkTarget || !fs::is_regular_file(*linkTarget, error)) return true;
  const std::string& target = *linkTarget;
  // Replaced like any file the program writes: a link is, a FIFO or a device never.
  const fs::file_status existing = fs::symlink_status(backup, error);
  if (fs::exists(existing) && !fs::is_regular_file(existing) && !fs::is_symlink(existing)) {
    errno = fs::is_directory(existing) ? EISDIR : ENODEV;
    return false;
  }
  if (directoryTakesNoNewFile || !MayCreateFilesBeside(backup)) {
    return CopyFileSafely(target, backup, {.noTemporaryFile = directoryTakesNoNewFile});
  }
  const std::string staging = backup + ".new";
  fs::remove(staging, error);
  fs::create_hard_link(target, staging, error);
  if (error && !CopyFileSafely(target, staging)) return false;
  fs::rename(staging, backup, error);
  const bool renamed = !error;
  const int renameError = error.value();
  // After a failed save the backup already is the card table file; the rename then leaves
  // both names in place, and the staged name goes.
  fs::remove(staging, error);
  if (renamed) SyncDirectoryOf(backup);
  errno = renameError;
  return renamed;
}

// What the user is told when the backup step failed: an older backup is now older than the
// card table; without one there is no backup at all.
std::string BackupFailedMessage(const std::string& backup, bool olderBackupKept, int error) {
  if (olderBackupKept) {
    return "\nDie Sicherung\n" + backup +
           "\nkonnte nicht erneuert werden.\nSie ist älter als die Kartei.";
  }
  return "\nDie Sicherung\n" + backup + "\nkonnte nicht angelegt werden:\n" + SystemReason(error);
}

bool SaveTable(TTbo2& table, const std::string& path, ProgressCounter& counter,
               const SaveFaults& faults) {
  try {
    return table.Save(path, &counter, faults);
  } catch (const std::exception&) {
    return false;
  }
}

// The three tables under the progress window, after the automatic backup step.
// A table's injected faults, with those of a directory that takes no new file.
SaveFaults TableFaults(SaveFaults faults, const CardFileSaveFaults& all) {
  faults.noTemporaryFile = faults.noTemporaryFile || all.directoryTakesNoNewFile;
  return faults;
}

SaveOutcome SaveTables(CardFile& cardFile, Dialogs& dialogs, const CardFileSaveFaults& faults) {
  Progress& progress = dialogs.ProgressWindow();
  ProgressCounter counter{0, true, &progress};
  progress.Show();
  progress.SetStatus(cardFile.cardTablePath);

  TTbo2& cards = cardFile.cards;
  const int records = cards.RecordCount();
  const std::int64_t base = CardTableSpaceEstimate(cardFile.averageCardSize, records);
  const std::int64_t estimate = base + base * 20 / 100;
  const std::uint64_t freeBytes = FreeBytesFor(cardFile.cardTablePath);
  const bool tight = estimate > 0 && static_cast<std::uint64_t>(estimate) > freeBytes;
  // The upper line keeps the colour of the space warning through all three tables.
  const Colour stepColour = tight ? colours::kRed : colours::kBlue;
  progress.SetStep(tight ? "Vorsicht, wenig Platz auf Disk!" : "Kartei speichern", stepColour);
  progress.SetCaption("Laufwerk " + FreeSpaceCaption(cardFile.cardTablePath, freeBytes, estimate));

  SaveOutcome outcome;
  const int rememberedRecord = cards.RecordNo();
  progress.SetRange(1, static_cast<long>(records) * 10);
  // The card table may be a link to the learner's own file; any other link is refused, never
  // written through.
  const std::optional<std::string> cardTableTarget = OwnedLinkTargetOf(cardFile.cardTablePath);
  outcome.cardTableSaved = cardTableTarget && SaveTable(cards, *cardTableTarget, counter,
                                                        TableFaults(faults.cardTable, faults));
  if (!cardTableTarget) {
    dialogs.Message(
        "\nFehler Speichern Kartei:\n" + cardFile.cardTablePath + "\n" + SystemReason(ELOOP), 40);
  } else if (!outcome.cardTableSaved) {
    dialogs.Message(kCardTableError, 40);
  }

  progress.SetStep("Lernindex speichern", stepColour);
  progress.SetStatus(cardFile.positionIndexPath);
  counter.Reset();
  progress.SetRange(1, static_cast<long>(records) * 3);
  outcome.positionIndexSaved = SaveTable(cardFile.positionIndex, cardFile.positionIndexPath,
                                         counter, TableFaults(faults.positionIndex, faults));
  if (!outcome.positionIndexSaved) dialogs.Message(kPositionIndexError, 40);

  progress.SetStep("Linkindex speichern", stepColour);
  progress.SetStatus(cardFile.linkIndexPath);
  counter.Reset();
  progress.SetRange(1, static_cast<long>(records) * 2);
  outcome.linkIndexSaved = SaveTable(cardFile.linkIndex, cardFile.linkIndexPath, counter,
                                     TableFaults(faults.linkIndex, faults));
  if (!outcome.linkIndexSaved) dialogs.Message(kLinkIndexError, 40);

  counter.Reset();
  progress.Close();
  // A table that did not reach the disk keeps the card file changed, so that closing still
  // asks to save and the changes are not dropped silently.
  cardFile.changed = !outcome.AllSaved();

  if (rememberedRecord > 1 && rememberedRecord < records - 1) {
    cards.GoTo(rememberedRecord);
  } else {
    cards.GoTo(2);
  }
  return outcome;
}

}  // namespace

std::string BackupPathOf(const std::string& cardTablePath) {
  if (cardTablePath.empty()) return cardTablePath;
  std::string backup = cardTablePath;
  backup.back() = '~';
  return backup;
}

SaveOutcome SaveCardFile(CardFile& cardFile, Dialogs& dialogs, const CardFileSaveFaults& faults) {
  const std::string backup = BackupPathOf(cardFile.cardTablePath);
  const bool hadBackup = IsReadableRegularFile(backup);
  bool backedUp = !faults.failBackup;
  backedUp = backedUp &&
             MakeAutomaticBackup(cardFile.cardTablePath, backup, faults.directoryTakesNoNewFile);
  const int error = faults.failBackup ? EIO : errno;
  // The save goes on, but whoever later restores the backup must know it is older than the
  // card table it is meant to save.
  if (!backedUp) dialogs.Message(BackupFailedMessage(backup, hadBackup, error), 40);
  return SaveTables(cardFile, dialogs, faults);
}

SaveOutcome SaveCardFileKeepingBackup(CardFile& cardFile, Dialogs& dialogs) {
  return SaveTables(cardFile, dialogs, {});
}

}  // namespace karteo
