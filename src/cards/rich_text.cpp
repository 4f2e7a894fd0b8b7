// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/rich_text.h"

#include <cctype>
#include <set>
#include <vector>

#include "platform/cp1252.h"

namespace karteo {

namespace {

// Destinations whose content is no text of the document.
const std::set<std::string_view>& SkippedDestinations() {
  // Built on the first call and shared by later ones. The entries are views of string literals, so
  // they stay valid for the whole run; they carry no backslash and are compared with the case as
  // written.
  static const std::set<std::string_view> skipped = {
      "fonttbl",   "colortbl",          "stylesheet", "info",      "pict",     "header",
      "footer",    "headerl",           "headerr",    "footerl",   "footerr",  "object",
      "listtable", "listoverridetable", "rsidtbl",    "generator", "xmlnstbl", "themedata",
      "datastore", "latentstyles",      "filetbl",    "revtbl",    "fldinst",  "bkmkstart",
      "bkmkend",   "nonshppict",        "field",      "private",
  };
  return skipped;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The Windows-1252 byte of a Unicode code point, "?" when it has none.
std::string Cp1252Of(long codePoint) {
  // For example -4051 becomes 61485 (0xF02D).
  if (codePoint < 0) codePoint += 65536;  // RTF writes code points above 32767 as negative
  std::string utf8;
  const auto value = static_cast<unsigned long>(codePoint);
  if (value < 0x80) {
    utf8 += static_cast<char>(value);
  } else if (value < 0x800) {
    utf8 += static_cast<char>(0xC0 | (value >> 6));
    utf8 += static_cast<char>(0x80 | (value & 0x3F));
  } else {
    // Three bytes hold 16 bits: 8364 (0x20AC, the euro sign) becomes E2 82 AC.
    utf8 += static_cast<char>(0xE0 | (value >> 12));
    utf8 += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
    utf8 += static_cast<char>(0x80 | (value & 0x3F));
  }
  return Utf8ToCp1252(utf8);
}

struct GroupState {
  bool skip = false;
  int unicodeSkip = 1;  // \ucN: characters that follow a \u as its fallback
};

}  // namespace

std::string RtfToPlainText(std::string_view rtf) {
  if (rtf.substr(0, 5) != "{\\rtf") return std::string(rtf);
  std::string text;
  // The bottom entry is never popped, so groups.back() stays valid even when the text has more
  // closing than opening braces.
  std::vector<GroupState> groups{GroupState{}};
  int pendingFallback = 0;  // fallback characters of a \u still to drop
  std::size_t at = 0;
  // Characters that stand in for a \u are dropped; everything else reaches the text.
  const auto emit = [&](std::string_view piece) {
    // Tested before the fallback count, so pieces inside a skipped group use up none of it.
    if (groups.back().skip) return;
    if (pendingFallback > 0) {
      --pendingFallback;
      return;
    }
    text += piece;
  };
  while (at < rtf.size()) {
    const char c = rtf[at];
    if (c == '{') {
      // The inner group starts as a copy of the outer one: what is nested in a skipped destination
      // is skipped too, and changes made inside end at the closing brace.
      groups.push_back(groups.back());
      ++at;
      continue;
    }
    if (c == '}') {
      if (groups.size() > 1) groups.pop_back();
      pendingFallback = 0;
      ++at;
      continue;
    }
    // Raw line ends only lay out the RTF source; the breaks of the document come from control
    // words such as \par.
    if (c == '\r' || c == '\n') {
      ++at;
      continue;
    }
    if (c != '\\') {
      emit(std::string_view(&rtf[at], 1));
      ++at;
      continue;
    }
    // A control symbol or a control word.
    ++at;
    if (at >= rtf.size()) break;
    const char symbol = rtf[at];
    if (!std::isalpha(static_cast<unsigned char>(symbol))) {
      ++at;
      switch (symbol) {
        case '\\':
        case '{':
        case '}':
          // The position has already moved past the symbol, hence the step back by one.
          emit(std::string_view(&rtf[at - 1], 1));
          break;
        case '~':
          emit(" ");
          break;
        case '_':
          emit("-");
          break;
        case '\'': {
          // Two hex digits make one byte: "e9" gives 14 * 16 + 9 = 233. If either is missing, only
          // the \' is consumed and what follows is read as ordinary text.
          if (at + 1 < rtf.size() && HexValue(rtf[at]) >= 0 && HexValue(rtf[at + 1]) >= 0) {
            const char byte = static_cast<char>(HexValue(rtf[at]) * 16 + HexValue(rtf[at + 1]));
            at += 2;
            emit(std::string_view(&byte, 1));
          }
          break;
        }
        case '*':
          // \* marks a destination that a reader may ignore, so the group is left out whatever
          // word follows.
          groups.back().skip = true;
          break;
        case '\r':
        case '\n':
          emit("\n");  // a backslash before a line end is a paragraph mark
          break;
        default:
          break;  // \- (optional hyphen) and the rest show nothing
      }
      continue;
    }
    const std::size_t wordStart = at;
    while (at < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[at]))) ++at;
    const std::string_view word = rtf.substr(wordStart, at - wordStart);
    bool hasParameter = false;
    long parameter = 0;
    bool negative = false;
    if (at < rtf.size() && rtf[at] == '-') {
      negative = true;
      ++at;
    }
    while (at < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[at]))) {
      hasParameter = true;
      parameter = parameter * 10 + (rtf[at] - '0');
      // Capping after each digit keeps a long run of digits from overflowing: the next step
      // reaches at most 10,000,009.
      if (parameter > 1'000'000) parameter = 1'000'000;
      ++at;
    }
    if (negative) parameter = -parameter;
    // Just one blank is taken, so a second one is text.
    if (at < rtf.size() && rtf[at] == ' ') ++at;  // the delimiter belongs to the word

    if (SkippedDestinations().count(word) != 0) {
      groups.back().skip = true;
    } else if (word == "par" || word == "line" || word == "sect" || word == "page") {
      emit("\n");
    } else if (word == "tab") {
      emit("\t");
    } else if (word == "emdash") {
      // These named characters are written directly as their Windows-1252 bytes, without a detour
      // through Cp1252Of.
      emit("\x97");
    } else if (word == "endash") {
      emit("\x96");
    } else if (word == "bullet") {
      emit("\x95");
    } else if (word == "lquote") {
      emit("\x91");
    } else if (word == "rquote") {
      emit("\x92");
    } else if (word == "ldblquote") {
      emit("\x93");
    } else if (word == "rdblquote") {
      emit("\x94");
    } else if (word == "uc" && hasParameter) {
      groups.back().unicodeSkip = static_cast<int>(std::max(0L, parameter));
    } else if (word == "u" && hasParameter) {
      emit(Cp1252Of(parameter));
      pendingFallback = groups.back().unicodeSkip;
    }
  }
  return text;
}

}  // namespace karteo
