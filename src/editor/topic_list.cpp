// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/topic_list.h"

#include <algorithm>

#include "platform/cp1252.h"

namespace karteo {
namespace {

// Letter case matters only between names that are otherwise equal, so that "rom" and "Rom"
// stand next to each other in the list.
bool ComesBefore(std::string_view a, std::string_view b) {
  // Through unsigned char, because a letter such as ä lies above 127 and would be negative where
  // char is signed.
  const auto folded = [](char c) { return Cp1252ToLower(static_cast<unsigned char>(c)); };
  const bool lessFolded =
      std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                   [&](char x, char y) { return folded(x) < folded(y); });
  if (lessFolded) return true;
  if (!EqualsIgnoringCase(a, b)) return false;
  // Decides between names that differ in case alone: "Rom" comes before "rom", as R has the lower
  // byte. Different names thus never tie, and every name has one fixed place.
  return a < b;
}

}  // namespace

std::vector<std::string> ReadTopicList(const IniFile& settings) {
  std::vector<std::string> names;
  const long count = settings.ReadInteger("Topic3", "count", 0);
  for (long key = 1; key <= count; ++key) {
    std::string name = settings.ReadString("Topic3", std::to_string(key), "", kTopicNameLength);
    // Inserting instead of appending sorts the names and drops duplicates, whatever order the
    // settings hold.
    if (!name.empty()) InsertTopic(names, name);
  }
  return names;
}

void WriteTopicList(IniFile& settings, const std::vector<std::string>& names) {
  // Counts empty names too, so the keys can have gaps, which ReadTopicList skips. Keys left from a
  // longer list lie above the count and are not read.
  settings.WriteInteger("Topic3", "count", static_cast<long>(names.size()));
  for (std::size_t index = 0; index < names.size(); ++index) {
    if (names[index].empty()) continue;
    settings.WriteString("Topic3", std::to_string(index + 1), names[index]);
  }
}

bool InsertTopic(std::vector<std::string>& names, std::string_view name) {
  if (std::find(names.begin(), names.end(), name) != names.end()) return false;
  // The binary search relies on the list already being sorted by ComesBefore.
  const auto at = std::upper_bound(names.begin(), names.end(), name,
                                   [](std::string_view value, const std::string& element) {
                                     return ComesBefore(value, element);
                                   });
  names.insert(at, std::string(name));
  return true;
}

}  // namespace karteo
