// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/general_options.h"

#include <cstdio>

#include "app/quick_selection.h"
#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "storage/card_file_settings.h"

namespace karteo {

namespace {

constexpr std::size_t kMediaDirectoryLength = 259;
constexpr std::size_t kPictureNameLength = 259;

bool ReadSwitch(const IniFile& settings, std::string_view key) {
  return settings.ReadInteger("Show", key, 1) != 0;
}

void WriteSwitch(IniFile& settings, std::string_view key, bool on) {
  settings.WriteString("Show", key, on ? "1" : "0");
}

Colour ReadColour(const IniFile& settings, std::string_view section, Colour fallback) {
  return static_cast<Colour>(settings.ReadInteger(section, "c", static_cast<long>(fallback)));
}

}  // namespace

GeneralOptions ReadGeneralOptions(const IniFile& cardFileSettings, const IniFile& programSettings,
                                  const DisplayDefaults& held) {
  const GeneralOptions defaults;
  GeneralOptions options;
  options.mediaDirectory = cardFileSettings.ReadString("Media", "Dir", "", kMediaDirectoryLength);
  options.frontFont = ReadFontSetting(cardFileSettings, "FontV");
  options.backFont = ReadFontSetting(cardFileSettings, "FontH");
  options.frontPage = ReadColour(cardFileSettings, "ColorV", defaults.frontPage);
  options.backPage = ReadColour(cardFileSettings, "ColorH", defaults.backPage);
  options.videoSize = static_cast<int>(cardFileSettings.ReadInteger("Player", "Size", 100));
  options.frontTextPage = held.frontTextPage;
  options.backTextPage = held.backTextPage;
  options.showInput = ReadSwitch(cardFileSettings, "Input");
  options.showTyping = ReadSwitch(cardFileSettings, "Tipp");
  options.showChoice = ReadSwitch(cardFileSettings, "Select");
  options.showStatistics = ReadSwitch(cardFileSettings, "Stat");
  options.typingCursor = ReadSwitch(cardFileSettings, "Cursor");
  options.centredPictures = ReadSwitch(cardFileSettings, "Align");
  // The list entry of the spaces the open card file would take: "2" for any odd value.
  options.revealSpacesIndex =
      RevealSpacesOfIndex(cardFileSettings.ReadInteger("Keys", "Space", 0)) - 2;
  options.errorSound = cardFileSettings.ReadString("Sound", "err", "", kErrorSoundNameLength);
  options.backgroundPicture = programSettings.ReadString("Bckgr", "pic", "", kPictureNameLength);
  return options;
}

void WriteGeneralOptions(const GeneralOptions& options, IniFile& cardFileSettings,
                         IniFile& programSettings) {
  cardFileSettings.WriteString("Media", "Dir", options.mediaDirectory);
  WriteFontSetting(cardFileSettings, "FontV", options.frontFont);
  WriteFontSetting(cardFileSettings, "FontH", options.backFont);
  cardFileSettings.WriteInteger("ColorV", "c", static_cast<long>(options.frontPage));
  cardFileSettings.WriteInteger("ColorH", "c", static_cast<long>(options.backPage));
  cardFileSettings.WriteInteger("Player", "Size", options.videoSize);
  cardFileSettings.WriteInteger("ClText", "clV", static_cast<long>(options.frontTextPage));
  cardFileSettings.WriteInteger("ClText", "clH", static_cast<long>(options.backTextPage));
  programSettings.WriteString("Bckgr", "pic", TrimEntry(options.backgroundPicture));
  WriteSwitch(cardFileSettings, "Input", options.showInput);
  WriteSwitch(cardFileSettings, "Tipp", options.showTyping);
  WriteSwitch(cardFileSettings, "Select", options.showChoice);
  WriteSwitch(cardFileSettings, "Stat", options.showStatistics);
  WriteSwitch(cardFileSettings, "Cursor", options.typingCursor);
  WriteSwitch(cardFileSettings, "Align", options.centredPictures);
  cardFileSettings.WriteInteger("Keys", "Space", options.revealSpacesIndex);
  cardFileSettings.WriteString("Sound", "err", options.errorSound);
}

void ApplyGeneralOptions(const GeneralOptions& options, CardFile& cardFile) {
  DisplayDefaults& display = cardFile.display;
  display.frontFont = options.frontFont;
  display.backFont = options.backFont;
  display.frontPage = options.frontPage;
  display.backPage = options.backPage;
  display.frontTextPage = options.frontTextPage;
  display.backTextPage = options.backTextPage;
  CardFileOptions& held = cardFile.options;
  held.mediaDirectory = options.mediaDirectory;
  held.playerSizePercent = options.videoSize;
  held.showInput = options.showInput;
  held.showTyping = options.showTyping;
  held.showChoice = options.showChoice;
  held.showStatistics = options.showStatistics;
  held.typingCursor = options.typingCursor;
  held.centredPictures = options.centredPictures;
  held.revealSpaces = RevealSpacesOfIndex(options.revealSpacesIndex);
  held.errorSound = options.errorSound;
}

int VideoSizeIndex(int size) {
  const int index = (size - 50) / 10;
  return index < 0 || index >= kVideoSizeCount ? 5 : index;
}

int VideoSizeOfIndex(int index) { return 50 + 10 * index; }

std::string FileNameOnly(std::string_view path) {
  const std::size_t slash = path.find_last_of("/\\");
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool AcceptsErrorSound(std::string_view name) { return name.size() <= kErrorSoundNameLength; }

std::string RefusalOf(const GeneralOptions& options, std::string_view cardFileDirectory) {
  if (options.mediaDirectory.empty()) return {};
  const std::string path = HostPathOf(options.mediaDirectory, cardFileDirectory);
  if (!path.empty() && DirectoryExists(path)) return {};
  return "\nMedienverzeichnis nicht gefunden:\n" + Cp1252ToUtf8(options.mediaDirectory);
}

std::string FontFallbackNotice(std::string_view stored, std::string_view shown) {
  return "Schrift \"" + std::string(stored) + "\" nicht installiert, ersetzt durch \"" +
         std::string(shown) + "\"";
}

std::string VideoSizeStatus(int size) {
  char text[48];
  std::snprintf(text, sizeof text, "Zoomfaktor Video = %d Prozent", size);
  return text;
}

}  // namespace karteo
