// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/card_file_create.h"

#include <array>

#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/paths.h"
#include "platform/settings_report.h"
#include "storage/card_file_history.h"
#include "storage/card_file_load.h"
#include "storage/card_file_save.h"
#include "storage/card_schema.h"
#include "storage/index_build.h"

namespace karteo {
namespace {

constexpr std::string_view kDirectoryRefused = "Verzeichnis konnte nicht angelegt werden";
// Leads the learner on into the editor, which opens on the new card file.
constexpr std::string_view kCreated =
    "Kartei wurde angelegt.\nSie kommen jetzt in den\nEditor und können dort die erste Karte "
    "\n(Inhaltsverzeichnis) beschriften.";
// Until this version of the program has its card editor, nothing can be written on the new
// card file's cards; the learner is told so and where learning can go on meanwhile.
constexpr std::string_view kCreatedWithoutEditor =
    "Kartei wurde angelegt.\nDer Karteneditor ist in dieser\nVersion noch nicht verfügbar.\n"
    "Bis dahin können Sie mit den\nBeispielkarteien lernen.";

std::string TrimName(std::string_view name) {
  const std::size_t first = name.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = name.find_last_not_of(" \r\n");
  return std::string(name.substr(first, last - first + 1));
}

// The dialog only lets letters, digits and blanks through; a name reaching this far that could
// lead elsewhere than one new entry of its directory is refused all the same.
bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

void BuildNewCardTable(TTbo2& cards) {
  cards.Clear();
  AddCardTableColumns(cards);
  AppendSentinelRecord(cards, kStartSentinelId);
  AppendUnworkedCard(cards, kFirstCardId, FirstCardQuestion(), kEmptySide);
  AppendSentinelRecord(cards, kEndSentinelId);
  cards.Separator = kCardFileSeparator;
}

}  // namespace

bool OfferToSaveBeforeCreating(CardFile& cardFile, Dialogs& dialogs,
                               const std::function<void()>& save) {
  if (!cardFile.changed || !dialogs.Confirm("Aktuelle Kartei zuerst speichern?")) return false;
  if (save) {
    save();
  } else {
    SaveCardFile(cardFile, dialogs);
  }
  return true;
}

CreateOutcome CreateCardFile(CardFile& cardFile, const std::string& programDirectory,
                             const NewCardFileNames& names, bool editorAvailable,
                             Dialogs& dialogs) {
  CreateOutcome outcome;
  outcome.name = TrimName(names.name);
  const std::array<const std::string*, 4> subdirectories = {&names.picture, &names.media,
                                                            &names.text, &names.sound};
  bool plain = IsPlainName(outcome.name) && IsPlainName(names.directory);
  for (const std::string* subdirectory : subdirectories)
    plain = plain && IsPlainName(*subdirectory);
  if (!plain) {
    dialogs.InfoBox(kDirectoryRefused);
    return outcome;
  }

  const std::string directory = JoinPath(programDirectory, names.directory);
  if (!MakeDirectory(directory)) {
    dialogs.InfoBox(kDirectoryRefused);
    return outcome;
  }
  for (const std::string* subdirectory : subdirectories) {
    if (!MakeDirectory(JoinPath(directory, *subdirectory))) {
      dialogs.InfoBox(kDirectoryRefused);
      return outcome;
    }
  }

  const std::string base = JoinPath(directory, outcome.name);
  cardFile.directory = directory + "/";
  cardFile.cardTablePath = base + ".tbo";
  cardFile.positionIndexPath = base + ".row";
  cardFile.linkIndexPath = base + ".idt";
  cardFile.settingsPath = base + ".ini";

  BuildNewCardTable(cardFile.cards);
  const bool written = cardFile.cards.Save(cardFile.cardTablePath);
  if (!written) dialogs.Message("\nFehler Speichern Kartei.\nSiehe Hilfeindex!", 40);
  cardFile.averageCardSize =
      AverageCardSize(FileSize(cardFile.cardTablePath).value_or(0), cardFile.cards.RecordCount());
  cardFile.linkIndexFileSize = 0;

  BuildPositionIndex(cardFile, dialogs);
  BuildLinkIndex(cardFile, dialogs);
  cardFile.highestCardId = 1;
  cardFile.open = true;
  // A card table that did not reach the disk leaves the card file changed, so that it can be
  // saved at once.
  cardFile.changed = !written;

  outcome.fileBoxText = WithoutExtension(cardFile.cardTablePath);
  if (!cardFile.programSettingsPath.empty()) {
    IniFile programSettings(cardFile.programSettingsPath);
    programSettings.HoldWrites();
    PushHistoryEntry(programSettings, outcome.fileBoxText);
    SaveSettings(programSettings, dialogs);
  }
  // After "Fehler Speichern Kartei" the card file lives only in memory: telling the user it
  // was created would contradict the error just shown.
  if (written) dialogs.Message(editorAvailable ? kCreated : kCreatedWithoutEditor, 40);
  outcome.created = true;
  return outcome;
}

}  // namespace karteo
