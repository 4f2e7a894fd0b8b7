// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/random.h"
#include "storage/card_file.h"

namespace karteo {

// The files of a card file, derived from the path of its card table D/N.tbo.
struct CardFilePaths {
  std::string cardTable;      // D/N.tbo
  std::string directory;      // D/ (with the trailing separator)
  std::string positionIndex;  // D/N.row
  std::string linkIndex;      // D/N.idt
  std::string settings;       // D/N.ini
};

// The file set of a card table path; nothing unless its extension is exactly ".tbo" or ".TBO".
std::optional<CardFilePaths> CardFilePathsFor(const std::string& cardTablePath);

// What loading a card file found.
struct CardFileLoad {
  bool refused = false;          // the card file was refused; nothing changed
  std::string refusal;           // the message shown for the refusal
  bool cardTableLoaded = false;  // false after a read error: the card table is incomplete
  bool positionIndexValid = false;
  bool linkIndexValid = false;
  // One line per fault found in the index tables (English, for the check tool).
  std::vector<std::string> findings;
};

// Loads and checks a card file into cardFile without writing any file: the extension and
// size checks (refusals leave cardFile untouched), the paths, the card table and each usable
// index table under the progress window, the index checks, the card table scan and the
// average card size. Leaves the card file open and unchanged; rebuilds nothing.
CardFileLoad LoadCardFile(CardFile& cardFile, const std::string& cardTablePath, Dialogs& dialogs,
                          Random& random, const Clock& clock);

// What opening did, for the main window.
struct OpenOutcome {
  bool opened = false;
  bool indexesRebuilt = false;  // the card file is changed then
  bool historyChanged = false;
  std::string fileBoxText;  // card table path without extension, when opened
};

// Opens the card file whose card table path was chosen: loads and checks it, rebuilds invalid
// indexes, records it in the history of karteo.ini (CardFile::programSettingsPath) and
// applies its settings. Refusals are reported and leave the open card file as it was.
OpenOutcome OpenCardFile(CardFile& cardFile, const std::string& cardTablePath, Dialogs& dialogs,
                         Random& random, const Clock& clock);

// When the card file has unsaved changes, asks whether to save it first and saves on "Ja"
// (through `save` when given, so that a window can save with its own reporting). True when
// it saved.
bool OfferToSaveFirst(CardFile& cardFile, Dialogs& dialogs, const std::function<void()>& save = {});

// Asks for the card table path to be opened without the open dialog.
void RequestDirectOpen(CardFile& cardFile, const std::string& cardTablePath);

// The requested path when a direct open was asked for (clearing the request); nothing when
// the open dialog is to be shown.
std::optional<std::string> TakeDirectOpenPath(CardFile& cardFile);

}  // namespace karteo
