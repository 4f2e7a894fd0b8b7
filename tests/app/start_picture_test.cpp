// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start_picture.h"

#include <gtest/gtest.h>

#include <set>

#include "support/fake_random.h"

namespace karteo {
namespace {

// Pins down the limits and rounding of the start picture's helpers: which stored names count, the
// size and position of the picture, the slogan's hot spot and the slogan drawn. The functions are
// called directly with literal values, and a scripted random source makes the slogan draws
// repeatable.
TEST(BackgroundPictureName, NeedsFiveCharactersAfterTrimmingTheEnd) {
  struct Case {
    std::string stored;
    std::optional<std::string> name;
  };
  const Case cases[] = {
      {"", std::nullopt},
      {"a.bm", std::nullopt},
      {"a.bm   \r\n", std::nullopt},
      {"a.bmp", "a.bmp"},
      {"hinter.jpg \r\n", "hinter.jpg"},
      {" x.jpg", " x.jpg"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BackgroundPictureName(c.stored), c.name) << "'" << c.stored << "'";
  }
}

TEST(ShownPictureSize, StretchesLowPicturesToHeight350) {
  EXPECT_EQ(ShownPictureSize({640, 480}), (Size{640, 480}));
  EXPECT_EQ(ShownPictureSize({500, 350}), (Size{500, 350}));
  EXPECT_EQ(ShownPictureSize({200, 175}), (Size{400, 350}));
  // 100 * 350 / 300 is 116.67, cut to 116.
  EXPECT_EQ(ShownPictureSize({100, 300}), (Size{116, 350}));
  // A height of zero must not be used as a divisor.
  EXPECT_EQ(ShownPictureSize({0, 0}), (Size{0, 0}));
}

TEST(CentredEdge, CentresAndStaysAtOneWhenThereIsNoRoom) {
  EXPECT_EQ(CentredEdge(800, 400), 200);
  EXPECT_EQ(CentredEdge(801, 400), 200);
  EXPECT_EQ(CentredEdge(403, 400), 1);
  EXPECT_EQ(CentredEdge(402, 400), 1);
  // Half the difference is -50 here, which is raised to 1.
  EXPECT_EQ(CentredEdge(300, 400), 1);
}

TEST(SloganHotSpot, CoversItsRectangleWithTheEdges) {
  EXPECT_TRUE(InSloganHotSpot(341, 321));
  EXPECT_TRUE(InSloganHotSpot(529, 439));
  EXPECT_TRUE(InSloganHotSpot(400, 400));
  EXPECT_FALSE(InSloganHotSpot(340, 400));
  EXPECT_FALSE(InSloganHotSpot(530, 400));
  EXPECT_FALSE(InSloganHotSpot(400, 320));
  EXPECT_FALSE(InSloganHotSpot(400, 440));
}

TEST(PickSlogan, DrawsEachOfTheFiveSlogans) {
  // The first five values must give five different slogans; the sixth checks the remainder, 32767
  // % 5 = 2.
  testing::FakeRandom random({0, 1, 2, 3, 4, 32767});
  std::set<std::string_view> drawn;
  for (int draw = 0; draw < 5; ++draw) drawn.insert(PickSlogan(random));
  EXPECT_EQ(drawn.size(), 5u);
  EXPECT_EQ(PickSlogan(random), kSlogans[32767 % 5]);
}

}  // namespace
}  // namespace karteo
