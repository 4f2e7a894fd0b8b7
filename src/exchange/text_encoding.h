// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace karteo {

// The encodings an import file may come in. Cards hold Windows-1252 bytes, so every other
// encoding is converted, and a character that Windows-1252 has no byte for refuses the import.
enum class TextEncoding { kWindows1252, kUtf8, kUtf16LittleEndian, kUtf16BigEndian };

// The text of an import file in Windows-1252 with line feeds for its line ends (CR LF and a
// lone CR each become one line feed), or the refusal (UTF-8) when a character cannot be held.
struct DecodedText {
  std::optional<std::string> text;
  TextEncoding encoding = TextEncoding::kWindows1252;
  std::string refusal;
};

// Decodes the bytes of an import file: a UTF-16 byte-order mark reads UTF-16, bytes that are
// valid UTF-8 (with or without its byte-order mark) read UTF-8, anything else Windows-1252.
DecodedText DecodeImportText(std::string_view bytes);

// "Zeile 2: Zeichen „П“ (U+041F) kann in einer Kartei nicht gespeichert werden": `place`
// names where the character stands ("Zeile 2", "Karte 7").
std::string UnstorableCharacterRefusal(std::string_view place, char32_t codePoint);

// UTF-8 text (as other programs store it) in Windows-1252, appended to `out`; the first
// character without a Windows-1252 byte is returned instead and `out` is then incomplete.
// Malformed UTF-8 is taken byte by byte as Windows-1252.
std::optional<char32_t> AppendUtf8AsCp1252(std::string_view utf8, std::string& out);

}  // namespace karteo
