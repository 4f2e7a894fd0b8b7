// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace karteo {

// True when the card side is hypertext: it contains one of the markup markers (tags as
// "<br>", "<B>", "<font", link attributes as "href=\""), compared with the case as written.
bool HasMarkup(std::string_view text);

// Turns a card side into plain text in place: in a marked-up text every tag "<...>" goes
// (an unclosed "<" takes the rest of the text with it); in any text each CR and LF becomes
// a blank. The result is never longer than the input.
void StripMarkup(std::string& text);

// The plain text of a card side, leaving the side itself alone.
std::string PlainTextOf(std::string_view text);

// A replacement for every byte, such as a lower-case table.
using ByteMap = std::array<unsigned char, 256>;

// The plain text of a side (as StripMarkup makes it) with every byte replaced through `map`,
// written to `out`, which holds at least text.size() bytes; returns its length. For callers
// that look at many sides: no copy of the side is made first.
std::size_t WritePlainText(std::string_view text, char* out, const ByteMap& map);

}  // namespace karteo
