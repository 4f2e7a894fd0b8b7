// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/plain_text.h"

#include <array>

namespace karteo {

namespace {

// The markers that begin with "<"; the two link attributes are searched apart.
constexpr std::array<std::string_view, 26> kTagMarkers = {
    "<br>",    "<font", "</font>", "<img src=", "<EMBED",   "<embed",       "<b>",
    "</b>",    "<i>",   "</i>",    "<u>",       "</u>",     "<navigation>", "<topic=",
    "<TOPIC=", "<BR>",  "<FONT",   "</FONT>",   "<IMG SRC", "<NAVIGATION>", "<B>",
    "</B>",    "<I>",   "</I>",    "<U>",       "</U>",
};
constexpr std::array<std::string_view, 2> kLinkMarkers = {"href=\"", "HREF=\""};

}  // namespace

bool HasMarkup(std::string_view text) {
  for (std::size_t open = text.find('<'); open != std::string_view::npos;
       open = text.find('<', open + 1)) {
    const std::string_view rest = text.substr(open);
    for (const std::string_view marker : kTagMarkers) {
      if (rest.starts_with(marker)) return true;
    }
  }
  // Both link attributes end in '="': one scan for '=' finds either.
  constexpr std::size_t kAttributeLength = kLinkMarkers[0].size() - 2;
  for (std::size_t equals = text.find('='); equals != std::string_view::npos;
       equals = text.find('=', equals + 1)) {
    if (equals < kAttributeLength || equals + 1 >= text.size() || text[equals + 1] != '"') continue;
    const std::string_view candidate = text.substr(equals - kAttributeLength, kAttributeLength + 2);
    for (const std::string_view marker : kLinkMarkers) {
      if (candidate == marker) return true;
    }
  }
  return false;
}

namespace {

// The one pass of the plain text: writes what stays of `text` through `map` to `out` (which
// may be text's own bytes, as the result is never longer) and returns its length.
std::size_t WritePlainText(std::string_view text, char* out, const ByteMap* map) {
  const bool markup = HasMarkup(text);
  std::size_t length = 0;
  bool insideTag = false;
  for (const char c : text) {
    if (markup) {
      if (insideTag) {
        if (c == '>') insideTag = false;
        continue;
      }
      if (c == '<') {
        insideTag = true;
        continue;
      }
      if (c == '>') continue;  // dropped even without its opening bracket
    }
    const char plain = (c == '\r' || c == '\n') ? ' ' : c;
    out[length++] = map ? static_cast<char>((*map)[static_cast<unsigned char>(plain)]) : plain;
  }
  return length;
}

}  // namespace

void StripMarkup(std::string& text) { text.resize(WritePlainText(text, text.data(), nullptr)); }

std::size_t WritePlainText(std::string_view text, char* out, const ByteMap& map) {
  return WritePlainText(text, out, &map);
}

std::string PlainTextOf(std::string_view text) {
  std::string plain(text);
  StripMarkup(plain);
  return plain;
}

}  // namespace karteo
