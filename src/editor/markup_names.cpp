// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/markup_names.h"

#include <algorithm>

#include "platform/cp1252.h"

namespace karteo {

namespace {

// Converts a UTF-8 name to the Windows-1252 bytes written into markup, or gives nothing if the
// name has a character the markup cannot carry. Both public converters go through this check and
// differ in the extra characters they refuse. The refusal texts quote the name in its UTF-8 form,
// not the converted one.
std::optional<std::string> Holdable(std::string_view utf8Name, std::string_view alsoRefused) {
  std::string bytes = Utf8ToCp1252(utf8Name);
  // A character without a Windows-1252 byte comes back as "?", which then differs.
  if (Cp1252ToUtf8(bytes) != utf8Name) return std::nullopt;
  // Judged by code point, not by byte: the euro sign is byte 0x80 but U+20AC, so it passes, while
  // bytes that map to a control code are refused.
  const bool refused = std::any_of(bytes.begin(), bytes.end(), [&](char c) {
    const char32_t code = Cp1252ToCodePoint(static_cast<unsigned char>(c));
    const bool control = code < 0x20 || code == 0x7F || (code >= 0x80 && code < 0xA0);
    return control || c == '"' || c == '<' || c == '>' ||
           alsoRefused.find(c) != std::string_view::npos;
  });
  if (refused) return std::nullopt;
  return bytes;
}

}  // namespace

std::optional<std::string> MarkupFileNameText(std::string_view utf8Name, bool attachment) {
  // "my notes.rtf" is thus refused as an attachment but accepted for a picture or media reference.
  return Holdable(utf8Name, attachment ? " " : "");
}

std::optional<std::string> TopicNameText(std::string_view utf8Name) {
  return Holdable(utf8Name, "");
}

std::string FileNameRefusal(std::string_view utf8Name) {
  return "\nDieser Dateiname kann nicht in die Karte geschrieben werden:\n" +
         std::string(utf8Name) +
         "\nAnführungszeichen, <, >, Steuerzeichen, bei Anlagen Leerzeichen\nund Zeichen "
         "außerhalb von Windows-1252 sind nicht möglich.";
}

std::string TopicNameRefusal(std::string_view utf8Name) {
  return "\nDiese Themenbezeichnung kann nicht in die Karte geschrieben werden:\n" +
         std::string(utf8Name) +
         "\nAnführungszeichen, <, >, Steuerzeichen und Zeichen\naußerhalb von Windows-1252 sind "
         "nicht möglich.";
}

}  // namespace karteo
