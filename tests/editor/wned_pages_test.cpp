// SPDX-License-Identifier: GPL-3.0-or-later
// What the editor's attachment and hypertext pages play and draw: the sides' sounds and
// videos, and links coloured by the learning state of their target as on the learning window.
#include <QImage>
#include <QScrollBar>

#include "editor_window_fixture.h"
#include "hypertext/fr_html.h"
#include "support/fake_clock.h"

namespace karteo {
namespace {

using testing::EditorWindowTest;
using testing::TestCard;

// Opens the editor with a fixed clock and recording media players, then checks what its pages play
// and in which colours they draw links. EditorPagesTest builds the window itself so that the clock
// is in place first and each video panel gets its own recorder. OpenOn loads the cards, builds the
// link index and opens the window; sounds go to the fixture's shared recorder. Link colours are
// judged by counting pixels of the drawn page, with times given relative to this moment.
constexpr std::uint32_t kNow = 1'700'000'000;
constexpr std::uint32_t kDay = 86400;

// Known an hour ago with a retention time of ten days: not due.
TestCard Resting(long id) {
  // The time row starts with the newest answer, an hour ago, followed by one two days ago. The
  // score is the retention time in seconds, 10 * 86400 = 864000, so 860400 seconds remain until
  // the card is due.
  return TestCard(id, "ruht", "-")
      .RawYesNoRow("ww")
      .RawTimeRow(std::to_string(kNow - 3600) + " " + std::to_string(kNow - 2 * kDay))
      .RawScore("000864000");
}

class EditorPagesTest : public EditorWindowTest {
 protected:
  // The window is created here and not left to Open, because SetVideoMedia needs it before any
  // card is shown.
  EditorPagesTest() {
    program.services.clock = &clock;
    window = std::make_unique<TF_wned>(program);
    window->SetVideoMedia(&frontVideo, &backVideo);
  }
  void OpenOn(const testing::CardFileBuilder& builder) {
    Load(builder);
    // Built from the loaded cards, hence after Load, and ready before the window draws its first
    // link.
    BuildLinkIndex(program.state.cardFile, dialogs);
    Open();
  }
  // How many pixels of the drawn side are near the colour.
  int PixelsNear(TFrameHtml* frame, const QColor& colour) {
    // Draws the widget into an image and counts the pixels whose red, green and blue each differ
    // by less than 50 from the wanted colour. The margin takes in softened letter edges. For green
    // (0, 128, 0) a pixel (40, 150, 30) counts, while black text does not, being 128 away in
    // green.
    const QImage drawn = frame->PaintBox()->grab().toImage();
    int near = 0;
    for (int y = 0; y < drawn.height(); ++y) {
      for (int x = 0; x < drawn.width(); ++x) {
        const QColor pixel = drawn.pixelColor(x, y);
        near += std::abs(pixel.red() - colour.red()) < 50 &&
                std::abs(pixel.green() - colour.green()) < 50 &&
                std::abs(pixel.blue() - colour.blue()) < 50;
      }
    }
    return near;
  }

  testing::FakeClock clock{kNow};
  // Separate recorders for front and back show which panel a video was sent to.
  testing::RecordingMedia frontVideo;
  testing::RecordingMedia backVideo;
};

TEST_F(EditorPagesTest, TheFrontSoundPlaysWithTheCardAndEachSidesSoundWithItsPage) {
  dir.Write("vorn.wav", "RIFF");
  dir.Write("hinten.wav", "RIFF");
  testing::CardFileBuilder builder;
  builder.Add(TestCard(1, "Hund #WAVE:vorn.wav", "dog #WAVE:hinten.wav"));
  OpenOn(builder);
  // Opening the card already plays the front sound. Changing to the back adds the second, and
  // returning to the front plays the front sound again.
  ASSERT_EQ(media.sounds.size(), 1u);
  EXPECT_NE(media.sounds[0].find("vorn.wav"), std::string::npos);
  window->PageControlEdit->setCurrentIndex(TF_wned::kBackPage);
  ASSERT_EQ(media.sounds.size(), 2u);
  EXPECT_NE(media.sounds[1].find("hinten.wav"), std::string::npos);
  window->PageControlEdit->setCurrentIndex(TF_wned::kFrontPage);
  EXPECT_EQ(media.sounds.size(), 3u);
}

TEST_F(EditorPagesTest, EachVideoPagePlaysItsSidesVideoInItsPanel) {
  dir.Write("vorn.avi", "RIFF");
  dir.Write("hinten.avi", "RIFF");
  testing::CardFileBuilder builder;
  builder.Add(TestCard(1, "Hund #PLAY:vorn.avi", "dog #PLAY:hinten.avi"));
  OpenOn(builder);
  // Unlike a sound, a video waits until its page is shown.
  EXPECT_TRUE(frontVideo.videos.empty());
  window->PageControlEdit->setCurrentIndex(TF_wned::kVideoPageH);
  ASSERT_EQ(backVideo.videos.size(), 1u);
  EXPECT_NE(backVideo.videos[0].find("hinten.avi"), std::string::npos);
  const QRect panel = window->PanelVideoH->geometry();
  const Rect area = backVideo.videoAreas[0];
  EXPECT_EQ(QRect(area.left, area.top, area.Width(), area.Height()), panel);
  window->PageControlEdit->setCurrentIndex(TF_wned::kVideoPageV);
  ASSERT_EQ(frontVideo.videos.size(), 1u);
  EXPECT_NE(frontVideo.videos[0].find("vorn.avi"), std::string::npos);
  // The shared player must stay out of it, or the video would not appear in the page's panel.
  EXPECT_TRUE(media.videos.empty());
}

TEST_F(EditorPagesTest, LinksShowTheLearningStateOfTheirTarget) {
  testing::CardFileBuilder builder;
  builder.Add(TestCard(1, "<a href=\"2\">Ziel</a> <a href=\"2\">Ziel</a>", "-"));
  builder.Add(Resting(2));
  builder.Add(TestCard(3, "<a href=\"4\">Ziel</a> <a href=\"4\">Ziel</a>", "-"));
  // The same two times as in Resting, but the newest answer is now f, which turns links to this
  // card red.
  builder.Add(TestCard(4).RawYesNoRow("fw").RawTimeRow(std::to_string(kNow - 3600) + " " +
                                                       std::to_string(kNow - 2 * kDay)));
  OpenOn(builder);
  const QColor green(0, 128, 0);
  const QColor red(255, 0, 0);
  // Record 2 is card 1, linking to the resting card 2; record 4 is card 3, linking to card 4. The
  // other colour must be absent altogether, so that a side drawn in both colours fails.
  for (const auto& [record, drawn, other] :
       {std::tuple{2, green, red}, std::tuple{4, red, green}}) {
    window->ScrollBarEditor->setValue(record);
    window->PageControlEdit->setCurrentIndex(TF_wned::kHtmlPageV);
    QApplication::processEvents();
    EXPECT_GT(PixelsNear(window->TFrameHtmlV, drawn), 10) << record;
    EXPECT_EQ(PixelsNear(window->TFrameHtmlV, other), 0) << record;
  }
}

}  // namespace
}  // namespace karteo
