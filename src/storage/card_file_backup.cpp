// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/card_file_load.h"
#include "storage/card_file_save.h"
#include "storage/card_file_space.h"

#include <cerrno>
#include <exception>
#include <filesystem>

namespace karteo {
namespace {

// Names shorter than this are taken as no choice at all.
constexpr std::size_t kShortestName = 5;

// A backup keeps an extension that marks a card table or a backup; any other becomes ".tb~".
std::string BackupTarget(const std::string& chosenName) {
  std::filesystem::path path(chosenName);
  const std::string extension = path.extension().string();
  for (const char* kept : {".tbo", ".TBO", ".tb~", ".TB~"}) {
    if (extension.find(kept) != std::string::npos) return chosenName;
  }
  path.replace_extension(".tb~");
  return path.string();
}

// Why a backup was not written, for the user: the old text where the disk is in fact full (or
// the estimate said it would be), a plain statement of what failed otherwise, so that a
// read-only medium is not taken for a full one.
std::string BackupFailure(const std::string& target, int error, bool enoughSpace) {
  const std::string start = "Backup nach Datei\n" + target + "\n";
  if (!enoughSpace || error == ENOSPC || error == EDQUOT) {
    return start + "Eventuell zu wenig\nPlatz auf Disk.";
  }
  if (error == EROFS) return start + "nicht möglich:\nDer Datenträger ist\nschreibgeschützt.";
  if (error == EACCES || error == EPERM) {
    return start + "nicht möglich:\nKeine Berechtigung\nzum Schreiben.";
  }
  return start + "nicht möglich:\nFehler beim Schreiben.";
}

}  // namespace

BackupOutcome SaveCardFileBackup(CardFile& cardFile, const std::string& chosenName,
                                 Dialogs& dialogs, const SaveFaults& faults) {
  BackupOutcome outcome;
  if (chosenName.size() < kShortestName) return outcome;
  outcome.attempted = true;
  outcome.targetPath = BackupTarget(chosenName);

  Progress& progress = dialogs.ProgressWindow();
  ProgressCounter counter{0, true, &progress};
  progress.Show();
  const int records = cardFile.cards.RecordCount();
  const std::int64_t estimate = CardTableSpaceEstimate(cardFile.averageCardSize, records);
  const std::uint64_t freeBytes = FreeBytesFor(outcome.targetPath);
  const bool enoughSpace = estimate <= 0 || static_cast<std::uint64_t>(estimate) <= freeBytes;
  if (enoughSpace) {
    progress.SetStep("Kartei speichern als", colours::kBlue);
  } else {
    progress.SetStep("Vorsicht, evt. zu wenig Speicherplatz!", colours::kRed);
  }
  progress.SetCaption(FreeSpaceCaption(outcome.targetPath, freeBytes, estimate));
  progress.SetStatus(outcome.targetPath);
  progress.SetRange(1, static_cast<long>(records) * 10);

  int error = 0;
  try {
    errno = 0;
    outcome.written = cardFile.cards.Save(outcome.targetPath, &counter, faults);
    error = errno;
  } catch (const std::exception&) {
    outcome.written = false;
  }
  counter.Reset();
  progress.Close();

  if (outcome.written && enoughSpace) {
    dialogs.Message("Backup nach Datei\n" + outcome.targetPath + "\nerfolgreich.", 0);
  } else {
    dialogs.Message(BackupFailure(outcome.targetPath, outcome.written ? 0 : error, enoughSpace), 0);
  }
  outcome.fileBoxText = WithoutExtension(cardFile.cardTablePath);
  return outcome;
}

}  // namespace karteo
