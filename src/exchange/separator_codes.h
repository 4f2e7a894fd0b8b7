// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace karteo {

// The exchange dialogs show each separator twice: as a character and as its code in a
// decimal edit. The decimal edit shows the code as a signed 8-bit number, so that a byte
// above 127 appears negative (164 shows as -92); both forms are read back to the same byte.

// The code shown in the decimal edit for a character: the signed 8-bit value of its byte.
int SignedCodeOf(char byte);
// The text of the decimal edit for the first character of a character edit; "" when empty.
std::string DecimalTextOf(std::string_view characterText);
// The byte whose code is the value converted to 8 bits (164 and -92 both give byte 164).
char ByteOfCode(long code);
// The byte of a decimal edit's text (a signed decimal number, leading and trailing blanks
// allowed); nothing when the text is no number or lies outside -128 ... 255.
std::optional<char> ParseSeparatorCode(std::string_view text);

// The refusal of two separators that are one byte, which no file could tell apart (UTF-8);
// nothing when they differ.
std::optional<std::string> SeparatorCollision(char first, char second);

// The defaults: front/back (or table field) separator, card separator, quote replacement.
inline constexpr char kDefaultFrontBackSeparator = '\xA4';  // "¤"
inline constexpr char kDefaultCardSeparator = '|';
inline constexpr char kDefaultQuoteReplacement = '\xA6';  // "¦"
// The quote replacement's decimal edit first shows its code unsigned, unlike the others.
inline constexpr const char* kDefaultQuoteReplacementCode = "166";

}  // namespace karteo
