// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/text_encoding.h"

#include <gtest/gtest.h>

namespace karteo {
namespace {

// Checks how imported bytes become Windows-1252 text with plain line feeds. DecodeImportText finds
// out the encoding, converts the text, and refuses it with line and character if one has no
// Windows-1252 byte. AppendUtf8AsCp1252 does the conversion for a piece of UTF-8 and returns the
// first character that does not fit.
TEST(DecodeImportText, ReadsEachEncodingAsWindows1252WithLineFeeds) {
  // A byte order mark is removed, and both CR LF and a lone CR become one line feed, so "\r\r"
  // gives two. Pure ASCII is reported as UTF-8. The UTF-16 samples pass their length because they
  // contain zero bytes.
  const struct {
    const char* name;
    std::string bytes;
    TextEncoding encoding;
    std::string text;
  } cases[] = {
      {"UTF-8",
       "Stra\xC3\x9F"
       "e\tstreet\r\nK\xC3\xA4se\n",
       TextEncoding::kUtf8,
       "Stra\xDF"
       "e\tstreet\nK\xE4se\n"},
      {"UTF-8 with mark", "\xEF\xBB\xBF\xE2\x82\xAC 5\r", TextEncoding::kUtf8, "\x80 5\n"},
      {"Windows-1252",
       "Stra\xDF"
       "e\tstreet\r\n\x84Gr\xFC\xDF\x93",
       TextEncoding::kWindows1252,
       "Stra\xDF"
       "e\tstreet\n\x84Gr\xFC\xDF\x93"},
      {"ASCII", "a\tb\r\rc", TextEncoding::kUtf8, "a\tb\n\nc"},
      {"UTF-16 LE",
       std::string("\xFF\xFE"
                   "a\0\xE4\0\r\0\n\0\xAC\x20",
                   12),
       TextEncoding::kUtf16LittleEndian, "a\xE4\n\x80"},
      {"UTF-16 BE", std::string("\xFE\xFF\0a\0\xDF\0\r", 8), TextEncoding::kUtf16BigEndian,
       "a\xDF\n"},
      // A lone continuation byte is no UTF-8: the whole file is Windows-1252.
      {"mixed", "\xC3\xA4 \xE4", TextEncoding::kWindows1252, "\xC3\xA4 \xE4"},
      {"overlong", "\xC0\xAF", TextEncoding::kWindows1252, "\xC0\xAF"},
  };
  for (const auto& c : cases) {
    const DecodedText decoded = DecodeImportText(c.bytes);
    ASSERT_TRUE(decoded.text) << c.name << ": " << decoded.refusal;
    EXPECT_EQ(*decoded.text, c.text) << c.name;
    EXPECT_EQ(decoded.encoding, c.encoding) << c.name;
  }
}

TEST(DecodeImportText, RefusesACharacterWindows1252CannotHoldWithItsLine) {
  const struct {
    std::string bytes;
    std::string refusal;
  } cases[] = {
      {"Haus\thouse\r\n\xD0\x9F\xD1\x80\xD0\xB8\tHallo\n",
       "Zeile 2: Zeichen \xE2\x80\x9E\xD0\x9F\xE2\x80\x9C (U+041F) kann in einer Kartei nicht "
       "gespeichert werden"},
      {std::string("\xFF\xFE"
                   "a\0\n\0\n\0=\xD8\0\xDE",
                   12),
       "Zeile 3: Zeichen \xE2\x80\x9E\xF0\x9F\x98\x80\xE2\x80\x9C (U+1F600) kann in einer "
       "Kartei nicht gespeichert werden"},
  };
  for (const auto& c : cases) {
    const DecodedText decoded = DecodeImportText(c.bytes);
    EXPECT_FALSE(decoded.text);
    EXPECT_EQ(decoded.refusal, c.refusal);
  }
}

TEST(AppendUtf8AsCp1252, StopsAtTheFirstCharacterWithoutAByte) {
  std::string out;
  EXPECT_EQ(AppendUtf8AsCp1252("\xE2\x80\x9EGr\xC3\xBC\xC3\x9F\xE2\x80\x9C", out), std::nullopt);
  EXPECT_EQ(out, "\x84Gr\xFC\xDF\x93");
  // The function appends, so the first result has to be cleared.
  out.clear();
  EXPECT_EQ(AppendUtf8AsCp1252("ab\xE6\x97\xA5", out), U'\u65E5');
}

}  // namespace
}  // namespace karteo
