// SPDX-License-Identifier: GPL-3.0-or-later
// On a real X server with a window manager: the learning window's hypertext page shows,
// pixel for pixel, what `karteo-tool render --png` draws of the same side at the same width.
#include "hypertext_display_fixture.h"

namespace karteo::testing {
namespace {

TEST_F(HypertextDisplayTest, HypertextPageShowsWhatTheRendererDraws) {
  ASSERT_NO_FATAL_FAILURE(OpenOnDisk());
  const QImage screen = OnScreen();
  ASSERT_EQ(screen.size(), PaintBox()->size());  // the whole page is in view
  // The video panel lies over the area, its frame included, and shows nothing of its own
  // here: the recording media player plays nothing into it.
  QWidget* panel = window->HtmlFrame().PanelVideo();
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(panel->size(), QSize(kVideoWidth + 1, kVideoHeight + 1));
  ASSERT_EQ(media.videoAreas.size(), media.videos.size());
  ASSERT_FALSE(media.videoAreas.empty());
  const Rect area = media.videoAreas.back();
  EXPECT_EQ(QRect(area.left, area.top, area.Width(), area.Height()), panel->geometry());

  ExpectSamePage(screen, ToolRender(PaintBox()->width()));
}

}  // namespace
}  // namespace karteo::testing
