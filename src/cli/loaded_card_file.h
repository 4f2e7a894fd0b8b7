// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iostream>
#include <string>

#include "cli/command_registry.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "storage/card_file.h"
#include "storage/card_file_check.h"
#include "storage/card_file_open.h"
#include "storage/card_file_save.h"
#include "storage/card_file_settings.h"
#include "storage/quiet_dialogs.h"

namespace karteo::cli {

// Loads a card file as the program opens it, for a command that changes or reads its cards,
// with its settings (the home card, the media directory, ...) as the program reads them, but
// without writing them. False, with one line on stderr, when it is refused or cannot be read
// completely.
inline bool LoadForCommand(CardFile& cardFile, const std::string& path, QuietDialogs& dialogs,
                           Random& random, const Clock& clock) {
  const CardFileLoad load = LoadCardFile(cardFile, path, dialogs, random, clock);
  if (load.refused) {
    std::cerr << "karteo-tool: " << path << " abgelehnt: " << MessageAsOneLine(load.refusal)
              << "\n";
    return false;
  }
  if (!load.cardTableLoaded) {
    CannotRead(path);
    return false;
  }
  ReadCardFileSettings(cardFile);
  return true;
}

// Saves the card file as the program does (automatic backup, each table crash-safely). False,
// with one line on stderr, when a table could not be written.
inline bool SaveForCommand(CardFile& cardFile, QuietDialogs& dialogs) {
  if (SaveCardFile(cardFile, dialogs).AllSaved()) return true;
  std::cerr << "karteo-tool: " << cardFile.cardTablePath << " kann nicht gespeichert werden.\n";
  return false;
}

}  // namespace karteo::cli
