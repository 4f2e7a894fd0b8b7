// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt_program_windows.h"

#include <QApplication>
#include <QStringList>
#include <QTest>

#include "analysis/dldata.h"
#include "analysis/dlvert2.h"
#include "app/dloption.h"
#include "app/wnhelp.h"
#include "app/wnmain.h"
#include "app/wnplay.h"
#include "browse/wnsuch.h"
#include "browse/wntab.h"
#include "editor/wnautobild.h"
#include "editor/wnautolink.h"
#include "editor/wned.h"
#include "learning/dlparam.h"
#include "learning/wnlern.h"
#include "shell_fixture.h"

namespace karteo {
namespace {

// The names of the windows among `owner`'s children, in the order they joined it.
QStringList WindowsOf(const QObject& owner) {
  QStringList names;
  for (const QObject* child : owner.children()) {
    const auto* widget = qobject_cast<const QWidget*>(child);
    // The cast gives null for children that are not widgets, such as layouts, and isWindow() drops
    // the controls embedded in the owner. Windows owned by a child are not found, as only direct
    // children are visited.
    if (widget != nullptr && widget->isWindow()) names << widget->objectName();
  }
  return names;
}

int WindowsNamed(const QString& name) {
  int count = 0;
  // Looks through the whole application, hidden widgets and those without a parent included, so a
  // window is counted whoever owns it.
  for (const QWidget* widget : QApplication::allWidgets()) {
    if (widget->isWindow() && widget->objectName() == name) ++count;
  }
  return count;
}

class ProgramWindowsTest : public testing::ShellTest {};

// The loop checks that each of the thirty windows exists once, wherever it hangs; the list after
// it checks owner and order. Twenty-four of them are direct children of the main window. The other
// six are F_wnmain itself, F_wnplay, F_wnhelp, F_frage, F_wntab and F_wnsuch. A new window needs
// its name in the first list, and in the second at its place of joining if the main window owns
// it.
TEST_F(ProgramWindowsTest, CreatesEveryWindowOnceInTheProgramsOrder) {
  CreateWindows();
  for (const char* name :
       {"F_wnmain",  "F_wnlern",   "F_dlprogr",  "F_dlabout", "F_dlneu",    "F_dlquick",
        "F_dlinfo1", "F_dlinfo2",  "F_dloption", "F_wnplay",  "F_dlok",     "F_dlyesno",
        "F_wnjoke",  "F_wnhelp",   "F_frage",    "F_wned",    "F_dlnumm",   "F_dlexp",
        "F_dlimp",   "F_dltrans",  "F_wntab",    "F_wnsuch",  "F_dldata",   "F_dlvert2",
        "F_dlparam", "F_dlweight", "F_dldel",    "F_dlv1",    "F_autolink", "F_autobild"}) {
    EXPECT_EQ(WindowsNamed(name), 1) << name;
  }
  // The common windows come first, as the services need them; the main window adopts them.
  EXPECT_EQ(WindowsOf(*main),
            (QStringList{"F_dlok",    "F_dlyesno", "F_dlprogr",  "F_wnlern",  "F_dlabout",
                         "F_dlneu",   "F_dlquick", "F_dlinfo1",  "F_dlinfo2", "F_dloption",
                         "F_wnjoke",  "F_wned",    "F_dlnumm",   "F_dlexp",   "F_dlimp",
                         "F_dltrans", "F_dldata",  "F_dlvert2",  "F_dlparam", "F_dlweight",
                         "F_dldel",   "F_dlv1",    "F_autolink", "F_autobild"}));
  // The learning window plays the cards' media: the player window belongs to it.
  EXPECT_EQ(windows->MediaPlayer().parentWidget(), &windows->Learning());
}

TEST_F(ProgramWindowsTest, SetsTheServicesAndThePortsOfTheWindowsItBuilt) {
  // Emptied first, so that a service found below was set by CreateWindows and is not left over
  // from the fixture. Dialogs, clock and random must be the fixture's own objects; media and
  // renderer only have to exist.
  program.services = {};
  CreateWindows();
  const Services& services = program.services;
  EXPECT_EQ(services.dialogs, &dialogs);
  EXPECT_EQ(services.clock, &clock);
  EXPECT_EQ(services.random, &random);
  EXPECT_NE(services.media, nullptr);
  EXPECT_NE(services.renderer, nullptr);
  const Ports& ports = program.ports;
  // The casts pick the port part of each window, whose address can differ from that of its widget
  // part. The editor window stands behind two ports, editor and editorCursor.
  EXPECT_EQ(ports.mainWindow, static_cast<MainWindowPort*>(main));
  EXPECT_EQ(ports.learning, static_cast<LearningPort*>(&windows->Learning()));
  EXPECT_EQ(ports.mediaPlayer, static_cast<MediaPlayerPort*>(&windows->MediaPlayer()));
  EXPECT_EQ(ports.help, static_cast<HelpPort*>(&windows->Help()));
  EXPECT_EQ(ports.editor, static_cast<EditorPort*>(&windows->Editor()));
  EXPECT_EQ(ports.editorCursor, static_cast<EditorCursorPort*>(&windows->Editor()));
  EXPECT_EQ(ports.overviewTable, static_cast<OverviewTablePort*>(&windows->Overview()));
  EXPECT_EQ(ports.cardSearch, static_cast<CardSearchPort*>(&windows->Search()));
  EXPECT_EQ(ports.generalOptions, static_cast<WindowPort*>(&windows->Options()));
  EXPECT_EQ(ports.cardStatistics, static_cast<WindowPort*>(&windows->CardStatistics()));
  EXPECT_EQ(ports.progressChart, static_cast<WindowPort*>(&windows->ProgressChart()));
  EXPECT_EQ(ports.learningSettings, static_cast<WindowPort*>(&windows->LearningSettings()));
  EXPECT_EQ(ports.overviewMaps, static_cast<WindowPort*>(&windows->OverviewMaps()));
  EXPECT_EQ(ports.pictureCards, static_cast<PictureCardsPort*>(&windows->PictureCards()));
}

TEST_F(ProgramWindowsTest, AtTheEndNoWindowIsReachableAnyMore) {
  CreateWindows();
  // The program object outlives its windows, so their end has to clear the pointers it holds to
  // them. The names checked below include windows that the main window owned (F_wnlern, F_dlok)
  // and windows that it did not (F_wntab, F_wnsuch).
  windows.reset();
  // This pointer led into the windows just destroyed and must not be left dangling.
  main = nullptr;
  EXPECT_EQ(program.ports.mainWindow, nullptr);
  EXPECT_EQ(program.ports.learning, nullptr);
  EXPECT_EQ(program.services.renderer, nullptr);
  EXPECT_EQ(WindowsNamed("F_wnlern"), 0);
  EXPECT_EQ(WindowsNamed("F_wntab"), 0);
  EXPECT_EQ(WindowsNamed("F_wnsuch"), 0);
  EXPECT_EQ(WindowsNamed("F_dlok"), 0);
}

TEST_F(ProgramWindowsTest, ClosingTheLearningWindowClosesTheMediaPlayer) {
  CreateWindows();
  windows->Learning().show();
  windows->MediaPlayer().show();
  // Without this check the test would also pass if the player had never been shown.
  ASSERT_TRUE(windows->MediaPlayer().isVisible());
  windows->Learning().close();
  EXPECT_FALSE(windows->MediaPlayer().isVisible());
}

TEST_F(ProgramWindowsTest, TheMediaLayerStartsOnlyOnceTheMainWindowIsDrawn) {
  CreateWindows();
  TF_wnplay& player = windows->MediaPlayer();
  // Starting the media layer costs the start tens of milliseconds: the first window waits
  // for none of it.
  EXPECT_EQ(player.MPlayer->player(), nullptr);
  EXPECT_EQ(player.MPlayerSound->player(), nullptr);
  ShowMain();
  // Draws the window at once. The players are still created from the event loop, which qWaitFor
  // keeps running until the first one appears or its time is up.
  main->repaint();
  EXPECT_TRUE(QTest::qWaitFor([&] { return player.MPlayer->player() != nullptr; }));
  // Not waited for: the sound player has to exist by the time the wait has seen the first one.
  EXPECT_NE(player.MPlayerSound->player(), nullptr);
  EXPECT_TRUE(player.CanPlay());
}

}  // namespace
}  // namespace karteo
