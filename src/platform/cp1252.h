// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace karteo {

// Windows-1252 bytes to UTF-8. The five bytes that Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control characters of the same value.
std::string Cp1252ToUtf8(std::string_view bytes);

// UTF-8 to Windows-1252; a character without a Windows-1252 byte (and malformed UTF-8)
// becomes "?".
std::string Utf8ToCp1252(std::string_view utf8);

// The UTF-8 sequence at a position of a text: its code point and length, or length 0 when the
// bytes there are no well-formed sequence (overlong forms and surrogates included), with the
// length of its longest valid beginning (at least 1).
struct Utf8Sequence {
  char32_t codePoint = 0;
  std::size_t length = 0;
  std::size_t validPrefix = 0;
};
Utf8Sequence Utf8SequenceAt(std::string_view text, std::size_t at);

// The Unicode code point of one Windows-1252 byte (the undefined five as C1 controls).
char32_t Cp1252ToCodePoint(unsigned char byte);

// One code point in UTF-8.
std::string CodePointToUtf8(char32_t codePoint);

// The Windows-1252 byte of a code point, or -1 when Windows-1252 has none.
int CodePointToCp1252(char32_t codePoint);

// The lower-case letter of a Windows-1252 byte (ASCII, the accented Latin letters and
// Š, Œ, Ž, Ÿ); every other byte unchanged.
unsigned char Cp1252ToLower(unsigned char byte);

// A copy with the ASCII letters lower-cased and every other byte unchanged; tags and file
// references are compared that way.
std::string LowerAscii(std::string_view text);

// True when both Windows-1252 texts are equal without regard to letter case.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace karteo
