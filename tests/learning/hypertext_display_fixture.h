// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// On a real X server with a window manager: the learning window on a card file on disk whose
// cards all show one hypertext side, and how to compare the page on screen with what
// `karteo-tool render --png` draws of it. The including test program defines
// KARTEO_TOOL_PATH.
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <algorithm>
#include <string>

#include "hypertext/fr_html.h"
#include "learning_window_fixture.h"
#include "storage/card_file_open.h"
#include "storage/card_file_save.h"
#include "ui/qt_conversions.h"

namespace karteo::testing {

inline constexpr int kVideoWidth = 120;
inline constexpr int kVideoHeight = 90;

// Underlined text and text links (to cards never presented, blue, and to a card not known,
// red), a picture, a picture link, font sizes and styles, and a video area.
inline const std::string kSide =
    "Ein <u>unterstrichenes</u> Wort und <a href=\"000002\">ein Verweis</a> auf Karte 2.<br>"
    "<img src=\"bild.bmp\" border=\"1\"> Bild und <a href=\"000003\"><img src=\"foto.jpg\" "
    "border=\"2\"></a> Bildverweis<br>"
    "<b>Fett</b>, <i>kursiv</i> und <font size=\"16\"><u>gro\xDF</u> geschrieben</font><br>"
    "<embed src=\"film.avi\" width=\"120\" height=\"90\"> Video und "
    "<a href=\"000005\">ein roter Verweis</a><br>"
    "<u>Noch eine unterstrichene Zeile</u> am Ende";

class HypertextDisplayTest : public LearningWindowTest {
 protected:
  HypertextDisplayTest() {
    // A bitmap with a white ring (drawn transparent) around a blue middle, and a photo.
    QImage bitmap(40, 30, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    for (int y = 5; y < 25; ++y) {
      for (int x = 5; x < 35; ++x) bitmap.setPixelColor(x, y, QColor(20, 60, 200));
    }
    EXPECT_TRUE(bitmap.save(QString::fromStdString(dir.File("bild.bmp")), "BMP"));
    QImage photo(50, 36, QImage::Format_RGB32);
    photo.fill(QColor(200, 40, 40));
    EXPECT_TRUE(photo.save(QString::fromStdString(dir.File("foto.jpg")), "JPEG", 90));
    // Present, so the area is drawn; no media layer can play it.
    dir.Write("film.avi", "RIFF\x10\0\0\0AVI LIST no video in here");
  }

  // Writes the card file to disk, opens it as the program does and shows the learning window
  // on the left of the screen.
  void OpenOnDisk() {
    // Every card shows the side, whichever comes first; card 5 was not known last time.
    CardFileBuilder builder;
    builder.AddMany(4, 1, [](TestCard card, int) { return card.Question(kSide); });
    builder.Add(FailedCard(5).Question(kSide));
    builder.AddMany(7, 6, [](TestCard card, int) { return card.Question(kSide); });
    Load(builder);
    program.state.cardFile.positionIndexPath = dir.File("kartei.row");
    program.state.cardFile.linkIndexPath = dir.File("kartei.idt");
    ASSERT_TRUE(SaveCardFile(program.state.cardFile, dialogs).AllSaved());
    // The media player opens on the right, clear of the learning window.
    IniFile settings(program.state.cardFile.settingsPath);
    settings.WriteInteger("POS", "xP", 860);
    settings.WriteInteger("POS", "yP", 0);
    settings.WriteInteger("POS", "cxP", 400);
    settings.WriteInteger("POS", "cyP", 300);
    ASSERT_TRUE(OpenCardFile(program.state.cardFile, program.state.cardFile.cardTablePath, dialogs,
                             random, clock)
                    .opened);
    ShowWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->setGeometry(10, 40, 800, 700);
    Settle();
    ASSERT_EQ(window->Session().ShownSide(), CardSide::kFront);
    ASSERT_EQ(window->PageControlAnz->currentIndex(), 4);
  }

  QWidget* PaintBox() { return window->HtmlFrame().PaintBox(); }

  // Waits until the page stops changing: the renderer may grow the paint box, and the
  // window manager may move and resize the window, each followed by another paint.
  void Settle() {
    QImage previous;
    for (int round = 0; round < 60; ++round) {
      QTest::qWait(50);
      const QImage now = OnScreen();
      if (!previous.isNull() && now == previous) return;
      previous = now;
    }
    ADD_FAILURE() << "the hypertext page kept changing";
  }

  // The paint box as the X server shows it (the part the frame lets through).
  QImage OnScreen() {
    QWidget* viewport = window->HtmlFrame().viewport();
    const QRect box(PaintBox()->mapTo(viewport, QPoint(0, 0)), PaintBox()->size());
    const QRect visible = box.intersected(viewport->rect());
    const QPoint origin = viewport->mapTo(window.get(), visible.topLeft());
    return window->screen()
        ->grabWindow(window->winId(), origin.x(), origin.y(), visible.width(), visible.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }

  // What karteo-tool draws of the card's side at that width, as a user runs it.
  QImage ToolRender(int width) {
    const QString png = QString::fromStdString(dir.File("seite.png"));
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");  // the tool's own choice: offscreen
    tool.setProcessEnvironment(environment);
    tool.start(KARTEO_TOOL_PATH,
               {"render", QString::fromStdString(program.state.cardFile.cardTablePath),
                QString::fromStdString(Field(CurrentRecord(), "ID")), "--width",
                QString::number(width), "--png", png});
    EXPECT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    return QImage(png).convertToFormat(QImage::Format_RGB32);
  }

  // Every pixel of the screen image equals the tool's, except inside `skip`; where one image
  // is taller, its extra rows are the plain page.
  void ExpectSamePage(const QImage& screen, const QImage& tool, const QRect& skip = {}) {
    ASSERT_EQ(screen.width(), tool.width());
    const QRgb page = ToQColor(program.state.cardFile.display.frontPage).rgb();
    int differing = 0;
    QPoint first;
    for (int y = 0; y < std::max(screen.height(), tool.height()); ++y) {
      for (int x = 0; x < screen.width(); ++x) {
        if (skip.contains(x, y)) continue;
        const QRgb shown = y < screen.height() ? screen.pixel(x, y) : page;
        const QRgb drawn = y < tool.height() ? tool.pixel(x, y) : page;
        if (shown != drawn && differing++ == 0) first = QPoint(x, y);
      }
    }
    EXPECT_EQ(differing, 0) << "first at " << first.x() << "," << first.y();
    if (differing != 0) {
      screen.save(QString::fromStdString(dir.File("screen.png")));
      ADD_FAILURE() << "see " << dir.File("screen.png") << " and " << dir.File("seite.png");
    }
  }
};

}  // namespace karteo::testing
