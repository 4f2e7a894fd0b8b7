// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/separator_codes.h"

#include <charconv>

namespace karteo {

// Converts separators between a byte, its signed code and the decimal text of an edit, and tells
// when two separators are the same byte.
int SignedCodeOf(char byte) { return static_cast<signed char>(byte); }

std::string DecimalTextOf(std::string_view characterText) {
  if (characterText.empty()) return {};
  return std::to_string(SignedCodeOf(characterText.front()));
}

// Keeping the low 8 bits folds both forms together: -92 & 0xFF is 164.
char ByteOfCode(long code) { return static_cast<char>(static_cast<unsigned char>(code & 0xFF)); }

std::optional<char> ParseSeparatorCode(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  text.remove_prefix(first);
  // A non-blank was found above, so the search from the end succeeds too.
  text.remove_suffix(text.size() - (text.find_last_not_of(' ') + 1));
  long code = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
  // The end must be reached as well, or "12a" would pass as 12.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (code < -128 || code > 255) return std::nullopt;
  return ByteOfCode(code);
}

std::optional<std::string> SeparatorCollision(char first, char second) {
  if (first != second) return std::nullopt;
  return "Gleiche Trennzeichen f\xC3\xBCr verschiedene Aufgaben";
}

}  // namespace karteo
