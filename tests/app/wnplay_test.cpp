#include "app/wnplay.h"

#include <QMediaPlayer>
#include <QStatusBar>

#include "platform/ini_file.h"
#include "shell_fixture.h"

namespace karteo {
namespace {

class MediaPlayerTest : public testing::ShellTest {
 protected:
  MediaPlayerTest() : player(app), display(&host) {
    app.cardFile.settingsPath = home.File("kartei.ini");
    host.resize(400, 300);
  }
  ~MediaPlayerTest() override { player.CloseBoth(); }

  TF_wnplay player;
  QWidget host;
  QWidget* display;
};

TEST_F(MediaPlayerTest, AVideoRectangleSizesTheDisplayToItsPixels) {
  QtMedia media(player, display);
  // Right and bottom lie one past the area, as in every Rect.
  media.PlayVideo(home.File("film.avi"), Rect{10, 20, 110, 70});
  EXPECT_EQ(display->geometry(), QRect(10, 20, 100, 50));
  EXPECT_TRUE(player.isVisible());
  EXPECT_EQ(player.windowTitle(), "Mediaplayer");
}

TEST_F(MediaPlayerTest, WithoutARectangleTheDisplayMovesToTheCorner) {
  display->setGeometry(50, 60, 70, 80);
  player.PlayVideo(home.File("film.avi"), display, Rect{0, 0, 0, 0});
  EXPECT_EQ(display->pos(), QPoint(8, 8));
}

TEST_F(MediaPlayerTest, AFileThatCannotBePlayedStaysSilent) {
  const std::string broken = home.Write("kaputt.wav", "not a sound at all");
  player.PlaySound(broken);
  EXPECT_EQ(player.StatusBarPlay->currentMessage().toStdString(), broken);
  QTest::qWait(200);
  EXPECT_NE(player.MPlayerSound->player()->playbackState(), QMediaPlayer::PlayingState);
  EXPECT_TRUE(dialogs.events.empty());
  player.PlayVideo(home.File("fehlt.mpg"), display, Rect{});
  QTest::qWait(200);
  EXPECT_NE(player.MPlayer->player()->playbackState(), QMediaPlayer::PlayingState);
  EXPECT_FALSE(player.StatusBarPlay->currentMessage().startsWith("Video-Originalgröße"));
  EXPECT_TRUE(dialogs.events.empty());
}

TEST_F(MediaPlayerTest, IsPlacedFromTheCardFileSettingsAndWritesThePlacementOnClose) {
  IniFile settings(app.cardFile.settingsPath);
  settings.WriteInteger("POS", "xP", 20);
  settings.WriteInteger("POS", "yP", 30);
  settings.WriteInteger("POS", "cxP", 400);
  settings.WriteInteger("POS", "cyP", 150);
  player.show();
  EXPECT_EQ(player.pos(), QPoint(20, 30));
  EXPECT_EQ(player.width(), 400);
  player.move(40, 50);
  player.close();
  EXPECT_EQ(settings.ReadInteger("POS", "xP", 0), 40);
  EXPECT_EQ(settings.ReadInteger("POS", "yP", 0), 50);
  EXPECT_EQ(settings.ReadInteger("POS", "cxP", 0), 400);
}

}  // namespace
}  // namespace karteo
