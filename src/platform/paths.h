#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace karteo {

// The program directory, ending with "/": KARTEO_HOME if set; otherwise the executable's
// directory when it is writable and not an installed one (no installedDataRelative directory
// beside it); otherwise ~/.local/share/karteo. KARTEO_HOME and the user data directory are
// created when missing. An empty executablePath means the running program.
std::string ProgramDirectory(const std::string& executablePath,
                             const std::string& installedDataRelative = "../share/karteo");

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
