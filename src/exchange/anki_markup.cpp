// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/anki_markup.h"

#include <cstdlib>

#include "cards/markup_references.h"
#include "cards/plain_text.h"
#include "exchange/text_encoding.h"
#include "platform/cp1252.h"

namespace karteo {
namespace {

// Turns a note field's HTML into one card side and resolves cloze deletions. AnkiFieldToMarkup
// walks the field once and hands text, decoded entities and tags to a SideWriter, which converts
// to Windows-1252, holds back line breaks and remembers the first character that does not fit.
// WriteTag translates a tag into writer calls; pictures and sounds both get their names from the
// caller's namer. Result comes last, because the choice between plain text and hypertext needs the
// whole side. The cloze functions work on the raw field text and use no writer, so they belong
// before the conversion.
constexpr std::string_view kSoundStart = "[sound:";
// An entity longer than this ("&thetasym;" is the longest named one) is no entity.
constexpr std::size_t kLongestEntity = 10;

// The character an entity (the text between "&" and ";") stands for, or nothing.
std::optional<char32_t> EntityCharacter(std::string_view name) {
  // strtoul stops at the first character that is no digit, so the end pointer must sit on the
  // terminator: "#x20AC" gives U+20AC, while "#x" and "#x20G" give nothing. Values above 0x10FFFF
  // lie outside Unicode.
  if (name.starts_with("#x") || name.starts_with("#X")) {
    char* end = nullptr;
    const std::string digits(name.substr(2));
    const unsigned long value = std::strtoul(digits.c_str(), &end, 16);
    if (digits.empty() || *end != '\0' || value > 0x10FFFF) return std::nullopt;
    return static_cast<char32_t>(value);
  }
  if (name.starts_with('#')) {
    char* end = nullptr;
    const std::string digits(name.substr(1));
    const unsigned long value = std::strtoul(digits.c_str(), &end, 10);
    if (digits.empty() || *end != '\0' || value > 0x10FFFF) return std::nullopt;
    return static_cast<char32_t>(value);
  }
  // Names are compared with their case, since "auml" and "Auml" differ. "nbsp" becomes an ordinary
  // space, and for a name not listed here the callers leave the text as written.
  static constexpr struct {
    std::string_view name;
    char32_t character;
  } kNamed[] = {{"nbsp", ' '},      {"amp", '&'},      {"quot", '"'},     {"apos", '\''},
                {"lt", '<'},        {"gt", '>'},       {"auml", 0xE4},    {"ouml", 0xF6},
                {"uuml", 0xFC},     {"Auml", 0xC4},    {"Ouml", 0xD6},    {"Uuml", 0xDC},
                {"szlig", 0xDF},    {"euro", 0x20AC},  {"eacute", 0xE9},  {"egrave", 0xE8},
                {"agrave", 0xE0},   {"ccedil", 0xE7},  {"ndash", 0x2013}, {"mdash", 0x2014},
                {"hellip", 0x2026}, {"laquo", 0xAB},   {"raquo", 0xBB},   {"bdquo", 0x201E},
                {"ldquo", 0x201C},  {"rdquo", 0x201D}, {"lsquo", 0x2018}, {"rsquo", 0x2019},
                {"copy", 0xA9},     {"deg", 0xB0},     {"middot", 0xB7},  {"shy", 0xAD}};
  for (const auto& entity : kNamed) {
    if (entity.name == name) return entity.character;
  }
  return std::nullopt;
}

// Resolves the entities of an attribute value (UTF-8 stays UTF-8).
std::string DecodeAttribute(std::string_view value) {
  std::string decoded;
  for (std::size_t i = 0; i < value.size(); ++i) {
    // A lone "&", or one whose ";" is more than kLongestEntity bytes away, is copied like any
    // other character.
    const std::size_t semicolon = value[i] == '&' ? value.find(';', i) : std::string_view::npos;
    if (semicolon != std::string_view::npos && semicolon - i <= kLongestEntity) {
      if (const std::optional<char32_t> c =
              EntityCharacter(value.substr(i + 1, semicolon - i - 1))) {
        decoded += CodePointToUtf8(*c);
        i = semicolon;
        continue;
      }
    }
    decoded += value[i];
  }
  return decoded;
}

// The value of an attribute in a tag's text (quoted with " or ', or bare).
std::string AttributeValue(std::string_view tag, std::string_view attribute) {
  // The search runs on a lower-case copy so that "SRC" is found too; the value is cut from the
  // original tag, because file names must keep their case.
  const std::string lower = LowerAscii(tag);
  for (std::size_t at = lower.find(attribute); at != std::string::npos;
       at = lower.find(attribute, at + 1)) {
    // The name must follow white space or start the tag: looking for "src" passes over the end of
    // "data-src" and searches on.
    if (at > 0 && lower[at - 1] != ' ' && lower[at - 1] != '\t' && lower[at - 1] != '\n') continue;
    std::size_t i = at + attribute.size();
    while (i < tag.size() && tag[i] == ' ') ++i;
    if (i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && tag[i] == ' ') ++i;
    if (i >= tag.size()) return {};
    if (tag[i] == '"' || tag[i] == '\'') {
      // Without a closing quote the value runs to the end of the tag.
      const std::size_t close = tag.find(tag[i], i + 1);
      return DecodeAttribute(tag.substr(
          i + 1, close == std::string_view::npos ? std::string_view::npos : close - i - 1));
    }
    const std::size_t end = tag.find_first_of(" \t\n/>", i);
    return DecodeAttribute(
        tag.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i));
  }
  return {};
}

// Builds one side: line breaks that <div> and <p> ask for wait until something follows.
class SideWriter {
 public:
  void Text(std::string_view utf8) {
    // Once a character did not fit, further text is dropped, so unstorable_ keeps the first such
    // character. Empty text returns before Flush, or it would release a waiting break with nothing
    // behind it.
    if (unstorable_ || utf8.empty()) return;
    Flush();
    unstorable_ = AppendUtf8AsCp1252(utf8, out_);
  }
  void Character(char32_t c) {
    // A literal angle bracket goes out as its substitute, so that it cannot be taken for a tag in
    // hypertext; Result turns it back on a side without markup.
    if (c == '<') {
      Markup("&lt;");
    } else if (c == '>') {
      Markup("&gt;");
    } else {
      Text(CodePointToUtf8(c));
    }
  }
  void Markup(std::string_view markup) {
    Flush();
    out_ += markup;
  }
  // A closing tag of an emphasis: a break waiting for text stays behind it.
  void Closing(std::string_view markup) { out_ += markup; }
  void Break() {
    // An explicit break comes on top of a waiting one: "a</div><br>b" becomes "a<br><br>b".
    Flush();
    out_ += "<br>";
  }
  void BlockEdge() {
    // Several edges in a row ask for one break only, and an edge at the start of the side for
    // none. "<div>a</div><div>b</div>" becomes "a<br>b"; the break left waiting by the last
    // "</div>" is never written.
    if (!out_.empty() && !out_.ends_with("<br>")) breakPending_ = true;
  }

  CardMarkup Result() {
    CardMarkup markup;
    markup.unstorable = unstorable_;
    while (!out_.empty() && out_.back() == ' ') out_.pop_back();
    // Trailing spaces are gone by now, so npos can only mean an empty side.
    std::size_t first = out_.find_first_not_of(' ');
    markup.side = out_.substr(first == std::string::npos ? out_.size() : first);
    if (!HasMarkup(markup.side)) {
      // Plain text shows "<" and ">" as they are; the substitutes are hypertext's.
      std::string plain;
      for (std::size_t i = 0; i < markup.side.size(); ++i) {
        if (markup.side.compare(i, 4, "&lt;") == 0) {
          plain += '<';
          i += 3;
        } else if (markup.side.compare(i, 4, "&gt;") == 0) {
          plain += '>';
          i += 3;
        } else {
          plain += markup.side[i];
        }
      }
      // The plain form must not itself read as markup; if HasMarkup finds some in it, the side
      // keeps its substitutes. "a &lt; b" passes and becomes "a < b".
      if (!HasMarkup(plain)) markup.side = std::move(plain);
    }
    return markup;
  }

 private:
  void Flush() {
    if (!breakPending_) return;
    out_ += "<br>";
    breakPending_ = false;
  }

  std::string out_;
  bool breakPending_ = false;
  std::optional<char32_t> unstorable_;
};

// The lower-case name of a tag's text ("div" of "div class=x", "/b" of "/b").
std::string TagName(std::string_view tag) {
  std::size_t i = 0;
  std::string name;
  // The slash stays part of the name, so that opening and closing tags can be told apart by
  // comparing strings.
  if (i < tag.size() && tag[i] == '/') name += tag[i++];
  while (i < tag.size() && ((tag[i] >= 'a' && tag[i] <= 'z') || (tag[i] >= 'A' && tag[i] <= 'Z') ||
                            (tag[i] >= '0' && tag[i] <= '9'))) {
    name += static_cast<char>(tag[i] >= 'A' && tag[i] <= 'Z' ? tag[i] + 32 : tag[i]);
    ++i;
  }
  return name;
}

void WriteTag(SideWriter& writer, std::string_view tag, const AnkiMediaNamer& namer) {
  const std::string name = TagName(tag);
  static constexpr struct {
    std::string_view html;
    std::string_view markup;
  } kEmphasis[] = {{"b", "b"}, {"strong", "b"}, {"i", "i"}, {"em", "i"}, {"u", "u"}};
  for (const auto& emphasis : kEmphasis) {
    if (name == emphasis.html) writer.Markup("<" + std::string(emphasis.markup) + ">");
    if (name.size() > 1 && name.substr(1) == emphasis.html) {
      writer.Closing("</" + std::string(emphasis.markup) + ">");
    }
  }
  if (name == "br") {
    writer.Break();
  } else if (name == "div" || name == "p" || name == "/div" || name == "/p" || name == "li" ||
             name == "/li" || name == "tr" || name == "/tr") {
    writer.BlockEdge();
  } else if (name == "img") {
    const std::string source = AttributeValue(tag, "src");
    // An img without a source never reaches the namer, which therefore does not see an empty name
    // as a missing medium.
    const std::string reference =
        source.empty() ? std::string() : namer(source, AnkiMedia::kPicture);
    if (!reference.empty()) writer.Markup(PictureReference(reference));
  }
}

}  // namespace

CardMarkup AnkiFieldToMarkup(std::string_view html, const AnkiMediaNamer& namer) {
  SideWriter writer;
  std::size_t run = 0;  // start of the text not yet written
  // Writes what has gathered since `run`. Each branch that consumes something special calls it
  // first, to keep the order, and then moves `run` behind what it consumed.
  const auto flushRun = [&](std::size_t to) { writer.Text(html.substr(run, to - run)); };
  for (std::size_t i = 0; i < html.size();) {
    const char c = html[i];
    if (c == '<') {
      flushRun(i);
      if (html.compare(i, 4, "<!--") == 0) {
        // A comment is skipped whole, including any tags in it; an unclosed one swallows the rest
        // of the field.
        const std::size_t end = html.find("-->", i + 4);
        i = end == std::string_view::npos ? html.size() : end + 3;
      } else {
        // The tag ends at the first ">" outside quotes.
        std::size_t end = i + 1;
        // Holds the quote character that is open, or 0. In <img alt="a>b" src=x> the first ">"
        // lies inside quotes and does not end the tag.
        char quote = 0;
        for (; end < html.size(); ++end) {
          if (quote != 0) {
            if (html[end] == quote) quote = 0;
          } else if (html[end] == '"' || html[end] == '\'') {
            quote = html[end];
          } else if (html[end] == '>') {
            break;
          }
        }
        WriteTag(writer, html.substr(i + 1, end - i - 1), namer);
        i = end < html.size() ? end + 1 : html.size();
      }
      run = i;
    } else if (c == '&') {
      const std::size_t semicolon = html.find(';', i);
      std::optional<char32_t> character;
      if (semicolon != std::string_view::npos && semicolon - i <= kLongestEntity) {
        character = EntityCharacter(html.substr(i + 1, semicolon - i - 1));
      }
      // Not an entity: `run` stays where it is, so the "&" goes out with the surrounding text.
      if (!character) {
        ++i;
        continue;
      }
      flushRun(i);
      writer.Character(*character);
      i = semicolon + 1;
      run = i;
    } else if (c == '>') {
      flushRun(i);
      writer.Character('>');
      run = ++i;
    } else if (c == '\n' || c == '\r' || c == '\t') {
      flushRun(i);
      writer.Text(" ");
      run = ++i;
    } else if (c == '[' && html.compare(i, kSoundStart.size(), kSoundStart) == 0 &&
               html.find(']', i) != std::string_view::npos) {
      flushRun(i);
      const std::size_t close = html.find(']', i);
      // The name sits in HTML text and may hold entities: "[sound:a&amp;b.mp3]" asks the namer for
      // "a&b.mp3". Without a closing "]" this branch is not entered and the bracket stays text.
      const std::string name =
          DecodeAttribute(html.substr(i + kSoundStart.size(), close - i - kSoundStart.size()));
      const std::string reference = namer(name, AnkiMedia::kSound);
      if (!reference.empty()) writer.Markup(MediaReference(reference));
      i = close + 1;
      run = i;
    } else {
      ++i;
    }
  }
  flushRun(html.size());
  return writer.Result();
}

bool HasCloze(std::string_view text) {
  for (std::size_t at = text.find("{{c"); at != std::string_view::npos;
       at = text.find("{{c", at + 1)) {
    std::size_t i = at + 3;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    // At least one digit and then "::" are required, so "{{c::x}}" and "{{cat}}" do not count.
    if (i > at + 3 && text.compare(i, 2, "::") == 0) return true;
  }
  return false;
}

std::string ResolveCloze(std::string_view text, int shown) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t at = text.find("{{c", i);
    if (at == std::string_view::npos) break;
    std::size_t digits = at + 3;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
    const std::size_t close = text.find("}}", digits);
    // No deletion after all: only the "{{c" is copied and the search goes on right behind it, so
    // that a real deletion further on is still found.
    if (digits == at + 3 || text.compare(digits, 2, "::") != 0 || close == std::string_view::npos) {
      out.append(text.substr(i, at + 3 - i));
      i = at + 3;
      continue;
    }
    out.append(text.substr(i, at - i));
    const int number = std::atoi(std::string(text.substr(at + 3, digits - at - 3)).c_str());
    const std::string_view body = text.substr(digits + 2, close - digits - 2);
    const std::size_t hint = body.find("::");
    // With `shown` 1, "{{c1::Bonn::city}} on {{c2::Rhine}}" becomes "[city] on Rhine"; with 0 it
    // becomes "Bonn on Rhine", as deletions are numbered from 1.
    if (number == shown) {
      out += "[";
      out += hint == std::string_view::npos ? std::string_view("...") : body.substr(hint + 2);
      out += "]";
    } else {
      // Without a hint the position is npos, and substr then yields the whole body.
      out.append(body.substr(0, hint));
    }
    i = close + 2;
  }
  out.append(text.substr(i));
  return out;
}

}  // namespace karteo
