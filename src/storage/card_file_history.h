// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ini_file.h"

namespace karteo {

// The history of recently used card files: karteo.ini [LIST] keys 1..10, each a card table
// path without its extension, entry 1 the newest. Entries are host path bytes as the file
// system names them; an empty entry is "".
inline constexpr int kHistorySize = 10;
using CardFileHistory = std::array<std::string, kHistorySize>;

// Entries 1..10 (index 0 is entry 1), each read up to 260 bytes.
CardFileHistory ReadHistory(const IniFile& programSettings);

// Writes all ten entries (empty ones as "").
void WriteHistory(IniFile& programSettings, const CardFileHistory& entries);

// Moves entries 1..9 down by one (entry 10 drops out) and stores the path as entry 1,
// without looking for a duplicate.
void PushHistoryEntry(IniFile& programSettings, std::string_view path);

// The 1-based number of the entry equal to the path without regard to letter case.
std::optional<int> FindHistoryEntry(const CardFileHistory& entries, std::string_view path);

// Pushes the path unless an entry already names it without regard to letter case (that
// entry then stays where it is). True when the history changed.
bool RememberCardFile(IniFile& programSettings, std::string_view path);

}  // namespace karteo
