#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace karteo {

// Thin file helpers in place of the operating system calls the program uses. Paths are the
// host's (UTF-8, "/" separated). None of them throws.
bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
// Size in bytes, or nothing when the file does not exist.
std::optional<std::uint64_t> FileSize(const std::string& path);
bool RemoveFile(const std::string& path);
// Renames, replacing an existing target.
bool RenameFile(const std::string& from, const std::string& to);
// Creates one directory; false when it exists already or cannot be created.
bool MakeDirectory(const std::string& path);
// Free bytes on the file system that holds the path (or its nearest existing parent).
std::optional<std::uint64_t> FreeSpace(const std::string& path);
// The mount point of that file system, shown where a Windows message names a drive letter.
std::string MountPointOf(const std::string& path);
// The whole file as bytes, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);
// Replaces the file's contents without ever leaving a half-written file: the bytes go to a
// temporary file beside it, are synced and renamed over it (through a symbolic link to its
// target; an existing file keeps its permissions). False, with the old file untouched, on
// any error.
bool WriteFileSafely(const std::string& path, std::string_view bytes);

}  // namespace karteo
