// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace karteo {

// The largest settings file that is read: settings are a few kilobytes, and every window
// reads them. A larger file reads as defaults and takes no write.
inline constexpr std::uint64_t kSettingsFileLimit = std::uint64_t{4} << 20;

// An INI settings file with Windows profile semantics: section and key names match without
// letter case, values are trimmed of surrounding blanks, a missing file reads as defaults, a
// write creates the file if needed and keeps every other line. Values are Windows-1252 bytes;
// lines end with CR LF. The file is read once and held; it is read again only when it has
// changed on disk. Every write replaces the file crash-safely.
class IniFile {
 public:
  explicit IniFile(std::string path);

  const std::string& Path() const { return path_; }

  // The value, at most maxLength bytes; the default when the key or file is missing.
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view fallback, std::size_t maxLength = 255) const;
  // The leading decimal digits of the value (a leading '-' allowed); the default when the key
  // is missing or the value starts with no digit.
  long ReadInteger(std::string_view section, std::string_view key, long fallback) const;
  // Writes the value: at once, or with the others at Save() while writes are held. False when
  // the name cannot be written or the file cannot be written (errno says why).
  bool WriteString(std::string_view section, std::string_view key, std::string_view value);
  bool WriteInteger(std::string_view section, std::string_view key, long value);

  // Holds the writes that follow until Save(), so that one change of the user's that touches
  // many keys writes the file once.
  void HoldWrites() { holding_ = true; }
  // Writes what is held and ends holding; true when nothing needed writing. On failure errno
  // says why and the file on disk is the previous one.
  bool Save();

  // True when the file is larger than kSettingsFileLimit: it reads as defaults.
  bool TooLarge() const;

 private:
  struct Edit {
    std::string section;
    std::string key;
    std::string value;
  };
  // What identifies one version of the file on disk.
  struct Version {
    int error = 0;  // errno when the file cannot be looked at (ENOENT: it does not exist)
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modified = 0;  // nanoseconds
    std::int64_t changed = 0;   // nanoseconds
    bool operator==(const Version&) const = default;
  };
  static Version VersionOnDisk(const std::string& path);
  // Reads the file again when it changed since it was read, and puts the held edits on it.
  void Refresh() const;
  // Puts one edit on the held text; true when that changed it.
  bool Apply(const Edit& edit) const;

  std::string path_;
  bool holding_ = false;
  std::vector<Edit> held_;
  mutable bool heldChangesText_ = false;
  // The file as read, with the held edits on it.
  mutable bool read_ = false;
  mutable Version version_;
  mutable std::string text_;
  mutable bool readable_ = true;  // false for a file that exists but cannot be read whole
  mutable int readError_ = 0;
};

}  // namespace karteo
