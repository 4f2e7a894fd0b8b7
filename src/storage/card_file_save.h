// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/random.h"
#include "storage/card_file.h"
#include "storage/ttbo2.h"

namespace karteo {

// Injected faults for tests of an interrupted save.
struct CardFileSaveFaults {
  bool failBackup = false;  // the automatic backup cannot be made
  SaveFaults cardTable;
  SaveFaults positionIndex;
  SaveFaults linkIndex;
  // The card file's directory takes no new file (as a read-only one): the backup and the
  // tables are written in place, each into its existing file.
  bool directoryTakesNoNewFile = false;
};

// Which tables a save wrote.
struct SaveOutcome {
  bool cardTableSaved = false;
  bool positionIndexSaved = false;
  bool linkIndexSaved = false;
  bool AllSaved() const { return cardTableSaved && positionIndexSaved && linkIndexSaved; }
};

// The automatic backup of a card table path: its last character replaced by "~".
std::string BackupPathOf(const std::string& cardTablePath);

// Saves the open card file: makes the automatic backup N.tb~ of the card table on disk, then
// writes the card table, the position index and the link index, each safely (the previous
// file stays whole until the new one is complete, and keeps its owner, group and permission
// bits), under the progress window with the disk space estimate. A table file that the
// process may not write is not replaced but fails; in a directory that takes no new file the
// backup and the tables are rewritten in place. Every failed table is reported. The card file is
// unchanged afterwards when all three were written, and stays changed otherwise. The card table's
// current record is restored (record 2 when it was a sentinel or the last card).
SaveOutcome SaveCardFile(CardFile& cardFile, Dialogs& dialogs,
                         const CardFileSaveFaults& faults = {});

// Saves as SaveCardFile does but leaves the automatic backup as it is: for a save right
// before that backup is restored.
SaveOutcome SaveCardFileKeepingBackup(CardFile& cardFile, Dialogs& dialogs);

// What the manual backup did.
struct BackupOutcome {
  bool attempted = false;  // false: the name was too short, nothing happened
  bool written = false;
  std::string targetPath;   // the name with its extension settled
  std::string fileBoxText;  // the card table path without extension, shown again
};

// Writes a manual backup of the card table to the chosen name ("Speichern unter ..."): a
// name shorter than 5 characters does nothing; an extension without ".tbo", ".TBO", ".tb~"
// or ".TB~" becomes ".tb~". Reports the result; the card file's changed state and indexes
// are left alone.
BackupOutcome SaveCardFileBackup(CardFile& cardFile, const std::string& chosenName,
                                 Dialogs& dialogs, const SaveFaults& faults = {});

// What a restore did.
struct RestoreOutcome {
  bool restored = false;
  std::string fileBoxText;
};

// Restores the card file from the chosen backup D/N.tb~ ("Restore"): offers to save the open
// card file first, refuses another extension, an unreadable file or one that opening would
// refuse as unusable (nothing changes then),
// loads the backup as the card table of D/N, rebuilds both indexes and leaves the card file
// changed, so that the next save writes it as D/N.tbo. Saving first never replaces the chosen
// file when it is the open card file's own automatic backup.
RestoreOutcome RestoreCardFile(CardFile& cardFile, const std::string& chosenFile, Dialogs& dialogs,
                               Random& random, const Clock& clock);

}  // namespace karteo
