// SPDX-License-Identifier: GPL-3.0-or-later
#include <filesystem>

#include "platform/files.h"
#include "storage/card_file_load.h"
#include "storage/card_file_save.h"
#include "storage/card_file_scan.h"
#include "storage/index_build.h"

namespace karteo {
namespace {

bool IsSameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  return std::filesystem::equivalent(a, b, error) && !error;
}

}  // namespace

RestoreOutcome RestoreCardFile(CardFile& cardFile, const std::string& chosenFile, Dialogs& dialogs,
                               Random& random, const Clock& clock) {
  RestoreOutcome outcome;
  if (cardFile.open && cardFile.cards.RecordCount() > 2 &&
      dialogs.YesNo("\nAktuelle Kartei\nzuerst speichern?", 0)) {
    // Saving would turn the card table on disk into the automatic backup; when that backup is
    // the file chosen for the restore, it must survive the save.
    if (IsSameFile(chosenFile, BackupPathOf(cardFile.cardTablePath))) {
      SaveCardFileKeepingBackup(cardFile, dialogs);
    } else {
      SaveCardFile(cardFile, dialogs);
    }
  }

  const std::filesystem::path chosen(chosenFile);
  const std::string extension = chosen.extension().string();
  if (extension != ".tb~" && extension != ".TB~") {
    dialogs.Message("\nDateityp ist falsch.", 0);
    return outcome;
  }
  // A backup that opening would refuse must not become the card table: the next save would
  // replace the good card table on disk with it.
  const CardTableFile backup = InspectCardTableFile(chosenFile);
  if (!backup.refusal.empty()) {
    dialogs.Message(backup.refusal, 0);
    return outcome;
  }

  // D/N.tb~ becomes the card table of D/N; its position index is dropped so that it is
  // rebuilt in any case.
  const std::string base = chosenFile.substr(0, chosenFile.size() - extension.size());
  cardFile.directory = DirectoryOf(chosenFile);
  cardFile.positionIndexPath = base + ".row";
  cardFile.linkIndexPath = base + ".idt";
  RemoveFile(cardFile.positionIndexPath);

  PrepareCardTable(cardFile.cards);
  LoadCardTable(cardFile.cards, chosenFile, backup.size, dialogs);
  const int n = cardFile.cards.RecordCount();
  cardFile.averageCardSize = AverageCardSize(backup.size, n);
  if (n > 2) cardFile.cards.GoTo(1);
  Progress& progress = dialogs.ProgressWindow();
  ScanCardTable(cardFile, progress, random, clock);
  progress.Close();

  cardFile.open = true;
  cardFile.changed = true;
  // With only the sentinels the builds leave both indexes holding just their own sentinels,
  // never the entries of the card file open before.
  RebuildIndexes(cardFile, dialogs);

  cardFile.cardTablePath = base + ".tbo";
  cardFile.settingsPath = base + ".ini";
  outcome.restored = true;
  outcome.fileBoxText = base;
  return outcome;
}

}  // namespace karteo
