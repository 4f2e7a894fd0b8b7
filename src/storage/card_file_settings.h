// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/ini_file.h"
#include "storage/card_file.h"

namespace karteo {

// A font from a section of a settings file (the six keys Name, Charset, Color, Height, Size,
// Pitch), each missing key with FontSetting's default.
FontSetting ReadFontSetting(const IniFile& settings, std::string_view section);
// Writes the six keys of a font.
void WriteFontSetting(IniFile& settings, std::string_view section, const FontSetting& font);

// The trailing spaces that reveal the answer for the stored `Keys` `Space` (the item index of
// "2" or "3"): three for 1, two for anything else, so that no stored value lets a single space
// or none at all turn the card while the learner types.
int RevealSpacesOfIndex(long storedIndex);

// An error sound name holds at most this many characters.
inline constexpr std::size_t kErrorSoundNameLength = 29;

// Reads every display default and option of the card file settings file (CardFile::
// settingsPath) with its default into the card file; writes nothing.
void ReadCardFileSettings(CardFile& cardFile);
// Opening's reading of the settings: ReadCardFileSettings, then writes [ROW] Pos = 2 and
// starts the sequence position at 2. False when that write failed (errno says why).
bool ApplyCardFileSettings(CardFile& cardFile);

// Makes the card with this ID text the home card (HOME/ID) or the start card of the visual
// overview (Vis/ID): in the settings file for the next opening, and at once for the open card
// file. False when the settings file could not be written (errno says why).
bool StoreHomeCard(CardFile& cardFile, std::string_view idText);
bool StoreVisualOverviewCard(CardFile& cardFile, std::string_view idText);

}  // namespace karteo
