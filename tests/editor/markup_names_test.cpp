// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/markup_names.h"

#include <gtest/gtest.h>

namespace karteo {
namespace {

// Checks which names may stand inside a tag. They come as UTF-8 and are returned as Windows-1252,
// or as no value when refused.
TEST(TopicNames, TheMarkupHoldsWindows1252TextWithoutQuotesAndAngleBrackets) {
  EXPECT_EQ(TopicNameText("R\xC3\xB6mische Kaiser"), "R\xF6mische Kaiser");
  EXPECT_EQ(TopicNameText("Rom & Athen (Antike)"), "Rom & Athen (Antike)");
  // The last two are a snowman, which Windows-1252 lacks, and the control character U+0081.
  for (const char* refused : {"\"Rom\"", "a<b", "a>b", "Tab\tulator", "\xE2\x98\x83", "\xC2\x81"}) {
    EXPECT_FALSE(TopicNameText(refused).has_value()) << refused;
  }
}

// The flag marks an attachment, whose name a blank would cut short.
TEST(FileNames, AnAttachmentNameAlsoEndsAtABlank) {
  EXPECT_EQ(MarkupFileNameText("Bilder\\mein bild.jpg", false), "Bilder\\mein bild.jpg");
  EXPECT_FALSE(MarkupFileNameText("Bilder\\mein bild.jpg", true).has_value());
  EXPECT_EQ(MarkupFileNameText("Bilder\\bild.jpg", true), "Bilder\\bild.jpg");
}

TEST(NameRefusals, NameTheRefusedName) {
  EXPECT_NE(TopicNameRefusal("a\"b").find("a\"b"), std::string::npos);
  EXPECT_NE(FileNameRefusal("a<b.jpg").find("a<b.jpg"), std::string::npos);
}

}  // namespace
}  // namespace karteo
