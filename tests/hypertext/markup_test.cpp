// SPDX-License-Identifier: GPL-3.0-or-later
#include "hypertext/markup.h"

#include <gtest/gtest.h>

namespace karteo {
namespace {

// Pins down how single tags are read: link targets, attribute values, font sizes and the kind of a
// tag, and how the substitutes for angle brackets are replaced. A tag is passed as the text after
// its opening bracket, and the tests share no state.
TEST(MarkupTest, LinkTargetsReadUpToSevenCharactersWithinTheCardIdRange) {
  struct Case {
    std::string tag;
    long target;
  };
  // 999990 is the highest number accepted as a target; what is out of range, too long or not a
  // number comes back as 0.
  const Case cases[] = {
      {"a href=\"12\">", 12},
      {"a href=\"000012\">", 12},
      {"a href=\"0000012\">", 12},
      {"a href=\"00000012\">", 0},  // eight characters
      {"a href=\"999990\">", 999990},
      {"a href=\"999991\">", 0},
      {"a href=\"0\">", 0},
      {"a href=\"-5\">", 0},
      {"a href=\"\">", 0},
      {"a href=\"abc\">", 0},
      {"a href=\"12", 12},  // no closing quote: the rest of the tag
      {"a name=\"12\">", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(LinkTarget(c.tag), c.target) << c.tag;
}

TEST(MarkupTest, AttributesAreTheFirstQuotedValueAfterTheirName) {
  const std::string tag = "img src=\"bilder\\haus.jpg\" border=\"0\" width=\"120\">";
  EXPECT_EQ(QuotedAttribute(tag, "src"), "bilder\\haus.jpg");
  // The fallback of 1 differs from the written 0, so a value that was read can be told from a
  // missing one.
  EXPECT_EQ(NumericAttribute(tag, "border", 1), 0);
  EXPECT_EQ(NumericAttribute(tag, "width", 0), 120);
  EXPECT_EQ(NumericAttribute(tag, "height", 0), 0);
  // A value without quotes takes the next quoted value of the tag.
  EXPECT_EQ(NumericAttribute("img width=5 height=\"7\">", "width", 0), 7);
  // Without its closing quote the attribute has no value, unlike a link target, which then takes
  // the rest of the tag.
  EXPECT_EQ(QuotedAttribute("img src=\"offen>", "src"), std::nullopt);
}

TEST(MarkupTest, FontSizesAreAllDigitsOfTheTag) {
  EXPECT_EQ(AllDigitsNumber("font size=\"14\">"), 14);
  // The 2 of the face name is joined to the 1, whichever attribute the digits stand in.
  EXPECT_EQ(AllDigitsNumber("font size=\"1\" face=\"a2\">"), 12);
  EXPECT_EQ(AllDigitsNumber("font size>"), 0);
  EXPECT_EQ(AllDigitsNumber("font size=\"99999999999\">"), 999999);
}

TEST(MarkupTest, TagsAreClassifiedAsTheRendererReadsThem) {
  struct Case {
    std::string tag;
    TagKind kind;
  };
  // Sound and video share the embed tag and differ by the file name's extension; "br />" and
  // "imgsrc" show that near misses stay unknown.
  const Case cases[] = {
      {"br>", TagKind::kLineBreak},
      {"br />", TagKind::kUnknown},
      {"b>", TagKind::kBoldOn},
      {"/b>", TagKind::kBoldOff},
      {"u>", TagKind::kUnderlineOn},
      {"/i>", TagKind::kItalicOff},
      {"embed src=\"ton.wav\" width=\"353\" height=\"289\">", TagKind::kSound},
      {"embed src=\"ton.mid\">", TagKind::kSound},
      {"embed src=\"film.avi\" width=\"353\" height=\"289\">", TagKind::kVideo},
      {"embed src=\"film.mpg\">", TagKind::kVideo},
      {"embed src=\"film.mpeg\">", TagKind::kVideo},
      {"img src=\"a.bmp\" border=\"0\">", TagKind::kPicture},
      {"imgsrc=\"a.bmp\">", TagKind::kUnknown},
      {"a href=\"000001\">", TagKind::kLink},
      {"font size=\"14\">", TagKind::kFontSize},
      {"/font>", TagKind::kFontEnd},
      {"navigation>", TagKind::kUnknown},
      {"#show:bild.jpg+ (pluszeichen löschen = grafik zuerst anzeigen)>", TagKind::kUnknown},
  };
  for (const Case& c : cases) EXPECT_EQ(ClassifyTag(c.tag), c.kind) << c.tag;
}

TEST(MarkupTest, OnlyTheTwoAngleSubstitutesAreReplaced) {
  EXPECT_EQ(ReplaceAngleSubstitutes("&lt;b&gt;"), "<b>");
  EXPECT_EQ(ReplaceAngleSubstitutes("a &amp; b &lt"), "a &amp; b &lt");
  EXPECT_EQ(ReplaceAngleSubstitutes("&LT;"), "&LT;");
}

}  // namespace
}  // namespace karteo
