// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_cp1252.h"

#include <gtest/gtest.h>

namespace karteo {
namespace {

// Checks the conversion between QString and Windows-1252: all 256 byte values survive the way
// there and back, and characters the code page lacks become question marks.
TEST(QtCp1252Test, EveryByteRoundTripsThroughQString) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  const QString text = FromCp1252(all);
  ASSERT_EQ(text.size(), 256);
  EXPECT_EQ(text.at(0x80), QChar(0x20AC));
  // Windows-1252 assigns no character to 81, so the byte keeps its own value, which lets it
  // survive the round trip.
  EXPECT_EQ(text.at(0x81), QChar(0x81));
  EXPECT_EQ(text.at(0x9F), QChar(0x178));
  EXPECT_EQ(text.at(0xE4), QChar(0xE4));
  EXPECT_EQ(ToCp1252(text), all);
}

TEST(QtCp1252Test, CharactersOutsideTheCodePageBecomeOneQuestionMarkEach) {
  const struct {
    QString text;
    std::string expected;
  } cases[] = {
      {QString::fromUtf8("Grüße „gut“ – 5 €"),
       "Gr\xFC\xDF"
       "e \x84gut\x93 \x96 5 \x80"},
      {QString::fromUtf8("a日b"), "a?b"},
      {QString::fromUtf8("a\U0001F600b"), "a?b"},
      {QString(QChar(0xD800)) + "x", "?x"},  // lone surrogate
      {QString(QChar(0x80)), "?"},           // C1 control whose byte is the euro sign
  };
  // U+1F600 takes two UTF-16 units in the QString but must still give one question mark.
  for (const auto& c : cases) EXPECT_EQ(ToCp1252(c.text), c.expected) << c.text.toStdString();
}

}  // namespace
}  // namespace karteo
