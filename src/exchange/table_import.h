// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "storage/card_file.h"

namespace karteo {

// The question asked before a table import replaces the card table (UTF-8).
std::string TableImportQuestion();
// The note shown after it: the import takes effect when the card file is opened again.
std::string TableImportNote();

// A table text (format B) turned into the text of a card table file: the head line, the head
// record, one record per line (the field separator becomes byte 15, a double quote is
// dropped, the quote replacement becomes a double quote, backslash escapes stay) and the end
// record; empty lines are skipped. Nothing, with the status, when the text holds a NUL or byte
// 26 (a DOS end-of-file mark at its end aside), a line does not hold the eight fields or ends a
// field in a backslash (which would shift the fields after it), a value is longer than the
// card table holds, or a card number reaches the link index's end mark.
struct CardTableText {
  std::optional<std::string> text;
  int lines = 0;       // the cards converted
  std::string status;  // UTF-8
};
CardTableText ConvertTableText(std::string_view table, char fieldSeparator, char quoteReplacement);

// What a table import did on disk.
struct TableImportOutcome {
  bool written = false;
  bool refused = false;  // the table was refused; nothing was written
  int lines = 0;
  std::string status;  // UTF-8
};

// Replaces the open card file's card table file by the converted table: the previous card
// table is kept first as the backup N.tb~, and the new one is written crash-safely. The cards
// in memory stay as they are; the import takes effect when the card file is opened again.
// Marks the card file changed, as the program enables saving afterwards. A refused table or a
// failed write leaves the files unchanged (a failed write may have renewed the backup).
TableImportOutcome ImportCardTable(CardFile& cardFile, std::string_view table, char fieldSeparator,
                                   char quoteReplacement, const ReplaceFaults& faults = {});

}  // namespace karteo
