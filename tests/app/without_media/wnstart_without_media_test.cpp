// SPDX-License-Identifier: GPL-3.0-or-later
// The program on a machine whose GStreamer lacks its plugins: Qt Multimedia would crash while
// it makes the first player, so the program must start without sound and video, say so once
// and let the learner work.
#include <QToolButton>
#include <filesystem>
#include <string>
#include <vector>

#include "app/wnplay.h"
#include "learning/wnlern.h"
#include "shell_fixture.h"

namespace karteo::testing {
namespace {

const std::filesystem::path kExampleDirectory =
    std::filesystem::path(KARTEO_SOURCE_DIR) / "examples" / "beispiel";

class ProgramWithoutMediaTest : public ShellTest {
 protected:
  std::vector<std::string> MediaMessages() const {
    std::vector<std::string> found;
    for (const std::string& text : dialogs.Messages()) {
      if (text.find("Ton und Video") != std::string::npos) found.push_back(text);
    }
    return found;
  }
};

TEST_F(ProgramWithoutMediaTest, StartsLearnsACardAndSaysOnceThatThereIsNoSound) {
  std::filesystem::copy(kExampleDirectory, home.path() / "beispiel",
                        std::filesystem::copy_options::recursive);
  const std::string cardTable = (home.path() / "beispiel" / "beispiel.tbo").string();
  CreateWindows();
  TF_wnplay* player = &windows->MediaPlayer();
  TF_wnlern* learning = &windows->Learning();
  ASSERT_FALSE(player->CanPlay());
  EXPECT_EQ(player->MPlayer->player(), nullptr);
  EXPECT_EQ(player->MPlayerSound->player(), nullptr);

  main->SetStartArgument(cardTable);
  ShowMain();
  ASSERT_TRUE(main->isVisible());
  ASSERT_TRUE(program.state.cardFile.open);

  main->findChild<QToolButton*>("TbLern")->click();
  QApplication::processEvents();
  ASSERT_TRUE(learning->isVisible());
  ASSERT_TRUE(learning->Session().Ready());
  // The first card is the home card, which records no judgement; the ones after it do.
  for (int judgement = 0; judgement < 3 && !program.state.cardFile.changed; ++judgement) {
    clock.Advance(7);
    QTest::keyClick(learning, Qt::Key_Return);
  }
  EXPECT_TRUE(program.state.cardFile.changed);
  EXPECT_TRUE(learning->Session().Ready());

  // Whatever the cards played so far, more sounds and a video bring no second report.
  program.services.media->PlaySound((home.path() / "beispiel" / "Sound" / "fleur.wav").string());
  program.services.media->PlaySound((home.path() / "beispiel" / "Sound" / "soleil.wav").string());
  windows->LearningVideo().PlayVideo((home.path() / "beispiel" / "film.mpg").string(), Rect{});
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
