// SPDX-License-Identifier: GPL-3.0-or-later
#include "hypertext/markup.h"

#include "storage/numeric_field.h"

namespace karteo {

// Reads tags by searching for substrings instead of parsing them: the kind follows from what a tag
// contains, and an attribute is the first occurrence of its name with the next quoted text after
// it. The searches compare exact characters, so tags have to arrive lower-cased; PictureName takes
// the tag as written and lowers a copy itself. The view QuotedAttribute returns points into the
// caller's tag, which has to outlive it.
std::optional<std::string_view> QuotedAttribute(std::string_view tag, std::string_view name) {
  const std::size_t at = tag.find(name);
  if (at == std::string_view::npos) return std::nullopt;
  const std::size_t open = tag.find('"', at + name.size());
  if (open == std::string_view::npos) return std::nullopt;
  const std::size_t close = tag.find('"', open + 1);
  if (close == std::string_view::npos) return std::nullopt;
  return tag.substr(open + 1, close - open - 1);
}

long NumericAttribute(std::string_view tag, std::string_view name, long fallback) {
  const auto value = QuotedAttribute(tag, name);
  return value ? NumericValue(*value) : fallback;
}

int AllDigitsNumber(std::string_view text) {
  constexpr int kCeiling = 999999;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') continue;
    value = value * 10 + (c - '0');
    // Capping after each digit keeps the next step within int: at most 999999 * 10 + 9 = 9999999.
    if (value > kCeiling) value = kCeiling;
  }
  return value;
}

long LinkTarget(std::string_view tag) {
  constexpr std::string_view kHref = "href=\"";
  const std::size_t at = tag.find(kHref);
  if (at == std::string_view::npos) return 0;
  const std::size_t start = at + kHref.size();
  std::size_t end = tag.find('"', start);
  // Without a closing quote the value runs to the end of the tag, and everything up to there
  // counts towards the length limit.
  if (end == std::string_view::npos) end = tag.size();
  constexpr std::size_t kLongestTarget = 7;
  if (end - start > kLongestTarget) return 0;
  const long id = NumericValue(tag.substr(start, end - start));
  return id < kFirstLinkTarget || id > kLastLinkTarget ? 0 : id;
}

std::string PictureName(std::string_view tag) {
  const std::string lower = LowerAscii(tag);
  const auto valueAt = [&](std::string_view name) -> std::optional<std::string_view> {
    const auto value = QuotedAttribute(lower, name);
    if (!value) return std::nullopt;
    // The value is located in the lowered copy and cut from the original at the same offset, which
    // requires that lowering leaves the length unchanged.
    return tag.substr(static_cast<std::size_t>(value->data() - lower.data()), value->size());
  };
  if (const auto alt = valueAt("alt=")) {
    // An empty alt text falls through to the file name.
    if (!alt->empty()) return ReplaceAngleSubstitutes(*alt);
  }
  const auto src = valueAt("src");
  if (!src) return {};
  const std::size_t folder = src->find_last_of("\\/");
  return std::string(folder == std::string_view::npos ? *src : src->substr(folder + 1));
}

std::string ReplaceAngleSubstitutes(std::string_view text) {
  std::string out;
  AppendWithAngles(out, text);
  return out;
}

void AppendWithAngles(std::string& out, std::string_view text) {
  if (text.find('&') == std::string_view::npos) {
    out.append(text);
    return;
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A substitute cut off at the end of the text compares unequal and is copied as it stands.
    // Skipping 3 here plus the loop's own step passes all four characters.
    if (text[i] == '&' && text.compare(i, 4, "&lt;") == 0) {
      out += '<';
      i += 3;
    } else if (text[i] == '&' && text.compare(i, 4, "&gt;") == 0) {
      out += '>';
      i += 3;
    } else {
      out += text[i];
    }
  }
}

namespace {

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

}  // namespace

TagKind ClassifyTag(std::string_view tag) {
  // These comparisons include the closing bracket, so a tag with anything added does not match and
  // goes on to the substring tests.
  if (tag == "br>") return TagKind::kLineBreak;
  if (tag == "b>") return TagKind::kBoldOn;
  if (tag == "/b>") return TagKind::kBoldOff;
  if (tag == "i>") return TagKind::kItalicOn;
  if (tag == "/i>") return TagKind::kItalicOff;
  if (tag == "u>") return TagKind::kUnderlineOn;
  if (tag == "/u>") return TagKind::kUnderlineOff;
  const bool embed = Contains(tag, "embed");
  // MPEG files are offered by the editor's video commands, so ".mpeg" counts as a video too.
  const bool videoFile = Contains(tag, ".avi") || Contains(tag, ".mpg") || Contains(tag, ".mpeg");
  // The order of the tests decides: an embed without a video extension is a sound whatever else it
  // contains, while one naming ".avi" passes on and becomes a video unless "img src" occurs in it
  // as well.
  if (embed && !videoFile) return TagKind::kSound;
  if (Contains(tag, "img src")) return TagKind::kPicture;
  if (embed) return TagKind::kVideo;
  if (Contains(tag, "href=\"")) return TagKind::kLink;
  if (Contains(tag, "font") && Contains(tag, "size")) return TagKind::kFontSize;
  if (Contains(tag, "/font>")) return TagKind::kFontEnd;
  return TagKind::kUnknown;
}

}  // namespace karteo
