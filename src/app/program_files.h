// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace karteo {

// Where the files that ship with the program lie: the example card files, the help topics
// and the explanation of the new card file dialog.
struct ShippedFiles {
  std::string examplesDirectory;       // ends with "/"
  std::string helpDirectory;           // ends with "/"
  std::string newCardFileExplanation;  // neuanl.rtf
};

// The shipped files in the first of the data directories (each relative to the executable's
// directory, or absolute) that holds the examples: the installed one as the installation lays
// it out, then the one the build tree makes beside the program. When none does, the first.
ShippedFiles FindShippedFiles(const std::string& executableDirectory,
                              const std::vector<std::string>& dataDirectories);

// Moves karteo.ini from where the program once kept it, among the card files of the data
// directory, to the settings directory, with its history of card files as it is, unless the
// settings directory has one already. Empty when nothing had to move or it moved; otherwise
// why it could not (German).
std::string MoveSettingsOutOfDataDirectory(const std::string& dataDirectory,
                                           const std::string& settingsDirectory);

// Fills a new data directory: copies the example card files whose card table is missing
// and the explanation of the new card file dialog when it is missing. Never overwrites. A
// missing karteo.ini stays missing: the first start reads it as marked for a history reset
// and writes it once with the examples in the history.
void InstallMissingProgramFiles(const ShippedFiles& shipped, const std::string& dataDirectory);

}  // namespace karteo
