// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace karteo {

// What a card table cannot hold is refused before an import takes anything: the table reader
// ends the file at byte 26 and no card text holds a NUL, a value is cut at the reader's limit,
// and card numbers stay below the link index's end mark. Messages are UTF-8.

// The text without the DOS end-of-file mark: a run of byte 26 that ends it, as text mode
// reads it.
std::string_view WithoutEndOfFileMark(std::string_view text);

// "Steuerzeichen in Zeile %d" for the first line (from 1) that holds a NUL or byte 26;
// nothing when none does.
std::optional<std::string> ControlCharacterFault(std::string_view text);

// The refusal of a card (from 1) one of whose values the card table cannot hold whole.
std::string OverlongValueStatus(int card);

// The refusal of an import whose cards would take card numbers up to the link index's end
// mark, with the way out.
std::string CardNumbersExhaustedStatus();

// The refusal of a line (from 1) whose card number the link index cannot hold.
std::string CardNumberTooHighStatus(int line);

// True when a card number stays below the link index's end mark.
bool CardNumberFits(long number);

// A record line of a card table file (without its line feed) as the table reader takes it
// apart.
struct RecordShape {
  std::size_t fields = 1;
  std::size_t longestValue = 0;  // after the escapes are resolved
  // A backslash before a field separator or the line's end: the reader would take that byte
  // into the value and shift every later field.
  bool escapeAtFieldEnd = false;
  std::string_view id;  // the first field as written
};
RecordShape ShapeOfRecord(std::string_view record);

}  // namespace karteo
