// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "platform/ini_file.h"
#include "storage/card_file.h"

namespace karteo {

// The settings of "Allgemeine Einstellungen": all in the card file settings but the background
// picture, which karteo.ini keeps. The defaults are this dialog's own: the page colours are the
// other way round than at opening, and the four learning lines are on.
struct GeneralOptions {
  std::string mediaDirectory;   // Media/Dir
  FontSetting frontFont;        // FontV
  FontSetting backFont;         // FontH
  Colour frontPage = 10288380;  // ColorV/c
  Colour backPage = 11927203;   // ColorH/c
  int videoSize = 100;          // Player/Size, percent
  // ClText/clV, clH: the page colours of text attachments, as the program holds them now.
  Colour frontTextPage = 0;
  Colour backTextPage = 0;
  bool showInput = true;          // Show/Input
  bool showTyping = true;         // Show/Tipp
  bool showChoice = true;         // Show/Select
  bool showStatistics = true;     // Show/Stat
  bool typingCursor = true;       // Show/Cursor
  bool centredPictures = true;    // Show/Align
  int revealSpacesIndex = 0;      // Keys/Space: 0 for 2 spaces, 1 for 3
  std::string errorSound;         // Sound/err
  std::string backgroundPicture;  // karteo.ini Bckgr/pic
  friend bool operator==(const GeneralOptions&, const GeneralOptions&) = default;
};

// Reads every setting with the dialog's default; the text attachment colours come from the
// display defaults the program holds.
GeneralOptions ReadGeneralOptions(const IniFile& cardFileSettings, const IniFile& programSettings,
                                  const DisplayDefaults& held);

// Writes every setting as OK does: check boxes as "1" or "0", numbers in decimal, the
// background picture without surrounding blanks and trailing line breaks.
void WriteGeneralOptions(const GeneralOptions& options, IniFile& cardFileSettings,
                         IniFile& programSettings);

// Gives the open card file what it uses while it stays open: fonts and page colours, the text
// attachment colours, the media directory, the video size, the learning lines, the copy
// cursor, the centred pictures, the reveal spaces and the error sound.
void ApplyGeneralOptions(const GeneralOptions& options, CardFile& cardFile);

// The video size list runs from 50 to 200 percent in steps of 10.
inline constexpr int kVideoSizeCount = 16;
// The list entry of a stored size: (size - 50) / 10, or 100 percent (entry 5) outside the list.
int VideoSizeIndex(int size);
int VideoSizeOfIndex(int index);

// The name and extension of a chosen file, without its directory (the background picture and
// the error sound are looked for in the program directory).
std::string FileNameOnly(std::string_view path);

// An error sound name is taken only when it is shorter than 30 characters.
bool AcceptsErrorSound(std::string_view name);

// Why OK refuses to store the options: a media directory that does not exist (as the program
// resolves it beside the card file); empty when they can be stored. UTF-8.
std::string RefusalOf(const GeneralOptions& options, std::string_view cardFileDirectory);

// The status line when a stored font is not installed and another one is shown in its place
// (both names UTF-8).
std::string FontFallbackNotice(std::string_view stored, std::string_view shown);

// The status line after a change of the video size.
std::string VideoSizeStatus(int size);

}  // namespace karteo
