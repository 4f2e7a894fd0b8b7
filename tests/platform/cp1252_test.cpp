// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/cp1252.h"

#include <gtest/gtest.h>

namespace karteo {
namespace {

// Checks the conversion between Windows-1252 bytes and UTF-8 in both directions, and two
// letter-case helpers that work on the raw bytes. The first test shows that the mapping can be
// undone for all 256 byte values; the table tests then pin single characters, what replaces text
// that cannot be mapped, and where case folding stops. The tests share no state.
TEST(Cp1252Test, EveryByteRoundTripsThroughUtf8) {
  for (int byte = 0; byte < 256; ++byte) {
    const std::string original(1, static_cast<char>(byte));
    const std::string utf8 = Cp1252ToUtf8(original);
    EXPECT_EQ(Utf8ToCp1252(utf8), original) << "byte " << byte;
    EXPECT_EQ(CodePointToCp1252(Cp1252ToCodePoint(static_cast<unsigned char>(byte))), byte);
  }
}

// The five bytes the code page leaves undefined, 0x81, 0x8D, 0x8F, 0x90 and 0x9D, become the
// control character of the same number: 0x81 gives U+0081, in UTF-8 C2 81. Without that they could
// not be turned back.
TEST(Cp1252Test, BytesBecomeTheirUnicodeCharacters) {
  const struct {
    unsigned char byte;
    const char* utf8;
  } cases[] = {
      {'A', "A"},         {0x80, "\u20AC"},   {0x81, "\xC2\x81"}, {0x8A, "\u0160"},
      {0x8D, "\xC2\x8D"}, {0x8F, "\xC2\x8F"}, {0x90, "\xC2\x90"}, {0x93, "\u201C"},
      {0x99, "\u2122"},   {0x9D, "\xC2\x9D"}, {0x9F, "\u0178"},   {0xA0, "\u00A0"},
      {0xDF, "\u00DF"},   {0xE4, "\u00E4"},   {0xFF, "\u00FF"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cp1252ToUtf8(std::string(1, static_cast<char>(c.byte))), c.utf8)
        << "byte " << int{c.byte};
  }
  // The literal is split after \xDF because a hex escape takes in every hex digit that follows,
  // and the "e" is one.
  EXPECT_EQ(Cp1252ToUtf8("Gr\xFC\xDF"
                         "e \x84gut\x93"),
            "Grüße „gut“");
}

// A well-formed character without a byte gives one mark whatever its length, and so does a
// truncated but valid beginning such as E2 82. Where the second byte already rules the sequence
// out, each byte counts alone: ED A0 80 gives three marks.
TEST(Cp1252Test, UnmappableAndMalformedUtf8BecomeQuestionMarks) {
  const struct {
    const char* name;
    std::string utf8;
    std::string expected;
  } cases[] = {
      {"mapped text", "Äpfel – 5 €", "\xC4pfel \x96 5 \x80"},
      {"character outside the code page", "a\u65E5b", "a?b"},
      {"character beyond the basic plane", "a\U0001F600b", "a?b"},
      {"C1 control whose byte is taken", "\xC2\x80", "?"},
      {"lone continuation byte", "a\x80z", "a?z"},
      {"truncated sequence then ASCII", "\xE2\x82z", "?z"},
      {"truncated at the end", "ab\xE2\x82", "ab?"},
      {"overlong slash", "\xC0\xAF", "??"},
      {"overlong three bytes", "\xE0\x80\xAF", "???"},
      {"surrogate", "\xED\xA0\x80", "???"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", "????"},
      {"invalid lead byte", "\xF5\xFF", "??"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8ToCp1252(c.utf8), c.expected) << c.name;
}

// Setting bit 0x20 is not enough to fold case: it would make × (D7) equal to ÷ (F7) and "@[" equal
// to "`{", and it would miss the pair 9F and FF.
TEST(Cp1252Test, LetterCaseIsIgnoredForLatinLetters) {
  const struct {
    std::string a;
    std::string b;
    bool equal;
  } cases[] = {
      {"Bilder", "bILDER", true},
      {"\xC4\xD6\xDC", "\xE4\xF6\xFC", true},          // ÄÖÜ / äöü
      {"\x8A\x8C\x8E\x9F", "\x9A\x9C\x9E\xFF", true},  // ŠŒŽŸ / šœžÿ
      {"\xD7", "\xF7", false},                         // × is no letter of ÷
      {"\xDF", "ss", false},
      {"@[", "`{", false},
      {"abc", "abcd", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EqualsIgnoringCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
  }
}

TEST(Cp1252Test, LowerAsciiLowersOnlyAsciiLetters) {
  // Umlauts stay as written: file references are matched against the directory without
  // regard to case anyway, and tags are ASCII.
  EXPECT_EQ(LowerAscii("Bild\\KARTE.JPG"), "bild\\karte.jpg");
  EXPECT_EQ(LowerAscii("<IMG SRC=\"\xC4.bmp\">"), "<img src=\"\xC4.bmp\">");
  EXPECT_EQ(LowerAscii("@[`{"), "@[`{");
  EXPECT_EQ(LowerAscii(""), "");
}

}  // namespace
}  // namespace karteo
