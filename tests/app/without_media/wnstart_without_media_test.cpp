// The program on a machine whose GStreamer lacks its plugins: Qt Multimedia would crash while
// it makes the first player, so the program must start without sound and video, say so once
// and let the learner work.
#include <QToolButton>
#include <filesystem>
#include <memory>

#include "app/dlok.h"
#include "app/dlprogr.h"
#include "app/dlyesno.h"
#include "app/wnplay.h"
#include "learning/wnlern.h"
#include "shell_fixture.h"

namespace karteo::testing {
namespace {

const std::filesystem::path kExampleDirectory =
    std::filesystem::path(KARTEO_SOURCE_DIR) / "examples" / "beispiel";

class ProgramWithoutMediaTest : public ShellTest {
 protected:
  // The windows as the program start makes them, in its order, with the media bound as there.
  void CreateProgramWindows() {
    CreateWindows();
    learning = std::make_unique<TF_wnlern>(app);
    app.F_dlprogr = new TF_dlprogr(main);
    player = std::make_unique<TF_wnplay>(app, learning.get());
    app.F_wnplay = player.get();
    app.F_dlok = new TF_dlok(app, main);
    app.F_dlyesno = new TF_dlyesno(app, main);
    media = std::make_unique<QtMedia>(*player, player->VideoPanel);
    app.media = media.get();
    learningVideo = std::make_unique<QtMedia>(*player, learning->PanelVideoFrame);
    learning->SetVideoMedia(learningVideo.get());
  }

  std::vector<std::string> MediaMessages() const {
    std::vector<std::string> found;
    for (const std::string& text : dialogs.Messages()) {
      if (text.find("Ton und Video") != std::string::npos) found.push_back(text);
    }
    return found;
  }

  // The player window belongs to the learning window: it goes first, as at the program end.
  ~ProgramWithoutMediaTest() override {
    player.reset();
    learning.reset();
  }

  std::unique_ptr<TF_wnlern> learning;
  std::unique_ptr<TF_wnplay> player;
  std::unique_ptr<QtMedia> media;
  std::unique_ptr<QtMedia> learningVideo;
};

TEST_F(ProgramWithoutMediaTest, StartsLearnsACardAndSaysOnceThatThereIsNoSound) {
  std::filesystem::copy(kExampleDirectory, home.path() / "beispiel",
                        std::filesystem::copy_options::recursive);
  const std::string cardTable = (home.path() / "beispiel" / "beispiel.tbo").string();
  CreateProgramWindows();
  ASSERT_FALSE(player->CanPlay());
  EXPECT_EQ(player->MPlayer->player(), nullptr);
  EXPECT_EQ(player->MPlayerSound->player(), nullptr);

  main->SetStartArgument(cardTable);
  ShowMain();
  ASSERT_TRUE(main->isVisible());
  ASSERT_TRUE(app.cardFile.open);

  main->findChild<QToolButton*>("TbLern")->click();
  QApplication::processEvents();
  ASSERT_TRUE(learning->isVisible());
  ASSERT_TRUE(learning->Session().Ready());
  // The first card is the home card, which records no judgement; the ones after it do.
  for (int judgement = 0; judgement < 3 && !app.cardFile.changed; ++judgement) {
    app.judgementLock = false;
    clock.Advance(7);
    QTest::keyClick(learning.get(), Qt::Key_Return);
  }
  EXPECT_TRUE(app.cardFile.changed);
  EXPECT_TRUE(learning->Session().Ready());

  // Whatever the cards played so far, more sounds and a video bring no second report.
  app.media->PlaySound((home.path() / "beispiel" / "Sound" / "fleur.wav").string());
  app.media->PlaySound((home.path() / "beispiel" / "Sound" / "soleil.wav").string());
  learningVideo->PlayVideo((home.path() / "beispiel" / "film.mpg").string(), Rect{});
  QApplication::processEvents();
  const std::vector<std::string> reports = MediaMessages();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0],
            "\nTon und Video sind nicht verfügbar:\nGStreamer-Plugins fehlen\n"
            "(gstreamer1.0-plugins-base, gstreamer1.0-plugins-good).");
  EXPECT_EQ(dialogs.events.back().extraHeight, 60);
  EXPECT_FALSE(player->isVisible());
}

}  // namespace
}  // namespace karteo::testing
