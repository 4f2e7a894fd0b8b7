// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace karteo {

// The kinds of media a note refers to: pictures in img tags, sounds in [sound:...].
enum class AnkiMedia { kPicture, kSound };

// The name a card refers to for a medium of the package (Windows-1252, as the editor writes
// it, e.g. "Picture\haus.jpg"), or "" when the package lacks the file.
using AnkiMediaNamer = std::function<std::string(std::string_view ankiName, AnkiMedia kind)>;

// A note field (HTML in UTF-8) as card markup in Windows-1252, or the first character that
// Windows-1252 cannot hold.
struct CardMarkup {
  std::string side;
  std::optional<char32_t> unstorable;
};

// Maps a field's HTML to card markup: <b> <i> <u> <br> are kept (<strong> and <em> become
// <b> and <i>), <div> and <p> start a new line, entities become their characters, other tags
// go; <img src> and [sound:...] become the editor's picture and sound references to the names
// the namer gives (a missing medium leaves nothing). A side without markup is plain text, with
// "<" and ">" as themselves; in hypertext they stay "&lt;" and "&gt;".
CardMarkup AnkiFieldToMarkup(std::string_view html, const AnkiMediaNamer& namer);

// A cloze text with the deletions of number `shown` (1-based) replaced by "[...]" (or
// "[hint]" when the deletion gives one) and every other deletion by its text; with `shown` 0
// every deletion shows its text, as the back side has it.
std::string ResolveCloze(std::string_view text, int shown);

// True when the text holds a cloze deletion "{{c1::...}}".
bool HasCloze(std::string_view text);

}  // namespace karteo
