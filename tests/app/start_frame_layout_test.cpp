#include "app/start_frame_layout.h"

#include <gtest/gtest.h>

namespace karteo {
namespace {

// The start frame's row of four 116-pixel buttons with 16-pixel gaps.
constexpr Size kButtonRow{512, 96};
constexpr int kTitleHeight = 70;

struct LayoutCase {
  const char* name;
  Size panel;
  StartFrameLayout expected;
};

class StartFrameLayoutCases : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(StartFrameLayoutCases, PutsTheTitleAboveTheButtonsOrLeavesItOut) {
  EXPECT_EQ(LayOutStartFrame(GetParam().panel, kButtonRow, kTitleHeight), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, StartFrameLayoutCases,
                         ::testing::Values(
                             // The normal window: the title centred in the room above the buttons.
                             LayoutCase{"Normal", {800, 500}, {144, 380, 155, 70}},
                             LayoutCase{"JustRoomForTheTitle", {800, 190}, {144, 70, 0, 70}},
                             LayoutCase{"OnePixelTooLow", {800, 189}, {144, 69, 0, 0}},
                             // The small window: the buttons fill the strip, no room for the title.
                             LayoutCase{"SmallWindow", {800, 80}, {144, 0, 0, 0}},
                             LayoutCase{"NarrowerThanTheButtons", {400, 500}, {0, 380, 155, 70}},
                             LayoutCase{"Empty", {0, 0}, {0, 0, 0, 0}}),
                         [](const auto& info) { return info.param.name; });

TEST(StartFrameLayout, TheTitleNeverReachesTheButtons) {
  for (int height = 0; height <= 700; ++height) {
    const StartFrameLayout layout = LayOutStartFrame({800, height}, kButtonRow, kTitleHeight);
    if (layout.titleHeight == 0) continue;
    EXPECT_GE(layout.titleTop, 0) << "height " << height;
    EXPECT_LE(layout.titleTop + layout.titleHeight, layout.buttonsTop) << "height " << height;
  }
}

}  // namespace
}  // namespace karteo
