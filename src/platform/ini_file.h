// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace karteo {

// An INI settings file with Windows profile semantics: section and key names match without
// letter case, values are trimmed of surrounding blanks, a missing file reads as defaults,
// every write goes to disk at once, creates the file if needed and keeps every other line.
// Values are Windows-1252 bytes; lines end with CR LF.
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
  // Writes the value; false when the file cannot be written.
  bool WriteString(std::string_view section, std::string_view key, std::string_view value);
  bool WriteInteger(std::string_view section, std::string_view key, long value);

 private:
  std::string path_;
};

}  // namespace karteo
