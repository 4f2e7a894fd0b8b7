// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

#include "platform/dialogs.h"
#include "storage/card_file.h"

namespace karteo {

// The names typed into the new card file dialog (UTF-8, as the host file system takes them).
struct NewCardFileNames {
  std::string name = "Neue Kartei";
  std::string directory = "Verzeichnis neue Kartei";
  std::string picture = "Picture";
  std::string media = "Media";
  std::string sound = "Sound";
  std::string text = "Text";
};

// What creating did, for the dialog and the main window.
struct CreateOutcome {
  bool created = false;
  std::string name;         // the card file name as used (trimmed), shown in the name edit
  std::string fileBoxText;  // the new card table path without extension
};

// Before creating: when the open card file has unsaved changes, asks in the standard box
// whether to save it first and saves on Yes (through `save` when given). True when it saved.
bool OfferToSaveBeforeCreating(CardFile& cardFile, Dialogs& dialogs,
                               const std::function<void()>& save = {});

// Creates a card file in programDirectory/<directory>/ with the four media sub-directories
// and a card table holding the index card, builds its indexes in memory and makes it the
// open, unchanged card file with highest card ID 1; records it as history entry 1 of
// karteo.ini (CardFile::programSettingsPath) and tells the user. A directory that exists or
// cannot be made (or a name that is not a plain directory or file name) is refused with
// "Verzeichnis konnte nicht angelegt werden"; the open card file then stays as it was. The
// message after creating leads into the card editor when `editorAvailable`, and otherwise
// says that the editor is still missing.
CreateOutcome CreateCardFile(CardFile& cardFile, const std::string& programDirectory,
                             const NewCardFileNames& names, bool editorAvailable, Dialogs& dialogs);

}  // namespace karteo
