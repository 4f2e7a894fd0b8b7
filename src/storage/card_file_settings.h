#pragma once

#include <string_view>

#include "platform/ini_file.h"
#include "storage/card_file.h"

namespace karteo {

// A font from a section of a settings file (the six keys Name, Charset, Color, Height, Size,
// Pitch), each missing key with FontSetting's default.
FontSetting ReadFontSetting(const IniFile& settings, std::string_view section);
// Writes the six keys of a font.
void WriteFontSetting(IniFile& settings, std::string_view section, const FontSetting& font);

// Reads every display default and option of the card file settings file (CardFile::
// settingsPath) with its default into the card file, then writes [ROW] Pos = 2 and starts the
// sequence position at 2.
void ApplyCardFileSettings(CardFile& cardFile);

}  // namespace karteo
