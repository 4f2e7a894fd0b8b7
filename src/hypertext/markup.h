// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/cp1252.h"

namespace karteo {

// The lowest and highest card ID a link can name.
constexpr long kFirstLinkTarget = 1;
constexpr long kLastLinkTarget = 999990;

// The text between the first and the second double quote after the first occurrence of the
// attribute name in the tag; nothing when the name or either quote is missing.
std::optional<std::string_view> QuotedAttribute(std::string_view tag, std::string_view name);

// A numeric attribute of a tag, or the fallback when the attribute is missing.
long NumericAttribute(std::string_view tag, std::string_view name, long fallback);

// The number formed by all digits of the text in their order (0 when there is none);
// saturates at 999999.
int AllDigitsNumber(std::string_view text);

// The target card ID of a link tag: the value of href="..." read as a number; 0 when there is
// no value, it is longer than 7 characters, or the number lies outside 1..999990.
long LinkTarget(std::string_view tag);

// The name a picture tag gives its picture for readers: its alt text, else the file name of
// its src (without the folders), else empty. `tag` is as written; attribute names match in
// either case, the values keep theirs.
std::string PictureName(std::string_view tag);

// Turns "&lt;" and "&gt;" back into "<" and ">"; every other ampersand stays.
std::string ReplaceAngleSubstitutes(std::string_view text);
// Appends the text to out with the substitutes replaced.
void AppendWithAngles(std::string& out, std::string_view text);

// What a lower-cased tag text (without its "<", with its ">") asks the renderer to do.
enum class TagKind {
  kLineBreak,
  kBoldOn,
  kBoldOff,
  kItalicOn,
  kItalicOff,
  kUnderlineOn,
  kUnderlineOff,
  kSound,
  kPicture,
  kVideo,
  kLink,
  kFontSize,
  kFontEnd,
  kUnknown,
};

// Classifies a lower-cased tag. An embed naming ".avi", ".mpg" or ".mpeg" is a video, any other
// embed a sound.
TagKind ClassifyTag(std::string_view lowerTag);

}  // namespace karteo
