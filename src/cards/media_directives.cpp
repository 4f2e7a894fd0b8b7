// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/media_directives.h"

#include <array>

#include "cards/file_reference.h"

namespace karteo {

namespace {

// How the last character of a directive's name decides whether the page comes to the front.
enum class SuffixRule {
  kPlusHolds,         // "+": not at once, removed; anything else: at once
  kNone,              // the name is taken as it is; nothing comes to the front
  kExclamationShows,  // "!": at once; "+": not at once; both removed; none: not at once
};

struct Directive {
  std::string_view keyword;
  std::array<std::string_view, 6> extensions;
  SuffixRule suffix;
};

// The editor's attachment commands offer ".jpeg" pictures and ".mpeg" videos, so those count
// beside the classic three-letter extensions.
constexpr Directive kPicture{
    "#SHOW:", {".bmp", ".BMP", ".jpg", ".JPG", ".jpeg", ".JPEG"}, SuffixRule::kPlusHolds};
constexpr Directive kVideo{
    "#PLAY:", {".avi", ".AVI", ".mpg", ".MPG", ".mpeg", ".MPEG"}, SuffixRule::kPlusHolds};
constexpr Directive kSound{"#WAVE:", {".wav", ".WAV", ".mid", ".MID", "", ""}, SuffixRule::kNone};
constexpr Directive kText{
    "#TEXT:", {".txt", ".TXT", ".rtf", ".RTF", "", ""}, SuffixRule::kExclamationShows};

// The longest name a directive may carry (the longest path the card format allows).
constexpr std::size_t kLongestName = 259;

bool IsNameEnd(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '<' || c == '>'; }

bool IsSuffix(char c) { return c == '+' || c == '!'; }

// The name after a directive: up to a blank, line end, angle bracket or the text's end, and at
// most four characters after each "." (the extension). A "+" or "!" directly after a
// four-letter extension still belongs to the name, so that ".jpeg+" keeps its suffix.
std::string_view NameAt(std::string_view side, std::size_t start) {
  std::size_t end = start;
  int extensionLeft = -1;  // characters still allowed after the last "."; -1 before any "."
  bool suffixInExtension = false;
  while (end < side.size() && !IsNameEnd(side[end]) && end - start < kLongestName) {
    if (extensionLeft == 0) {
      if (!suffixInExtension && IsSuffix(side[end])) ++end;
      break;
    }
    if (side[end] == '.') {
      extensionLeft = 4;
      suffixInExtension = false;
    } else if (extensionLeft > 0) {
      --extensionLeft;
      suffixInExtension = suffixInExtension || IsSuffix(side[end]);
    }
    ++end;
  }
  return side.substr(start, end - start);
}

bool HasAnyExtension(std::string_view side, const Directive& directive) {
  for (std::string_view extension : directive.extensions) {
    if (!extension.empty() && side.find(extension) != std::string_view::npos) return true;
  }
  return false;
}

// Reads one directive: the resolved path, and whether its page comes to the front.
std::string ReadDirective(std::string_view side, const Directive& directive,
                          const MediaLocations& locations, bool& atOnce) {
  atOnce = false;
  const std::size_t at = side.find(directive.keyword);
  if (at == std::string_view::npos) return {};
  std::string_view name = NameAt(side, at + directive.keyword.size());
  if (name.empty() || !HasAnyExtension(side, directive)) return {};
  const char last = name.back();
  switch (directive.suffix) {
    case SuffixRule::kPlusHolds:
      atOnce = last != '+';
      if (last == '+') name.remove_suffix(1);
      break;
    case SuffixRule::kExclamationShows:
      atOnce = last == '!';
      if (IsSuffix(last)) name.remove_suffix(1);
      break;
    case SuffixRule::kNone:
      break;
  }
  if (name.empty()) {
    atOnce = false;
    return {};
  }
  return ResolveAttachment(name, locations);
}

}  // namespace

SideMedia ReadSideMediaDirectives(std::string_view side, const MediaLocations& locations) {
  SideMedia media;
  bool unused = false;
  media.picture = ReadDirective(side, kPicture, locations, media.showPicture);
  media.video = ReadDirective(side, kVideo, locations, media.showVideo);
  media.sound = ReadDirective(side, kSound, locations, unused);
  media.text = ReadDirective(side, kText, locations, media.showText);
  // A page that has nothing to show is never brought to the front.
  media.showPicture = media.showPicture && !media.picture.empty();
  media.showVideo = media.showVideo && !media.video.empty();
  media.showText = media.showText && !media.text.empty();
  return media;
}

CardMedia ReadMediaDirectives(std::string_view question, std::string_view answer,
                              const MediaLocations& locations) {
  return {ReadSideMediaDirectives(question, locations), ReadSideMediaDirectives(answer, locations)};
}

}  // namespace karteo
