// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/wnplay.h"

#include <dlfcn.h>

#include <QLineEdit>
#include <QMediaPlayer>
#include <QStatusBar>
#include <QToolButton>
#include <QUrl>

#include "platform/ini_file.h"
#include "shell_fixture.h"
#include "support/non_regular_files.h"

namespace karteo {
namespace {

// Checks the media player window: where it places itself and the video display, which files it
// hands to the media layer, and what it does without playback. Sounds and videos go through two
// separate players, and both are asked for their source or state. QtMedia is the layer that card
// sides use on top of the window; some cases go through it and others call the window directly. A
// file that cannot be played leads to no dialog, whereas missing playback as such is reported
// once. Cases that need a working media layer skip themselves when CanPlay() is false.
class MediaPlayerTest : public testing::ShellTest {
 protected:
  // The player is built before the settings path is set here. That works because the window reads
  // its placement when it is shown, not when it is created.
  MediaPlayerTest() : player(program), display(&host) {
    program.state.cardFile.settingsPath = home.File("kartei.ini");
    host.resize(400, 300);
  }
  // Ends playback while the player and the host widget still exist, as members are destroyed after
  // this body.
  ~MediaPlayerTest() override { player.CloseBoth(); }

  TF_wnplay player;
  QWidget host;
  QWidget* display;
};

TEST_F(MediaPlayerTest, AVideoRectangleSizesTheDisplayToItsPixels) {
  QtMedia media(player, display);
  // Right and bottom lie one past the area, as in every Rect.
  media.PlayVideo(home.File("film.avi"), Rect{10, 20, 110, 70});
  // QRect takes a corner and a size: 110 - 10 = 100 wide and 70 - 20 = 50 high.
  EXPECT_EQ(display->geometry(), QRect(10, 20, 100, 50));
  EXPECT_TRUE(player.isVisible());
  EXPECT_EQ(player.windowTitle(), "Mediaplayer");
}

// An all-zero rectangle means that the card gives no area. The display then leaves (50, 60) for
// the fixed corner at (8, 8).
TEST_F(MediaPlayerTest, WithoutARectangleTheDisplayMovesToTheCorner) {
  display->setGeometry(50, 60, 70, 80);
  player.PlayVideo(home.File("film.avi"), display, Rect{0, 0, 0, 0});
  EXPECT_EQ(display->pos(), QPoint(8, 8));
}

TEST_F(MediaPlayerTest, AFileThatCannotBePlayedStaysSilent) {
  const std::string broken = home.Write("kaputt.wav", "not a sound at all");
  player.PlaySound(broken);
  // The tooltip names the file even though it cannot be played.
  EXPECT_EQ(player.StatusBarPlay->toolTip().toStdString(), broken);
  // The media layer reports an unreadable file when it has looked at it, later on a busy machine.
  constexpr int kMediaVerdictMilliseconds = 10'000;
  // Polls until the player is not playing, and returns at once if it never began. The limit
  // matters only on failure.
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return player.MPlayerSound->player()->playbackState() != QMediaPlayer::PlayingState; },
      kMediaVerdictMilliseconds));
  EXPECT_TRUE(dialogs.events.empty());
  player.PlayVideo(home.File("fehlt.mpg"), display, Rect{});
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return player.MPlayer->player()->playbackState() != QMediaPlayer::PlayingState; },
      kMediaVerdictMilliseconds));
  // The status line must not announce an original size for a video that does not exist.
  EXPECT_FALSE(player.StatusBarPlay->currentMessage().startsWith("Video-Originalgröße"));
  EXPECT_TRUE(dialogs.events.empty());
}

// The name ends in ".wav" for each kind, so it is the kind of file system entry that decides. An
// empty source shows that the player was not given the path.
TEST_F(MediaPlayerTest, AFileThatIsNoRegularFileIsNeverHandedToTheMediaLayer) {
  for (const testing::NonRegular kind : testing::AllNonRegularKinds()) {
    const std::string path = home.File(std::string("odd-") + testing::Describe(kind) + ".wav");
    testing::MakeNonRegular(path, kind);
    player.PlaySound(path);
    EXPECT_TRUE(player.MPlayerSound->player()->source().isEmpty()) << testing::Describe(kind);
    player.PlayVideo(path, display, Rect{});
    EXPECT_TRUE(player.MPlayer->player()->source().isEmpty()) << testing::Describe(kind);
  }
}

TEST_F(MediaPlayerTest, OnlyAFileOfTheKindTheCardNamesReachesTheMediaLayer) {
  if (!player.CanPlay()) GTEST_SKIP() << "no media layer here";
  const std::string playlist = home.Write("liste.wav", "#EXTM3U\n#EXT-X-TARGETDURATION:2\n");
  // The length is passed explicitly because the text contains zero bytes, at which a plain C
  // string would end: 4 bytes RIFF, 4 of size, 4 "AVI " and 4 LIST make 16.
  const std::string video = home.Write("film.avi", std::string("RIFF\x10\0\0\0AVI LIST", 16));
  player.PlaySound(playlist);
  EXPECT_TRUE(player.MPlayerSound->player()->source().isEmpty());
  player.PlayVideo(playlist, display, Rect{});
  EXPECT_TRUE(player.MPlayer->player()->source().isEmpty());
  // The same file is refused as a sound and accepted as a video below, so the contents are judged
  // against the use the card makes of them.
  player.PlaySound(video);
  EXPECT_TRUE(player.MPlayerSound->player()->source().isEmpty()) << "a video is no sound";
  player.PlayVideo(video, display, Rect{});
  EXPECT_EQ(player.MPlayer->player()->source(), QUrl::fromLocalFile(QString::fromStdString(video)));
}

// GStreamer's own registry, read as the program's media set-up reads it.
TEST_F(MediaPlayerTest, TheMediaSetUpLeavesNoNetworkSourceAndNoPlaylistReader) {
  if (!player.CanPlay()) GTEST_SKIP() << "no media layer here";
  // RTLD_NOLOAD yields a handle only if the library is already in the process. The test thus looks
  // at the very registry that the media set-up changed.
  void* library = dlopen("libgstreamer-1.0.so.0", RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(library, nullptr);
  // dlsym returns untyped addresses, so the signatures are spelled out here. They must agree with
  // GStreamer's C functions.
  const auto supported = reinterpret_cast<int (*)(unsigned, const char*)>(
      dlsym(library, "gst_uri_protocol_is_supported"));
  const auto find =
      reinterpret_cast<void* (*)(const char*)>(dlsym(library, "gst_element_factory_find"));
  const auto rank =
      reinterpret_cast<unsigned (*)(void*)>(dlsym(library, "gst_plugin_feature_get_rank"));
  const auto unref = reinterpret_cast<void (*)(void*)>(dlsym(library, "gst_object_unref"));
  ASSERT_TRUE(supported != nullptr && find != nullptr && rank != nullptr && unref != nullptr);
  constexpr unsigned kSource = 2;
  for (const char* protocol : {"http", "https", "rtsp", "udp", "srt", "rtmp"}) {
    EXPECT_FALSE(supported(kSource, protocol)) << protocol;
  }
  EXPECT_TRUE(supported(kSource, "file"));
  for (const char* reader :
       {"hlsdemux", "hlsdemux2", "dashdemux", "dashdemux2", "mssdemux", "sdpdemux"}) {
    // Which of these readers exist depends on the installed plugins. One that is present must have
    // rank 0, with which GStreamer does not pick it by itself.
    if (void* factory = find(reader)) {
      EXPECT_EQ(rank(factory), 0u) << reader;
      // The lookup hands over a reference that the caller has to release.
      unref(factory);
    }
  }
  // A source that a plugin loaded later brings back is taken out again before the next file.
  player.PlaySound(home.Write("ton.wav", std::string("RIFF\x24\0\0\0WAVEfmt ", 16)));
  EXPECT_FALSE(supported(kSource, "http"));
}

TEST_F(MediaPlayerTest, IsPlacedFromTheCardFileSettingsAndWritesThePlacementOnClose) {
  IniFile settings(program.state.cardFile.settingsPath);
  // Written before show(), which reads the placement from the card file's own settings.
  settings.WriteInteger("POS", "xP", 20);
  settings.WriteInteger("POS", "yP", 30);
  settings.WriteInteger("POS", "cxP", 400);
  settings.WriteInteger("POS", "cyP", 150);
  player.show();
  EXPECT_EQ(player.pos(), QPoint(20, 30));
  EXPECT_EQ(player.width(), 400);
  player.move(40, 50);
  player.close();
  // The position follows the move, from 20 and 30 to 40 and 50, while the width that was not
  // touched is written back as it was.
  EXPECT_EQ(settings.ReadInteger("POS", "xP", 0), 40);
  EXPECT_EQ(settings.ReadInteger("POS", "yP", 0), 50);
  EXPECT_EQ(settings.ReadInteger("POS", "cxP", 0), 400);
}

TEST_F(MediaPlayerTest, IsAToolWindowOfItsOwnerThatNeverTakesTheFocus) {
  QWidget owner;
  auto* answer = new QLineEdit(&owner);
  owner.show();
  QApplication::setActiveWindow(&owner);
  answer->setFocus();
  QApplication::processEvents();
  // Declared after its owner so that it is destroyed first. Otherwise the owner would delete this
  // stack object as its child.
  TF_wnplay owned(program, &owner);
  EXPECT_EQ(owned.parentWidget(), &owner);
  EXPECT_TRUE(owned.isWindow());
  EXPECT_EQ(owned.windowType(), Qt::Tool);
  EXPECT_FALSE(owned.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

  // An empty file is enough: the window shows even when there is nothing to play.
  owned.PlaySound(home.Write("leer.wav", ""));
  QApplication::processEvents();
  EXPECT_TRUE(owned.isVisible());
  EXPECT_TRUE(owned.testAttribute(Qt::WA_ShowWithoutActivating));
  EXPECT_TRUE(owned.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
  // The offscreen platform activates every window it shows; on a display (QT_QPA_PLATFORM=xcb
  // under Xvfb with a window manager) the owner keeps the focus.
  if (QGuiApplication::platformName() != "offscreen") {
    EXPECT_EQ(QApplication::activeWindow(), &owner);
    EXPECT_EQ(QApplication::focusWidget(), answer);
  }
  // A click on a button that accepts focus would draw it away from the answer field.
  for (QToolButton* button : owned.findChildren<QToolButton*>()) {
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << button->objectName().toStdString();
  }
  owned.CloseBoth();
}

TEST_F(MediaPlayerTest, WithoutPlaybackItMakesNoPlayerAndTellsTheLearnerOnce) {
  // The availability is passed in, so the case behaves alike on machines with and without the
  // plugins.
  TF_wnplay silent(
      program, nullptr,
      MediaAvailability{false, "GStreamer-Plugins fehlen\n(gstreamer1.0-plugins-base)."});
  EXPECT_FALSE(silent.CanPlay());
  EXPECT_EQ(silent.MPlayer->player(), nullptr);
  EXPECT_EQ(silent.MPlayerSound->player(), nullptr);
  for (QToolButton* button : silent.findChildren<QToolButton*>()) {
    EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
  }
  QtMedia media(silent, display);
  // Three requests and a stop, none of which may touch the missing players. Together they may lead
  // to one message only.
  media.PlaySound(home.File("ton.wav"));
  media.PlayVideo(home.File("film.avi"), Rect{10, 20, 109, 69});
  media.PlaySound(home.File("ton.wav"));
  media.Stop();
  // Sounds start while a card side is drawn: the message comes once the drawing is over.
  EXPECT_TRUE(dialogs.events.empty());
  // Runs the event loop once, which delivers the message that was put off.
  QApplication::processEvents();
  EXPECT_EQ(dialogs.Messages(),
            (std::vector<std::string>{"\nTon und Video sind nicht verfügbar:\nGStreamer-Plugins "
                                      "fehlen\n(gstreamer1.0-plugins-base)."}));
  EXPECT_FALSE(silent.isVisible());
}

}  // namespace
}  // namespace karteo
