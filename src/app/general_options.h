// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "platform/ini_file.h"
#include "storage/card_file.h"

namespace karteo {

// The settings of "Allgemeine Einstellungen": all in the card file settings but the background
// picture, which karteo.ini keeps. Unset, each holds what an opening gives a card file whose
// settings file lacks it.
struct GeneralOptions {
  std::string mediaDirectory;                              // Media/Dir
  FontSetting frontFont;                                   // FontV
  FontSetting backFont;                                    // FontH
  Colour frontPage = DisplayDefaults{}.frontPage;          // ColorV/c
  Colour backPage = DisplayDefaults{}.backPage;            // ColorH/c
  int videoSize = 100;                                     // Player/Size, percent
  Colour frontTextPage = DisplayDefaults{}.frontTextPage;  // ClText/clV
  Colour backTextPage = DisplayDefaults{}.backTextPage;    // ClText/clH
  bool showInput = false;                                  // Show/Input
  bool showTyping = false;                                 // Show/Tipp
  bool showChoice = false;                                 // Show/Select
  bool showStatistics = false;                             // Show/Stat
  bool typingCursor = true;                                // Show/Cursor
  bool centredPictures = false;                            // Show/Align
  int revealSpacesIndex = 0;                               // Keys/Space: 0 for 2 spaces, 1 for 3
  std::string errorSound;                                  // Sound/err
  std::string backgroundPicture;                           // karteo.ini Bckgr/pic
  friend bool operator==(const GeneralOptions&, const GeneralOptions&) = default;
};

// The settings as the open card file uses them now (read at its opening, changed since by
// this dialog), and the background picture as karteo.ini holds it: the dialog shows these, so
// that OK without a change stores just what is in force.
GeneralOptions ReadGeneralOptions(const CardFile& cardFile, const IniFile& programSettings);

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

// The note for a media directory that does not exist (as the program resolves it beside the
// card file): a CD or a stick may just not be inserted, so it is stored all the same. Empty
// when there is nothing to say. UTF-8, short enough for the dialog's status line; the field
// beside it shows the directory.
std::string MissingMediaDirectoryNote(std::string_view mediaDirectory,
                                      std::string_view cardFileDirectory);

// The status line when a stored font is not installed and another one is shown in its place
// (both names UTF-8).
std::string FontFallbackNotice(std::string_view stored, std::string_view shown);

// The status line after a change of the video size.
std::string VideoSizeStatus(int size);

}  // namespace karteo
