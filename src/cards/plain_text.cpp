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
  for (const std::string_view marker : kLinkMarkers) {
    if (text.find(marker) != std::string_view::npos) return true;
  }
  return false;
}

void StripMarkup(std::string& text) {
  const bool markup = HasMarkup(text);
  std::size_t out = 0;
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
    text[out++] = (c == '\r' || c == '\n') ? ' ' : c;
  }
  text.resize(out);
}

std::string PlainTextOf(std::string_view text) {
  std::string plain(text);
  StripMarkup(plain);
  return plain;
}

}  // namespace karteo
