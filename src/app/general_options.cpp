// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/general_options.h"

#include <cstdio>

#include "app/quick_selection.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "storage/card_file_settings.h"

namespace karteo {

namespace {

// Carries the general settings between the open card file, the GeneralOptions record a dialog
// edits, and the two settings files. Reading fills the record from the card file in memory and
// takes only the background picture from the program settings. Storing and applying are separate
// steps: WriteGeneralOptions changes the settings files, ApplyGeneralOptions the open card file. A
// new setting therefore has to be added to reading, writing and applying alike. The remaining
// functions convert list entries, check names and word the status lines.
constexpr std::size_t kPictureNameLength = 259;

void WriteSwitch(IniFile& settings, std::string_view key, bool on) {
  settings.WriteString("Show", key, on ? "1" : "0");
}

}  // namespace

GeneralOptions ReadGeneralOptions(const CardFile& cardFile, const IniFile& programSettings) {
  const DisplayDefaults& display = cardFile.display;
  const CardFileOptions& held = cardFile.options;
  GeneralOptions options;
  options.mediaDirectory = held.mediaDirectory;
  options.frontFont = display.frontFont;
  options.backFont = display.backFont;
  options.frontPage = display.frontPage;
  options.backPage = display.backPage;
  options.videoSize = held.playerSizePercent;
  options.frontTextPage = display.frontTextPage;
  options.backTextPage = display.backTextPage;
  options.showInput = held.showInput;
  options.showTyping = held.showTyping;
  options.showChoice = held.showChoice;
  options.showStatistics = held.showStatistics;
  options.typingCursor = held.typingCursor;
  options.centredPictures = held.centredPictures;
  // The list counts from 0 while the card file holds the number of spaces: 2 becomes entry 0, 3
  // becomes entry 1.
  options.revealSpacesIndex = held.revealSpaces - 2;
  options.errorSound = held.errorSound;
  options.backgroundPicture = programSettings.ReadString("Bckgr", "pic", "", kPictureNameLength);
  return options;
}

// The open card file is not touched here: without ApplyGeneralOptions it keeps working with its
// former values.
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
  // Stored is the list entry, not the number of spaces that CardFileOptions holds.
  cardFileSettings.WriteInteger("Keys", "Space", options.revealSpacesIndex);
  cardFileSettings.WriteString("Sound", "err", options.errorSound);
}

// Copies every member but backgroundPicture, which belongs to the program settings and not to a
// card file. Nothing is written to disk.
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

// The division drops the remainder, so 75 gives entry 2, the one for 70 percent. 200 gives 15, the
// last entry; 210 gives 16 and falls back to 5.
int VideoSizeIndex(int size) {
  const int index = (size - 50) / 10;
  return index < 0 || index >= kVideoSizeCount ? 5 : index;
}

// Does not check the index: callers must pass 0 to kVideoSizeCount - 1, where 15 gives 200.
int VideoSizeOfIndex(int index) { return 50 + 10 * index; }

// Accepts both kinds of slash, even mixed: "a/b\c.wav" gives "c.wav". A path without a slash comes
// back whole, one that ends in a slash gives an empty name.
std::string FileNameOnly(std::string_view path) {
  const std::size_t slash = path.find_last_of("/\\");
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Counts bytes, not letters: an umlaut in UTF-8 takes two. An empty name passes.
bool AcceptsErrorSound(std::string_view name) { return name.size() <= kErrorSoundNameLength; }

std::string MissingMediaDirectoryNote(std::string_view mediaDirectory,
                                      std::string_view cardFileDirectory) {
  if (mediaDirectory.empty()) return {};
  const std::string path = HostPathOf(mediaDirectory, cardFileDirectory);
  // A directory that resolves to an empty path counts as missing too and gets the note.
  if (!path.empty() && DirectoryExists(path)) return {};
  return "Medienverzeichnis zurzeit nicht vorhanden, wird trotzdem gespeichert";
}

std::string FontFallbackNotice(std::string_view stored, std::string_view shown) {
  return "Schrift \"" + std::string(stored) + "\" nicht installiert, ersetzt durch \"" +
         std::string(shown) + "\"";
}

std::string VideoSizeStatus(int size) {
  // Large enough for any 32-bit int: 19 characters before the number, at most 11 for it, 8 after
  // it and the terminator make 39.
  char text[48];
  std::snprintf(text, sizeof text, "Zoomfaktor Video = %d Prozent", size);
  return text;
}

}  // namespace karteo
