// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

#include "platform/ini_file.h"

namespace karteo {

// The character table's rows: 225 characters, one per row.
inline constexpr int kCharacterRows = 225;

// One order of the table's characters as Windows-1252 codes, row 1 first.
using CharacterOrder = std::array<unsigned char, kCharacterRows>;

// Each card file keeps one order for front sides and one for back sides.
enum class CharacterList { kFront, kBack };

// Row r holds code r + 30: from code 31 over the space and "!" up to 255 ("ÿ").
CharacterOrder DefaultCharacterOrder();

// The order of a list from the card file settings (`SIGN` for the front, `SIGNH` for the back,
// keys "1" .. "225", codes above 127 stored negative); a missing key keeps the default code.
CharacterOrder ReadCharacterOrder(const IniFile& settings, CharacterList list);
void WriteCharacterOrder(IniFile& settings, CharacterList list, const CharacterOrder& order);

// The order after the learner dragged the row at `from` to `to` (both from 0): the rows
// between shift by one.
CharacterOrder WithRowMoved(CharacterOrder order, int from, int to);

}  // namespace karteo
