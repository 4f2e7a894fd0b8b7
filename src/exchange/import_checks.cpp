// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/import_checks.h"

#include <algorithm>

#include "storage/card_schema.h"
#include "storage/ttbo2.h"

namespace karteo {

namespace {

// Tests imported text and card numbers against the limits of the card table and words the
// refusals. WithoutEndOfFileMark belongs before ControlCharacterFault, which would otherwise
// report a closing byte 26 as a fault. ShapeOfRecord walks through a single record with the
// reader's escape rules and leaves the judgement of the result to its caller.
constexpr char kEndOfFile = 26;

}  // namespace

std::string_view WithoutEndOfFileMark(std::string_view text) {
  while (!text.empty() && text.back() == kEndOfFile) text.remove_suffix(1);
  return text;
}

std::optional<std::string> ControlCharacterFault(std::string_view text) {
  // The length 2 is needed because the literal starts with a NUL, which would otherwise end it at
  // once.
  const std::size_t at = text.find_first_of(std::string_view("\0\x1A", 2));
  if (at == std::string_view::npos) return std::nullopt;
  const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<long>(at), '\n');
  return "Steuerzeichen in Zeile " + std::to_string(line);
}

std::string OverlongValueStatus(int card) {
  return "Text zu lang auf Karte " + std::to_string(card) + " (mehr als " +
         std::to_string(kLongestFieldValue) + " Zeichen)";
}

std::string CardNumbersExhaustedStatus() {
  return "Kartennummern reichen nicht: bitte zuerst Karten neu nummerieren";
}

std::string CardNumberTooHighStatus(int line) {
  return "Kartennummer zu hoch in Zeile " + std::to_string(line) +
         ": bitte Karten vorher neu nummerieren";
}

bool CardNumberFits(long number) { return number < kCardNumberEnd; }

// An escaped byte counts as one, so a, two backslashes and b give a length of 3. If a separator
// follows an escaping backslash, the scan stops there with id still empty and the last field not
// counted; callers should test escapeAtFieldEnd before using the rest.
RecordShape ShapeOfRecord(std::string_view record) {
  RecordShape shape;
  std::size_t length = 0;
  std::size_t idEnd = std::string_view::npos;
  bool escaped = false;  // the byte before was an escaping backslash
  for (std::size_t i = 0; i < record.size(); ++i) {
    const char c = record[i];
    // The reader drops every carriage return before it looks at escapes.
    if (c == '\r') continue;
    if (escaped) {
      escaped = false;
      if (c == kCardFileSeparator) {
        shape.escapeAtFieldEnd = true;
        return shape;
      }
      ++length;
    } else if (c == '\\') {
      escaped = true;
    } else if (c == kCardFileSeparator) {
      if (idEnd == std::string_view::npos) idEnd = i;
      shape.longestValue = std::max(shape.longestValue, length);
      length = 0;
      ++shape.fields;
    } else {
      ++length;
    }
  }
  // A backslash at the end would take the line feed.
  shape.escapeAtFieldEnd = escaped;
  // The last field has no separator behind it, so its length is compared here.
  shape.longestValue = std::max(shape.longestValue, length);
  // Without a separator idEnd is still npos, and the whole record is the id.
  shape.id = record.substr(0, idEnd);
  return shape;
}

}  // namespace karteo
