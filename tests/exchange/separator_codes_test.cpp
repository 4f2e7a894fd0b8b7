// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/separator_codes.h"

#include <gtest/gtest.h>

namespace karteo {
namespace {

// Checks the conversions between a separator byte and its decimal code, and the refusal of one
// byte for two separators. A code may be written signed or unsigned, but DecimalTextOf shows the
// signed form of the first byte of its text.
TEST(SeparatorCodes, TheDecimalEditShowsTheSigned8BitCode) {
  const struct {
    char byte;
    int code;
  } cases[] = {{'\xA4', -92}, {'|', 124}, {'\xA6', -90}, {'A', 65}, {'\xFF', -1}, {'\x80', -128}};
  for (const auto& c : cases) {
    EXPECT_EQ(SignedCodeOf(c.byte), c.code);
    EXPECT_EQ(DecimalTextOf(std::string(1, c.byte) + "x"), std::to_string(c.code));
  }
  EXPECT_EQ(DecimalTextOf(""), "");
}

TEST(SeparatorCodes, BothFormsOfACodeGiveTheSameByte) {
  // Codes from -128 to 255 are accepted, and a negative one stands for itself plus 256: -92 + 256
  // = 164, byte A4. Blanks around the number are ignored, while trailing letters make the text
  // invalid.
  const struct {
    const char* text;
    std::optional<char> byte;
  } cases[] = {{"164", '\xA4'},    {"-92", '\xA4'},       {" 124 ", '|'},
               {"166", '\xA6'},    {"-90", '\xA6'},       {"255", '\xFF'},
               {"-128", '\x80'},   {"256", std::nullopt}, {"-129", std::nullopt},
               {"", std::nullopt}, {"1a", std::nullopt},  {"x", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(ParseSeparatorCode(c.text), c.byte) << c.text;
  EXPECT_EQ(ByteOfCode(164), ByteOfCode(-92));
}

TEST(SeparatorCodes, OneByteForTwoSeparatorsIsRefused) {
  EXPECT_EQ(SeparatorCollision('|', '|'), "Gleiche Trennzeichen f\xC3\xBCr verschiedene Aufgaben");
  EXPECT_EQ(SeparatorCollision('\xA4', '|'), std::nullopt);
}

}  // namespace
}  // namespace karteo
