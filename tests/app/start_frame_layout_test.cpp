// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start_frame_layout.h"

#include <gtest/gtest.h>

namespace karteo {
namespace {

// The start frame's row of four 116-pixel buttons with 16-pixel gaps.
constexpr Size kButtonRow{512, 96};
constexpr int kTitleHeight = 70;

struct LayoutCase {
  const char* name;
  Rect panel;
  Size frame;
  StartFrameLayout expected;
};

class StartFrameLayoutCases : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(StartFrameLayoutCases, PutsTheTitleAboveTheButtonsOrLeavesItOut) {
  const LayoutCase& c = GetParam();
  EXPECT_EQ(LayOutStartFrame(c.panel, c.frame, kButtonRow, kTitleHeight), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartFrameLayoutCases,
    ::testing::Values(
        // Without a picture the panel is the frame.
        // The normal window: the title centred in the room above the buttons.
        LayoutCase{"Normal", {0, 0, 800, 500}, {800, 500}, {144, 380, 155, 70}},
        LayoutCase{"JustRoomForTheTitle", {0, 0, 800, 190}, {800, 190}, {144, 70, 0, 70}},
        LayoutCase{"OnePixelTooLow", {0, 0, 800, 189}, {800, 189}, {144, 69, 0, 0}},
        // The small window: the buttons fill the strip, no room for the title.
        LayoutCase{"SmallWindow", {0, 0, 800, 80}, {800, 80}, {144, 0, 0, 0}},
        LayoutCase{"NarrowerThanTheButtons", {0, 0, 400, 500}, {400, 500}, {0, 380, 155, 70}},
        LayoutCase{"Empty", {}, {}, {0, 0, 0, 0}},
        // A picture panel centred in the frame: the buttons near its bottom, centred on it.
        LayoutCase{"Picture", {150, 175, 750, 575}, {900, 750}, {194, 455, 280, 70}},
        // A picture narrower than the row: the row reaches beyond it on both sides.
        LayoutCase{"NarrowPicture", {250, 175, 650, 525}, {900, 700}, {194, 405, 255, 70}},
        // ... but not beyond the frame's edges.
        LayoutCase{"NarrowPictureInANarrowFrame", {25, 0, 425, 350}, {450, 350}, {0, 230, 80, 70}},
        LayoutCase{
            "NarrowPictureNearTheRightEdge", {500, 0, 600, 350}, {600, 350}, {88, 230, 80, 70}}),
    [](const auto& info) { return info.param.name; });

TEST(StartFrameLayout, TheTitleNeverReachesTheButtons) {
  for (int height = 0; height <= 700; ++height) {
    const StartFrameLayout layout =
        LayOutStartFrame({0, 0, 800, height}, {800, height}, kButtonRow, kTitleHeight);
    if (layout.titleHeight == 0) continue;
    EXPECT_GE(layout.titleTop, 0) << "height " << height;
    EXPECT_LE(layout.titleTop + layout.titleHeight, layout.buttonsTop) << "height " << height;
  }
}

}  // namespace
}  // namespace karteo
