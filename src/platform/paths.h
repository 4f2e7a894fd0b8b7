// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace karteo {

// Where the program keeps its files for this user, each directory ending with "/".
struct ProgramPlaces {
  std::string dataDirectory;      // example card files, new card files, neuanl.rtf
  std::string settingsDirectory;  // karteo.ini
  // German, for the message window: why a directory could not be made or written to; empty
  // when both are usable.
  std::string problem;
};

// KARTEO_HOME for both when it is set (tests, portable use); otherwise $XDG_DATA_HOME/karteo
// and $XDG_CONFIG_HOME/karteo, whose defaults are ~/.local/share and ~/.config (a variable
// that is empty or not an absolute path counts as unset). Creates the directories when
// missing.
ProgramPlaces FindProgramPlaces();

// Joins a directory and a name with exactly one "/" between them; an empty directory gives
// the name alone.
std::string JoinPath(std::string_view directory, std::string_view name);

// Resolves a file reference as stored in cards and settings (backslash separators, maybe a
// drive letter) to an existing host file. A reference whose second character is ':' or that
// starts with '/' is absolute (the drive letter is dropped); otherwise it is relative to
// cardFileDirectory, a leading '\' allowed. Each path component is matched without letter
// case against the directory, an exact match preferred. Nothing when no such file exists or
// the reference holds a NUL byte. The reference is Windows-1252; the result a host path.
std::optional<std::string> ResolveCardReference(std::string_view reference,
                                                std::string_view cardFileDirectory);

// Resolves the reference to a host path the same way, without requiring it to exist: the
// components that exist are matched without letter case, the rest are kept as written.
// Empty for a reference holding a NUL byte.
std::string HostPathOf(std::string_view reference, std::string_view cardFileDirectory);

}  // namespace karteo
