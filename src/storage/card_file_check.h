// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace karteo {

// What checking a card file found, without any file changed.
struct CardFileCheck {
  bool refused = false;
  std::string refusal;  // the message the program shows when it refuses the card file
  bool positionIndexValid = false;
  bool linkIndexValid = false;
  std::vector<std::string> findings;  // one line per fault, English
  long cardCount = 0;                 // records between the two sentinels
  long highestCardId = 0;
};

// Opens the card file at this card table path exactly as the program does, with all its
// checks, but writes nothing: no index rebuild, no history, no settings.
CardFileCheck CheckCardFile(const std::string& cardTablePath);

// What rebuilding the index files did.
struct ReindexResult {
  bool refused = false;
  std::string refusal;
  // The card table could not be read completely; no index file was written.
  bool unreadable = false;
  std::vector<std::string> problems;  // failed builds or writes, English
  bool positionIndexWritten = false;
  bool linkIndexWritten = false;
  std::string positionIndexPath;
  std::string linkIndexPath;
  long cardCount = 0;
};

// Loads the card file as the program does, rebuilds both index tables from its card table and
// writes N.row and N.idt (each safely); the card table and its backup stay untouched. After a
// read error on the card table the index files stay as they are: indexes of part of the cards
// would replace good ones.
ReindexResult ReindexCardFile(const std::string& cardTablePath);

// A message of the program as one line: line breaks become blanks, outer blanks go.
std::string MessageAsOneLine(std::string_view message);

}  // namespace karteo
