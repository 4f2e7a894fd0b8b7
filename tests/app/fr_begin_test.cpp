// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/fr_begin.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <vector>

#include "app/dloption.h"
#include "app/start_picture.h"
#include "app/wnjoke.h"
#include "platform/ini_file.h"
#include "shell_fixture.h"

namespace karteo {
namespace {

// Checks how the start frame arranges its background picture, title and four buttons for different
// window sizes and pictures. UseBackground prepares a picture file and its entry in the program
// settings, and has to run before ShowAt, which builds the windows, sizes them and forces a
// layout. After that the tests compare widget geometry. Later changes to the file take effect only
// through the reload flag or the options dialog, and both ways are covered.
class StartFrameTest : public testing::ShellTest {
 protected:
  // Stores a background picture of the given size in the program directory.
  void UseBackground(const std::string& stored, int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    // The file is saved as hinter.bmp whatever name is stored, so a test can store a name with
    // trailing blanks or one that leads to no picture.
    picture.save(QString::fromStdString(ProgramFile("hinter.bmp")), "BMP");
    IniFile(program.state.programSettingsPath).WriteString("Bckgr", "pic", stored);
  }

  void ShowAt(int width, int height) {
    CreateWindows();
    main->resize(width, height);
    ShowMain();
    // Fetched after CreateWindows, so that a second ShowAt within one test works on the frame of
    // the current main window.
    frame = main->FrameBegin1;
    frame->LayoutFrame();
  }

  // The title, where it is shown, lies clear of all four buttons.
  void ExpectTitleClearOfTheButtons() const {
    const QRect title = frame->LabelTitle->geometry();
    for (const QToolButton* button :
         {frame->BtQuick, frame->BtBeispiele, frame->BtBedienung, frame->BtTippen}) {
      // A hidden title passes, since its geometry may still overlap the buttons without being
      // drawn.
      EXPECT_FALSE(frame->LabelTitle->isVisible() && title.intersects(button->geometry()))
          << button->objectName().toStdString() << " under the title in a frame of "
          << frame->viewport()->width() << " x " << frame->viewport()->height();
    }
  }

  TFrameBegin* frame = nullptr;
};

TEST_F(StartFrameTest, TheNormalWindowShowsTheTitleAboveTheButtons) {
  ShowAt(800, 580);
  EXPECT_TRUE(frame->LabelTitle->isVisible());
  EXPECT_LE(frame->LabelTitle->geometry().bottom(), frame->BtQuick->geometry().top());
  ExpectTitleClearOfTheButtons();
}

TEST_F(StartFrameTest, TheSmallWindowDrawsNoTitleOverTheButtons) {
  CreateWindows();
  ShowMain();
  frame = main->FrameBegin1;
  main->MVerkleinern->trigger();
  // Lets the pending resize and layout events run; otherwise the old geometry would be measured.
  QApplication::processEvents();
  ASSERT_EQ(main->size(), QSize(800, 140));
  ExpectTitleClearOfTheButtons();
  // Intermediate heights are tried as well, because the title has to stay clear of the buttons, or
  // hidden, while the window grows again.
  for (int height : {160, 200, 260, 320}) {
    main->resize(800, height);
    QApplication::processEvents();
    ExpectTitleClearOfTheButtons();
  }
}

TEST_F(StartFrameTest, ALowPictureIsStretchedTo350PixelsAndCentred) {
  // The stored name carries blanks and a line end. The picture is only found if these are trimmed,
  // which the size below proves.
  UseBackground("hinter.bmp  \r\n", 200, 175);
  ShowAt(900, 700);
  const QSize shown = frame->ImageAnz->size();
  // The height of 175 is below 350, so both sides are doubled: 200 x 175 becomes 400 x 350.
  EXPECT_EQ(shown, QSize(400, 350));
  EXPECT_EQ(frame->PanelBmp->size(), shown);
  const QSize area = frame->viewport()->size();
  EXPECT_EQ(frame->PanelBmp->pos(),
            QPoint(CentredEdge(area.width(), 400), CentredEdge(area.height(), 350)));
  EXPECT_TRUE(frame->ImageAnz->isVisible());
}

TEST_F(StartFrameTest, APictureNarrowerThanTheButtonsLeavesEveryButtonWholeInView) {
  UseBackground("hinter.bmp", 200, 175);  // shown 400 pixels wide, the buttons need 512
  ShowAt(900, 700);
  const QRect picture = frame->PanelBmp->geometry();
  // The test only means something while the picture is narrower than the button row, so this is
  // settled first.
  ASSERT_EQ(picture.width(), 400);
  for (const QToolButton* button :
       {frame->BtQuick, frame->BtBeispiele, frame->BtBedienung, frame->BtTippen}) {
    // visibleRegion() leaves out whatever a parent or a covering widget cuts away. It equals the
    // full rectangle only if the whole button can be seen.
    EXPECT_EQ(button->visibleRegion().boundingRect(), button->rect())
        << button->objectName().toStdString() << " is cut off";
    EXPECT_TRUE(frame->viewport()->rect().contains(button->geometry()));
  }
  // The row stays centred on the picture, near its bottom.
  const int rowLeft = frame->BtQuick->geometry().left();
  const int rowRight = frame->BtTippen->geometry().right();
  // Halving whole pixels can shift the middle by one, hence the tolerance.
  EXPECT_LE(std::abs((rowLeft + rowRight) / 2 - picture.center().x()), 1);
  EXPECT_LT(frame->BtQuick->geometry().bottom(), picture.bottom());
}

TEST_F(StartFrameTest, WithoutAPictureThePanelFillsTheFrame) {
  // The stored name does not match the hinter.bmp that was written, so no picture is loaded.
  UseBackground("a.bm", 200, 175);
  ShowAt(800, 600);
  EXPECT_EQ(frame->PanelBmp->geometry(), QRect(QPoint(0, 0), frame->viewport()->size()));
  EXPECT_TRUE(frame->ImageAnz->pixmap().isNull());
}

TEST_F(StartFrameTest, APictureThatCannotBeReadLeavesThePlainFrame) {
  // The file exists but cannot be decoded. The frame must then look as it does without a picture,
  // and no message may appear.
  home.Write("kaputt.jpg", "no picture at all");
  IniFile(program.state.programSettingsPath).WriteString("Bckgr", "pic", "kaputt.jpg");
  ShowAt(800, 600);
  EXPECT_EQ(frame->PanelBmp->geometry(), QRect(QPoint(0, 0), frame->viewport()->size()));
  EXPECT_TRUE(dialogs.events.empty());
}

TEST_F(StartFrameTest, ANewBackgroundIsLoadedOnlyWhenTheReloadFlagIsSet) {
  UseBackground("hinter.bmp", 500, 400);
  ShowAt(900, 700);
  // At 400 pixels the height is above 350, so this picture keeps its own size.
  EXPECT_EQ(frame->ImageAnz->size(), QSize(500, 400));
  UseBackground("hinter.bmp", 200, 175);
  // The file on disk has changed, but a layout without the flag goes on using the picture already
  // loaded.
  frame->LayoutFrame();
  EXPECT_EQ(frame->ImageAnz->size(), QSize(500, 400));
  program.state.backgroundReload = true;
  frame->LayoutFrame();
  EXPECT_EQ(frame->ImageAnz->size(), QSize(400, 350));
}

// Where the picture, the title and the four buttons stand, and whether the title shows.
struct FrameGeometry {
  // Rectangles in the order GeometryOf adds them; the comparison depends on that order and
  // includes the title's visibility.
  std::vector<QRect> places;
  bool titleShown = false;
  friend bool operator==(const FrameGeometry&, const FrameGeometry&) = default;
};

FrameGeometry GeometryOf(const TFrameBegin& frame) {
  FrameGeometry geometry;
  // The element type is spelled out because the parts are pointers to different widget classes,
  // from which no common type could be deduced.
  for (const QWidget* part : std::initializer_list<const QWidget*>{
           frame.PanelBmp, frame.ImageAnz, frame.LabelTitle, frame.BtQuick, frame.BtBeispiele,
           frame.BtBedienung, frame.BtTippen}) {
    geometry.places.push_back(part->geometry());
  }
  geometry.titleShown = frame.LabelTitle->isVisible();
  return geometry;
}

TEST_F(StartFrameTest, ABackgroundChosenInTheOptionsIsLaidOutAtOnceAsAtAFreshStart) {
  ShowAt(900, 700);
  // The title has to be visible at first, or its disappearance further down would prove nothing.
  ASSERT_TRUE(frame->LabelTitle->isVisible());
  // The picture is chosen elsewhere and expected in the program directory by its name.
  QImage picture(600, 400, QImage::Format_RGB32);
  picture.fill(Qt::darkGreen);
  std::filesystem::create_directory(ProgramFile("bilder"));
  ASSERT_TRUE(picture.save(QString::fromStdString(ProgramFile("bilder/hinter.bmp")), "BMP"));
  ASSERT_TRUE(picture.save(QString::fromStdString(ProgramFile("hinter.bmp")), "BMP"));

  TF_dloption& options = windows->Options();
  options.Show();
  // Replaces the file chooser, so the click on the button gets a path without a real dialog
  // waiting for input.
  options.chooseBackground = [this] { return ProgramFile("bilder/hinter.bmp"); };
  QTest::mouseClick(options.BitBtnLogo, Qt::LeftButton);
  EXPECT_EQ(options.EditLogo->text(), "hinter.bmp");
  EXPECT_EQ(frame->ImageAnz->size(), QSize(600, 400));
  EXPECT_FALSE(frame->LabelTitle->isVisible());  // the picture takes the title's place
  const FrameGeometry chosen = GeometryOf(*frame);
  // Leaving the options with reject does not undo the choice: the picture was stored when it was
  // chosen, and the layout below relies on that.
  options.reject();

  // The next start lays the frame out from the stored name.
  program.state.backgroundReload = true;
  ShowAt(900, 700);
  EXPECT_EQ(GeometryOf(*frame), chosen);
}

TEST_F(StartFrameTest, TheHotSpotOfThePictureShowsASloganForTwoSeconds) {
  ShowAt(900, 700);
  QTest::mouseClick(frame->ImageAnz, Qt::LeftButton, {}, QPoint(100, 100));
  EXPECT_FALSE(windows->Slogan().isVisible());
  // Positions are relative to the picture widget. The click at 100, 100 lies outside the hot spot,
  // this one inside.
  QTest::mouseClick(frame->ImageAnz, Qt::LeftButton, {}, QPoint(400, 400));
  ASSERT_TRUE(windows->Slogan().isVisible());
  const std::string slogan = windows->Slogan().ImageJoke->accessibleName().toStdString();
  // Any entry of kSlogans is accepted, so the test does not depend on which one is shown.
  EXPECT_NE(std::find(std::begin(kSlogans), std::end(kSlogans), slogan), std::end(kSlogans));
  // Waits on a real timer; the limit of 3000 milliseconds leaves a second to spare beyond the two.
  QTRY_VERIFY_WITH_TIMEOUT(!windows->Slogan().isVisible(), 3000);
}

TEST_F(StartFrameTest, TheLearningWindowCanHideTheFourButtons) {
  ShowAt(800, 600);
  program.SetStartButtonsVisible(false);
  EXPECT_FALSE(frame->BtQuick->isVisible());
  EXPECT_FALSE(frame->BtTippen->isVisible());
  program.SetStartButtonsVisible(true);
  EXPECT_TRUE(frame->BtBeispiele->isVisible());
}

}  // namespace
}  // namespace karteo
