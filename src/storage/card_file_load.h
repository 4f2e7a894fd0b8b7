// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dialogs.h"
#include "storage/ttbo2.h"

namespace karteo {

// Pieces shared by opening and restoring a card file.

// The size of a regular file that can be opened for reading; nothing otherwise.
std::optional<std::uint64_t> ReadableFileSize(const std::string& path);

// A card table file as opening and restoring judge it before they load it.
struct CardTableFile {
  std::uint64_t size = 0;
  // Empty when the file can be loaded; otherwise the message that refuses it ("Datei kann
  // nicht geöffnet werden" for a file that cannot be opened, "Die Kartei ist unbrauchbar ..."
  // for one too small to hold the column line and both sentinels or whose first line is not
  // the card table's, "Die Datei ... kann nicht gelesen werden" with the system's reason when
  // reading fails).
  std::string refusal;
};
CardTableFile InspectCardTableFile(const std::string& path);
// The message for a file that could not be read, with the system's reason.
std::string UnreadableMessage(const std::string& path, int error);

// Empties the card table and gives it the card table columns and the card file separator.
void PrepareCardTable(TTbo2& cards);

// Loads a card table file under the progress window ("Karteikarten laden", the path, the file
// size as caption, the bar over the bytes). A load that fails or throws is reported
// ("Die Datei ... kann nicht gelesen werden" with the system's reason after a read error,
// otherwise "Kartei kann nicht geladen werden") and what was read is kept. True when it loaded.
bool LoadCardTable(TTbo2& cards, const std::string& path, std::uint64_t fileSize, Dialogs& dialogs);

// The card table file size per record beside the first; 0 with fewer than two records.
long AverageCardSize(std::uint64_t fileSize, int recordCount);

// The directory of a file path with a trailing "/" ("./" for a bare name).
std::string DirectoryOf(const std::string& path);

// The card table path as the file box and the history show it: without its last four
// characters (the extension).
std::string WithoutExtension(const std::string& cardTablePath);

}  // namespace karteo
