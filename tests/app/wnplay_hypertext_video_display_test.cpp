// SPDX-License-Identifier: GPL-3.0-or-later
// On a real X server with a window manager: a side's video plays over its video area in the
// learning window's hypertext frame, through the program's media player window.
#include <QVideoWidget>

#include "app/wnplay.h"
#include "learning/hypertext_display_fixture.h"

namespace karteo::testing {
namespace {

TEST_F(HypertextDisplayTest, VideoPlaysOverItsAreaInTheHypertextFrame) {
  // Wired as the program start wires it.
  TF_wnplay player(program);
  program.ports.mediaPlayer = &player;
  window = std::make_unique<TF_wnlern>(program);
  QtMedia video(player, window->HtmlFrame().PanelVideo());
  window->SetHypertextMedia(&video);
  ASSERT_NO_FATAL_FAILURE(OpenOnDisk());

  QWidget* panel = window->HtmlFrame().PanelVideo();
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(panel->size(), QSize(kVideoWidth + 1, kVideoHeight + 1));
  auto* surface = panel->findChild<QVideoWidget*>();
  ASSERT_NE(surface, nullptr);
  EXPECT_TRUE(surface->isVisible());
  EXPECT_EQ(surface->geometry(), panel->rect());
  EXPECT_EQ(player.VideoPanel->findChild<QVideoWidget*>(), nullptr);
  EXPECT_FALSE(player.VideoArea->isVisible());

  // The panel covers the frame the renderer drew, corner to corner; around it the page is
  // what the renderer draws (the surface inside is the media layer's).
  const QImage drawn = ToolRender(PaintBox()->width());
  const QRgb black = qRgb(0, 0, 0);
  EXPECT_EQ(drawn.pixel(panel->geometry().topLeft()), black);
  EXPECT_EQ(drawn.pixel(panel->x() + kVideoWidth - 1, panel->y() + kVideoHeight - 1), black);
  ExpectSamePage(OnScreen(), drawn, panel->geometry());
  player.CloseBoth();
  program.ports.mediaPlayer = &mediaPlayer;
}

}  // namespace
}  // namespace karteo::testing
