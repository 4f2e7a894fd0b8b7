// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/plain_text.h"

#include <gtest/gtest.h>

namespace karteo {
namespace {

// Pins down which strings count as markup and which text is left once the tags are removed.
// HasMarkup looks for exact spellings, and only a text with at least one of them loses its angle
// brackets. StripMarkup edits in place, PlainTextOf returns a new string and WritePlainText fills
// a caller's buffer through a byte map; the tables hold all three to the same result.
TEST(HasMarkupTest, EachMarkerMakesATextHypertext) {
  const char* markers[] = {
      "<br>",    "<font", "</font>", "<img src=", "<EMBED",   "<embed",       "<b>",
      "</b>",    "<i>",   "</i>",    "<u>",       "</u>",     "<navigation>", "<topic=",
      "<TOPIC=", "<BR>",  "<FONT",   "</FONT>",   "<IMG SRC", "<NAVIGATION>", "<B>",
      "</B>",    "<I>",   "</I>",    "<U>",       "href=\"",  "HREF=\"",      "</U>",
  };
  for (const char* marker : markers) {
    // Tried inside a text and alone, because a marker has to count at the very start and the very
    // end as well.
    EXPECT_TRUE(HasMarkup(std::string("vorne ") + marker + " hinten")) << marker;
    EXPECT_TRUE(HasMarkup(marker)) << marker;
  }
}

// Spelling decides, not letter case as such: "<br>" and "<BR>" are markers, "<Br>" is not. An
// added blank, a missing bracket or a single quote after "href=" is enough to miss.
TEST(HasMarkupTest, NearMissesArePlainText) {
  const char* texts[] = {
      "",        "Haus",    "a < b > c", "&lt;b&gt;", "<Br>",     "<br",    "< b>",
      "<b >",    "<Font",   "<Img src=", "<img SRC",  "<IMG src", "<EmBeD", "<Navigation>",
      "<Topic=", "Href=\"", "href='",    "href =\"",  "</ b>",    "<bold>", "<p>",
  };
  for (const char* text : texts) EXPECT_FALSE(HasMarkup(text)) << text;
}

// In marked-up text a tag runs from "<" to the next ">", and a ">" left over is dropped too. In
// "<a <b>c>d" the first tag ends after "b", which leaves "c>d" and then "cd".
TEST(StripMarkupTest, GivesThePlainWordsOfASide) {
  const struct {
    const char* name;
    std::string side;
    std::string plain;
  } cases[] = {
      {"bold word and line break", "<b>Haus</b><br>", "Haus"},
      {"font and picture tags", "<font size=12 color=red>rot</font> <img src=\"b.jpg\">!", "rot !"},
      {"plain text keeps its angle brackets", "a < b > c", "a < b > c"},
      {"line feed becomes a blank", "Zeile 1\nZeile 2", "Zeile 1 Zeile 2"},
      {"CR LF becomes two blanks", "eins\r\nzwei", "eins  zwei"},
      {"line breaks in marked-up text", "<b>a</b>\r\nb", "a  b"},
      {"line break inside a tag goes with it", "<font\r\nsize=3>x</font>", "x"},
      {"unclosed tag drops the rest", "<b>fett</b> und <i kursiv", "fett und "},
      {"closing bracket without opening one", "<b>a</b> > b", "a  b"},
      {"entity kept literally", "&lt;", "&lt;"},
      {"link attribute alone marks the text up", "x href=\"000012\" <y> z", "x href=\"000012\"  z"},
      {"tags do not nest", "<a <b>c>d", "cd"},
      {"Windows-1252 bytes unchanged",
       "<i>Gr\xFC\xDF"
       "e</i> \x80",
       "Gr\xFC\xDF"
       "e \x80"},
      {"empty side", "", ""},
  };
  for (const auto& c : cases) {
    std::string text = c.side;
    StripMarkup(text);
    EXPECT_EQ(text, c.plain) << c.name;
    EXPECT_EQ(PlainTextOf(c.side), c.plain) << c.name;
  }
}

}  // namespace
}  // namespace karteo

namespace karteo {
namespace {

TEST(WritePlainText, GivesThePlainTextThroughTheMap) {
  ByteMap upper{};
  for (int byte = 0; byte < 256; ++byte) {
    upper[byte] = static_cast<unsigned char>(byte >= 'a' && byte <= 'z' ? byte - 0x20 : byte);
  }
  for (const std::string side :
       {"Das <b>Haus</b><br>steht", "a < b > c", "zwei\r\nZeilen", "<a href=\"000002\">Link</a>",
        "ohne < Ende <b>fett", "HREF=\"x\" ist > Markup", ""}) {
    // Tags only shorten the text and a line end becomes one blank per byte, so the side's own size
    // is room enough. The returned length then cuts off the unused rest.
    std::string out(side.size(), '\0');
    out.resize(WritePlainText(side, out.data(), upper));
    std::string expected = PlainTextOf(side);
    // The cast to unsigned char matters: where char is signed, a byte from 0x80 up would give a
    // negative index.
    for (char& c : expected) c = static_cast<char>(upper[static_cast<unsigned char>(c)]);
    EXPECT_EQ(out, expected) << side;
  }
  // The loop only compares two functions with each other, so this line fixes one result literally:
  // the lone ">" goes and both blanks around it stay.
  EXPECT_EQ(PlainTextOf("HREF=\"x\" ist > Markup"), "HREF=\"x\" ist  Markup");
}

}  // namespace
}  // namespace karteo
