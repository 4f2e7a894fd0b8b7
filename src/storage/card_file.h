// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "platform/geometry.h"
#include "storage/ttbo2.h"

namespace karteo {

// A font as the settings files keep it (the six keys Name, Charset, Color, Height, Size,
// Pitch). Size decides the point size; Height is kept for writing back.
struct FontSetting {
  std::string name = "MS Sans Serif";  // Windows-1252 bytes
  int charset = 1;
  Colour colour = 0;
  int height = -19;
  int size = 14;
  int pitch = 0;
  friend bool operator==(const FontSetting&, const FontSetting&) = default;
};

// Fonts and page colours of front and back sides and of text attachments: the display
// defaults that the main window holds and the learning window and editor read.
struct DisplayDefaults {
  FontSetting frontFont;
  FontSetting backFont;
  Colour frontPage = 11927203;      // light green
  Colour backPage = 10288380;       // light yellow
  Colour frontTextPage = 11927203;  // page of text attachments on the front side
  Colour backTextPage = 10288380;
};

// The settings read from the card file settings file at opening, besides the display
// defaults.
struct CardFileOptions {
  long homeCardId = 1;           // HOME/ID
  long visualOverviewId = 1;     // Vis/ID
  int playerSizePercent = 100;   // Player/Size
  std::string mediaDirectory;    // Media/Dir, as stored
  bool showInput = false;        // Show/Input
  bool showStatistics = false;   // Show/Stat
  bool showTyping = false;       // Show/Tipp
  bool showChoice = false;       // Show/Select
  bool typingCursor = true;      // Show/Cursor: typing training marks the next key to type
  bool centredPictures = false;  // Show/Align: a picture centred on the picture page
  int revealSpaces = 2;          // Keys/Space: trailing spaces that reveal the answer, 2 or 3
  std::string errorSound;        // Sound/err: a file in the program directory, sounded on a typo
  bool noNewCards = false;       // MNoNewCards: more than 50 cards being relearned
  int sequencePosition = 2;      // ROW/Pos
};

// The state of the open card file: its three tables, the six paths, and what opening
// computed. Owned by the application; every part of the program reaches cards through it.
struct CardFile {
  TTbo2 cards;          // card table (N.tbo)
  TTbo2 positionIndex;  // position index (N.row), sorted by retention time
  TTbo2 linkIndex;      // link index (N.idt), sorted by card ID

  // Host paths. directory ends with "/".
  std::string programSettingsPath;  // karteo.ini
  std::string settingsPath;         // N.ini
  std::string cardTablePath;        // N.tbo
  std::string positionIndexPath;    // N.row
  std::string linkIndexPath;        // N.idt
  std::string directory;            // D/

  long highestCardId = 0;
  long averageCardSize = 0;
  std::uint64_t linkIndexFileSize = 0;
  bool indexTablesStale = false;
  // Set with directOpenPath by a caller that names the card table to open (history, start
  // buttons, command line): opening then skips the open dialog. The path is kept apart from
  // cardTablePath so that a refused opening leaves the open card file's paths as they were.
  bool directOpen = false;
  std::string directOpenPath;
  // The card file counts as changed exactly while this is set (the save button is enabled).
  bool changed = false;
  // A card file is open (the commands of an open card file are enabled).
  bool open = false;

  DisplayDefaults display;
  CardFileOptions options;
};

}  // namespace karteo
