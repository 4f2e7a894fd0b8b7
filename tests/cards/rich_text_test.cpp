// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/rich_text.h"

#include <gtest/gtest.h>

namespace karteo {
namespace {

// Runs small RTF documents through RtfToPlainText and compares the text that comes out, in
// Windows-1252 bytes with line feeds for paragraph and line breaks. Input that is not RTF comes
// back unchanged, and surplus closing braces or a cut-off end still give the readable text.
TEST(RtfToPlainText, KeepsTheTextAndDropsTheFormatting) {
  struct Case {
    const char* name;
    std::string rtf;
    std::string text;
  };
  const Case cases[] = {
      {"not rtf", "plain text", "plain text"},
      {"paragraphs", "{\\rtf1\\ansi Erste Zeile\\par Zweite\\line Dritte}",
       "Erste Zeile\nZweite\nDritte"},
      {"font table skipped", "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255;}\\f0 Text}",
       "Text"},
      {"ignorable destination", "{\\rtf1{\\*\\generator Writer;}Hallo}", "Hallo"},
      {"hex bytes", "{\\rtf1 Gr\\'fc\\'dfe}",
       "Gr\xfc\xdf"
       "e"},
      {"escaped symbols", "{\\rtf1 a\\{b\\}c\\\\d}", "a{b}c\\d"},
      {"unicode with fallback", "{\\rtf1\\uc1 \\u228?rger}", "\xe4rger"},
      {"unicode without cp1252", "{\\rtf1\\uc1 \\u8364?\\u20013?}", "\x80?"},
      {"bold and italic vanish", "{\\rtf1 {\\b fett} und {\\i kursiv}}", "fett und kursiv"},
      {"line ends in the source", "{\\rtf1 eins\r\nzwei}", "einszwei"},
      {"tab", "{\\rtf1 a\\tab b}", "a\tb"},
      {"unbalanced end", "{\\rtf1 a}}}b", "ab"},
      {"truncated", "{\\rtf1 a\\", "a"},
  };
  for (const Case& c : cases) EXPECT_EQ(RtfToPlainText(c.rtf), c.text) << c.name;
}

}  // namespace
}  // namespace karteo
