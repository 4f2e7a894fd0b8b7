// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/character_table.h"

#include <algorithm>
#include <string>

namespace karteo {

namespace {

// Supplies the order of the character table's rows as the default, loads it from and stores it in
// the card file settings, and changes it when a row is dragged. Rows count from 1 in the settings
// keys, but from 0 in the array and in WithRowMoved.
constexpr int kFirstCodeOffset = 30;

std::string_view SectionOf(CharacterList list) {
  return list == CharacterList::kFront ? "SIGN" : "SIGNH";
}

}  // namespace

CharacterOrder DefaultCharacterOrder() {
  CharacterOrder order{};
  for (int row = 1; row <= kCharacterRows; ++row) {
    order[static_cast<std::size_t>(row - 1)] = static_cast<unsigned char>(row + kFirstCodeOffset);
  }
  return order;
}

CharacterOrder ReadCharacterOrder(const IniFile& settings, CharacterList list) {
  CharacterOrder order{};
  for (int row = 1; row <= kCharacterRows; ++row) {
    const long stored =
        settings.ReadInteger(SectionOf(list), std::to_string(row), row + kFirstCodeOffset);
    // A signed byte as stored; any other number keeps its low byte.
    order[static_cast<std::size_t>(row - 1)] = static_cast<unsigned char>(stored & 0xFF);
  }
  return order;
}

void WriteCharacterOrder(IniFile& settings, CharacterList list, const CharacterOrder& order) {
  for (int row = 1; row <= kCharacterRows; ++row) {
    // Code 228 becomes -28 here; reading masks -28 with 0xFF and gets 228 back.
    const auto code = static_cast<signed char>(order[static_cast<std::size_t>(row - 1)]);
    settings.WriteInteger(SectionOf(list), std::to_string(row), code);
  }
}

CharacterOrder WithRowMoved(CharacterOrder order, int from, int to) {
  if (from < 0 || to < 0 || from >= kCharacterRows || to >= kCharacterRows) return order;
  auto begin = order.begin();
  // With rows A B C D, moving 1 to 3 gives A C D B and moving 3 to 1 gives A D B C; equal indexes
  // change nothing.
  if (from < to) {
    std::rotate(begin + from, begin + from + 1, begin + to + 1);
  } else {
    std::rotate(begin + to, begin + from, begin + from + 1);
  }
  return order;
}

}  // namespace karteo
