#include "storage/card_file_save.h"

#include <fcntl.h>
#include <unistd.h>

#include <exception>
#include <filesystem>
#include <system_error>

#include "storage/card_file_space.h"

namespace karteo {
namespace {

constexpr std::string_view kCardTableError = "\nFehler Speichern Kartei.\nSiehe Hilfeindex!";
constexpr std::string_view kPositionIndexError = "\nFehler Speichern Lernindex.\nSiehe Hilfeindex!";
constexpr std::string_view kLinkIndexError = "\nFehler Speichern Linkindex.\nSiehe Hilfeindex!";

bool SyncPath(const std::string& path, int flags) {
  const int descriptor = ::open(path.c_str(), flags | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool synced = ::fsync(descriptor) == 0;
  ::close(descriptor);
  return synced;
}

// Replaces the automatic backup by the card table on disk with a single rename, so that at
// every moment both the card table and a backup exist whole. The staged copy is a second
// name of the same file where the file system allows it (the card table itself is only ever
// replaced by renaming a new file over it, never rewritten in place), else a synced copy.
// Without a card table on disk there is nothing to back up, and the older backup stays.
bool MakeAutomaticBackup(const std::string& cardTable, const std::string& backup) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (!fs::is_regular_file(cardTable, error)) return false;
  // A card table reached through a symbolic link is saved into the link's target, so the
  // backup takes a second name of the target itself.
  const fs::path target = fs::canonical(cardTable, error);
  if (error) return false;
  const std::string staging = backup + ".new";
  fs::remove(staging, error);
  fs::create_hard_link(target, staging, error);
  if (error) {
    error.clear();
    fs::copy_file(target, staging, fs::copy_options::overwrite_existing, error);
    if (error || !SyncPath(staging, O_RDONLY)) {
      fs::remove(staging, error);
      return false;
    }
  }
  fs::rename(staging, backup, error);
  const bool renamed = !error;
  // After a failed save the backup already is the card table file; the rename then leaves
  // both names in place, and the staged name goes.
  fs::remove(staging, error);
  if (!renamed) return false;
  const fs::path directory = fs::path(backup).parent_path();
  SyncPath(directory.empty() ? std::string(".") : directory.string(), O_RDONLY | O_DIRECTORY);
  return true;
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
  outcome.cardTableSaved = SaveTable(cards, cardFile.cardTablePath, counter, faults.cardTable);
  if (!outcome.cardTableSaved) dialogs.Message(kCardTableError, 40);

  progress.SetStep("Lernindex speichern", stepColour);
  progress.SetStatus(cardFile.positionIndexPath);
  counter.Reset();
  progress.SetRange(1, static_cast<long>(records) * 3);
  outcome.positionIndexSaved =
      SaveTable(cardFile.positionIndex, cardFile.positionIndexPath, counter, faults.positionIndex);
  if (!outcome.positionIndexSaved) dialogs.Message(kPositionIndexError, 40);

  progress.SetStep("Linkindex speichern", stepColour);
  progress.SetStatus(cardFile.linkIndexPath);
  counter.Reset();
  progress.SetRange(1, static_cast<long>(records) * 2);
  outcome.linkIndexSaved =
      SaveTable(cardFile.linkIndex, cardFile.linkIndexPath, counter, faults.linkIndex);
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
  if (!faults.failBackup) {
    MakeAutomaticBackup(cardFile.cardTablePath, BackupPathOf(cardFile.cardTablePath));
  }
  return SaveTables(cardFile, dialogs, faults);
}

SaveOutcome SaveCardFileKeepingBackup(CardFile& cardFile, Dialogs& dialogs) {
  return SaveTables(cardFile, dialogs, {});
}

}  // namespace karteo
