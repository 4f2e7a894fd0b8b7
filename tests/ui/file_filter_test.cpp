// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/file_filter.h"

#include <gtest/gtest.h>

namespace karteo {
namespace {

// Checks how HostNameFilters turns descriptions and patterns, alternating between bars, into one
// text per pair. Each pattern is expected in capitals and then in small letters, whichever way it
// was given, and spaces around descriptions and patterns are dropped.
TEST(HostNameFilters, OfferEveryPatternInCapitalsAndSmallLetters) {
  EXPECT_EQ(HostNameFilters("Alle Grafiken|*.BMP;*.JPG;*.JPEG|Bitmaps|*.BMP|JPG |*.JPG; *.JPEG"),
            (std::vector<std::string>{"Alle Grafiken (*.BMP *.bmp *.JPG *.jpg *.JPEG *.jpeg)",
                                      "Bitmaps (*.BMP *.bmp)", "JPG (*.JPG *.jpg *.JPEG *.jpeg)"}));
  EXPECT_EQ(
      HostNameFilters("Videos (mpg, avi)|*.avi;*.mpg;*.mpeg"),
      (std::vector<std::string>{"Videos (mpg, avi) (*.AVI *.avi *.MPG *.mpg *.MPEG *.mpeg)"}));
}

TEST(HostNameFilters, ADescriptionWithoutPatternsIsLeftOut) {
  // "Rest" stands third with no patterns after it, so only the pair before it is expected.
  EXPECT_EQ(HostNameFilters("Texte|*.txt|Rest"), (std::vector<std::string>{"Texte (*.TXT *.txt)"}));
  EXPECT_TRUE(HostNameFilters("").empty());
}

}  // namespace
}  // namespace karteo
