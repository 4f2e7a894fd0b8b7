#pragma once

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

}  // namespace karteo
