// SPDX-License-Identifier: GPL-3.0-or-later
// On a real X server with a window manager: a stranger's card folder holds HLS playlists and
// DASH manifests under the names of sounds and videos, each pointing at a listener on this
// machine. Learning its cards opens no connection, and neither does the media layer when a
// playlist is handed to it directly, past the program's header check.
#include <QMediaPlayer>
#include <QToolButton>
#include <QUrl>
#include <filesystem>

#include "app/wnplay.h"
#include "learning/wnlern.h"
#include "local_listener.h"
#include "shell_fixture.h"
#include "support/card_file_builder.h"

namespace karteo {
namespace {

// How long a media layer that follows a playlist takes to connect, with room for a busy
// machine.
constexpr int kConnectionWaitMilliseconds = 4000;

class LocalMediaTest : public testing::ShellTest {
 protected:
  LocalMediaTest() {
    std::filesystem::create_directories(home.path() / "fremd");
    const std::string hls =
        "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n"
        "#EXT-X-MEDIA-SEQUENCE:0\n#EXTINF:2.0,\n" +
        listener.Url("teil0.ts") + "\n#EXTINF:2.0,\n" + listener.Url("teil1.ts") +
        "\n#EXT-X-ENDLIST\n";
    const std::string dash =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<MPD xmlns=\"urn:mpeg:dash:schema:mpd:2011\" type=\"static\" "
        "mediaPresentationDuration=\"PT4S\" minBufferTime=\"PT1S\" "
        "profiles=\"urn:mpeg:dash:profile:isoff-on-demand:2011\">\n"
        "<BaseURL>" +
        listener.Url("") +
        "</BaseURL>\n"
        "<Period><AdaptationSet mimeType=\"audio/mp4\"><Representation id=\"a\" "
        "bandwidth=\"64000\" codecs=\"mp4a.40.2\"><BaseURL>ton.mp4</BaseURL>"
        "</Representation></AdaptationSet></Period></MPD>\n";
    for (const char* name : {"liste.wav", "liste.mpg"}) playlists.push_back(Write(name, hls));
    for (const char* name : {"plan.wav", "plan.mpg"}) playlists.push_back(Write(name, dash));
  }

  std::string Write(const std::string& name, const std::string& text) {
    return home.Write("fremd/" + name, text);
  }

  testing::LocalListener listener;
  std::vector<std::string> playlists;
};

TEST_F(LocalMediaTest, LearningCardsThatNamePlaylistsConnectsNowhere) {
  ASSERT_NE(listener.Port(), 0);
  testing::CardFileBuilder builder;
  for (int k = 1; k <= 12; ++k) {
    builder.Add(testing::TestCard(k,
                                  "Frage " + std::to_string(k) + " #WAVE:liste.wav #PLAY:plan.mpg",
                                  "Antwort #WAVE:plan.wav #PLAY:liste.mpg"));
  }
  const std::string cardTable = builder.Write(home.File("fremd"), "fremd");
  CreateWindows();
  ShowMain();
  main->OpenCardFileDirectly(cardTable);
  main->TbLern->click();
  TF_wnlern& learning = windows->Learning();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&learning));
  QTest::qWait(kConnectionWaitMilliseconds / 2);
  learning.ShowCardSide(CardSide::kBack);
  QTest::qWait(kConnectionWaitMilliseconds / 2);
  EXPECT_EQ(listener.Connections(), 0);
  learning.close();
}

TEST_F(LocalMediaTest, TheMediaLayerHandedAPlaylistDirectlyConnectsNowhere) {
  TF_wnplay player(program);
  if (!player.CanPlay()) GTEST_SKIP() << "no media layer here";
  for (const std::string& playlist : playlists) {
    for (MediaPlayerControl* control : {player.MPlayerSound, player.MPlayer}) {
      control->player()->setSource(QUrl::fromLocalFile(QString::fromStdString(playlist)));
      control->player()->play();
    }
    QTest::qWait(kConnectionWaitMilliseconds / static_cast<int>(playlists.size()));
    player.CloseBoth();
  }
  EXPECT_EQ(listener.Connections(), 0);
}

}  // namespace
}  // namespace karteo
