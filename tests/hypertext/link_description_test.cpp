// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told of a link's target.
#include <gtest/gtest.h>

#include "hypertext/link_description.h"
#include "support/card_file_builder.h"
#include "support/recording_dialogs.h"

namespace karteo {
namespace {

// Builds a small card file in memory and compares the description made for each link target with
// the expected wording. The front is reduced to plain text: tags go, and runs of blanks and line
// ends shrink to one space.
TEST(LinkTargetDescriptionTest, NamesTheCardAndItsFrontAsPlainText) {
  const std::string longFront(100, 'x');
  testing::CardFileBuilder builder;
  builder.Add(testing::TestCard(12,
                                "<b>Hauptst\xE4"
                                "dte</b>   <br>\r\nEuropas ",
                                "B"));
  builder.Add(testing::TestCard(13, longFront, "B"));
  builder.Add(testing::TestCard(14, "<img src=\"bild.jpg\">", "B"));
  const CardFile file = builder.InMemory();
  testing::RecordingDialogs dialogs;
  // Card 99 is not in the file and still gets its number, while target 0 gives an empty text.
  const struct {
    long id;
    std::string description;
  } cases[] = {
      {12,
       "Karte 000012: Hauptst\xE4"
       "dte Europas"},
      {13, "Karte 000013: " + std::string(80, 'x') + "\x85"},
      {14, "Karte 000014"},
      {99, "Karte 000099"},
      {0, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LinkTargetDescription(file, c.id, dialogs), c.description) << c.id;
  }
  EXPECT_TRUE(dialogs.events.empty());
}

}  // namespace
}  // namespace karteo
