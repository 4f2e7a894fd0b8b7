#include "storage/card_file_load.h"
#include "storage/card_file_save.h"
#include "storage/card_file_space.h"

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

  try {
    outcome.written = cardFile.cards.Save(outcome.targetPath, &counter, faults);
  } catch (const std::exception&) {
    outcome.written = false;
  }
  counter.Reset();
  progress.Close();

  if (outcome.written && enoughSpace) {
    dialogs.Message("Backup nach Datei\n" + outcome.targetPath + "\nerfolgreich.", 0);
  } else {
    dialogs.Message(
        "Backup nach Datei\n" + outcome.targetPath + "\nEventuell zu wenig\nPlatz auf Disk.", 0);
  }
  outcome.fileBoxText = WithoutExtension(cardFile.cardTablePath);
  return outcome;
}

}  // namespace karteo
