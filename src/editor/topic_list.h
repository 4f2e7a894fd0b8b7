// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ini_file.h"

namespace karteo {

// The topic names a card file has used so far (settings section Topic3: count, then keys
// "1" .. count), which the editor offers for topic marks and the overview generator for topic
// overviews. Kept sorted as the lists show them.
inline constexpr std::size_t kTopicNameLength = 100;

// The names stored in the settings, empty values skipped, sorted.
std::vector<std::string> ReadTopicList(const IniFile& settings);

// Writes count and the keys "1" .. count in the list's order; empty names get no key.
void WriteTopicList(IniFile& settings, const std::vector<std::string>& names);

// Adds the name at its sorted place unless the list already has exactly this name; true when
// it was added.
bool InsertTopic(std::vector<std::string>& names, std::string_view name);

}  // namespace karteo
