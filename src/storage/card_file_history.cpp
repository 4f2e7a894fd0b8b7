// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/card_file_history.h"

#include <string>

namespace karteo {
namespace {

// Keeps the list of recently used card file paths as numbered strings in an INI file.
// RememberCardFile reads the list, searches it and pushes only a path it does not find;
// PushHistoryEntry reads the list again, shifts it and writes all entries back. Nothing is cached
// between calls, so the IniFile passed in is the only state.
constexpr std::string_view kSection = "LIST";
constexpr std::size_t kMaxEntryLength = 260;

// Folds ASCII A to Z only; bytes of umlauts pass unchanged, so paths differing in "Ä" and "ä"
// count as different.
char FoldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualWithoutCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldCase(a[i]) != FoldCase(b[i])) return false;
  }
  return true;
}

}  // namespace

CardFileHistory ReadHistory(const IniFile& programSettings) {
  CardFileHistory entries;
  for (int i = 0; i < kHistorySize; ++i) {
    entries[i] = programSettings.ReadString(kSection, std::to_string(i + 1), "", kMaxEntryLength);
  }
  return entries;
}

void WriteHistory(IniFile& programSettings, const CardFileHistory& entries) {
  for (int i = 0; i < kHistorySize; ++i) {
    programSettings.WriteString(kSection, std::to_string(i + 1), entries[i]);
  }
}

void PushHistoryEntry(IniFile& programSettings, std::string_view path) {
  const CardFileHistory old = ReadHistory(programSettings);
  CardFileHistory entries;
  entries[0] = std::string(path);
  for (int i = 1; i < kHistorySize; ++i) entries[i] = old[i - 1];
  WriteHistory(programSettings, entries);
}

std::optional<int> FindHistoryEntry(const CardFileHistory& entries, std::string_view path) {
  for (int i = 0; i < kHistorySize; ++i) {
    // An empty path matches the first empty entry.
    if (EqualWithoutCase(entries[i], path)) return i + 1;
  }
  return std::nullopt;
}

bool RememberCardFile(IniFile& programSettings, std::string_view path) {
  if (FindHistoryEntry(ReadHistory(programSettings), path)) return false;
  PushHistoryEntry(programSettings, path);
  return true;
}

}  // namespace karteo
