// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/card_file_settings.h"

#include <string>

#include "platform/ini_file.h"
#include "storage/numeric_field.h"

namespace karteo {
namespace {

// Blue is the high byte and red the low one: 0x9CFCFC has blue 9C with green and red FC, which
// gives yellow.
constexpr Colour kFrontPageDefault = 11927203;  // 0xB5FEA3, light green
constexpr Colour kBackPageDefault = 10288380;   // 0x9CFCFC, light yellow
constexpr std::size_t kFontNameLength = 39;
constexpr std::size_t kMediaDirectoryLength = 259;
constexpr std::size_t kCardIdLength = 6;

Colour ReadColour(const IniFile& settings, std::string_view section, std::string_view key,
                  Colour fallback) {
  return static_cast<Colour>(settings.ReadInteger(section, key, static_cast<long>(fallback)));
}

// A missing key falls back to "000001", so the result is then card 1 and not 0.
long ReadCardId(const IniFile& settings, std::string_view section) {
  return static_cast<long>(
      NumericValue(settings.ReadString(section, "ID", "000001", kCardIdLength)));
}

}  // namespace

// The fallbacks come from a default-constructed FontSetting, so changing that type's initial
// values also changes what a settings file with missing keys yields.
FontSetting ReadFontSetting(const IniFile& settings, std::string_view section) {
  const FontSetting defaults;
  FontSetting font;
  font.name = settings.ReadString(section, "Name", defaults.name, kFontNameLength);
  font.charset = static_cast<int>(settings.ReadInteger(section, "Charset", defaults.charset));
  font.colour = static_cast<Colour>(settings.ReadInteger(section, "Color", defaults.colour));
  font.height = static_cast<int>(settings.ReadInteger(section, "Height", defaults.height));
  font.size = static_cast<int>(settings.ReadInteger(section, "Size", defaults.size));
  font.pitch = static_cast<int>(settings.ReadInteger(section, "Pitch", defaults.pitch));
  return font;
}

void WriteFontSetting(IniFile& settings, std::string_view section, const FontSetting& font) {
  settings.WriteString(section, "Name", font.name);
  settings.WriteInteger(section, "Charset", font.charset);
  settings.WriteInteger(section, "Color", static_cast<long>(font.colour));
  settings.WriteInteger(section, "Height", font.height);
  settings.WriteInteger(section, "Pitch", font.pitch);
  settings.WriteInteger(section, "Size", font.size);
}

// The argument is an item index and not a number of spaces: a stored 3 gives 2, just as 0 does.
int RevealSpacesOfIndex(long storedIndex) { return storedIndex == 1 ? 3 : 2; }

// Overwrites each setting it covers, using the fallback for a missing key, so no value of a card
// file open before survives in them. The text pages and the card pages have separate keys but
// share the same two fallback colours.
void ReadCardFileSettings(CardFile& cardFile) {
  const IniFile settings(cardFile.settingsPath);
  DisplayDefaults& display = cardFile.display;
  display.frontTextPage = ReadColour(settings, "ClText", "clV", kFrontPageDefault);
  display.backTextPage = ReadColour(settings, "ClText", "clH", kBackPageDefault);
  display.frontFont = ReadFontSetting(settings, "FontV");
  display.backFont = ReadFontSetting(settings, "FontH");
  display.frontPage = ReadColour(settings, "ColorV", "c", kFrontPageDefault);
  display.backPage = ReadColour(settings, "ColorH", "c", kBackPageDefault);

  CardFileOptions& options = cardFile.options;
  options.homeCardId = ReadCardId(settings, "HOME");
  options.visualOverviewId = ReadCardId(settings, "Vis");
  options.playerSizePercent = static_cast<int>(settings.ReadInteger("Player", "Size", 100));
  options.mediaDirectory = settings.ReadString("Media", "Dir", "", kMediaDirectoryLength);
  options.showInput = settings.ReadInteger("Show", "Input", 0) != 0;
  options.showStatistics = settings.ReadInteger("Show", "Stat", 0) != 0;
  options.showTyping = settings.ReadInteger("Show", "Tipp", 0) != 0;
  options.showChoice = settings.ReadInteger("Show", "Select", 0) != 0;
  // The one switch here that is on when its key is missing. As with the others, any nonzero number
  // means on.
  options.typingCursor = settings.ReadInteger("Show", "Cursor", 1) != 0;
  options.centredPictures = settings.ReadInteger("Show", "Align", 0) != 0;
  options.revealSpaces = RevealSpacesOfIndex(settings.ReadInteger("Keys", "Space", 0));
  options.errorSound = settings.ReadString("Sound", "err", "", kErrorSoundNameLength);
}

// The result tells only of the write. By then the settings are read and the sequence position is 2
// in memory, so after false the open card file still has them.
bool ApplyCardFileSettings(CardFile& cardFile) {
  ReadCardFileSettings(cardFile);
  cardFile.options.sequencePosition = 2;
  return IniFile(cardFile.settingsPath).WriteString("ROW", "Pos", "2");
}

// Memory changes before the write, so after false the new home card still holds for the open card
// file but is not stored for the next opening. The file receives the text as given, leading zeros
// included, while memory holds its number: "000123" is stored whole and becomes 123.
bool StoreHomeCard(CardFile& cardFile, std::string_view idText) {
  cardFile.options.homeCardId = static_cast<long>(NumericValue(idText));
  return IniFile(cardFile.settingsPath).WriteString("HOME", "ID", idText);
}

// Works as StoreHomeCard does, with the same effect of a failed write. ReadCardFileSettings reads
// the key back through ReadCardId.
bool StoreVisualOverviewCard(CardFile& cardFile, std::string_view idText) {
  cardFile.options.visualOverviewId = static_cast<long>(NumericValue(idText));
  return IniFile(cardFile.settingsPath).WriteString("Vis", "ID", idText);
}

}  // namespace karteo
