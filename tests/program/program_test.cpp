// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/program.h"

#include <gtest/gtest.h>

#include "support/recording_ports.h"

namespace karteo {
namespace {

using testing::RecordingEditor;
using testing::RecordingHelp;
using testing::RecordingMainWindow;

// Checks that Program and the window helpers work both with and without windows. The ports are
// pointers that a test fills with recording doubles. Without them the window calls do nothing,
// while a change is still marked in the program's state.
TEST(ProgramWithoutWindows, AChangeIsStillMarkedAndNothingElseHappens) {
  Program program;
  program.MarkChanged();
  EXPECT_TRUE(program.state.cardFile.changed);
  program.SetMainCommandEnabled("TbSave", true);
  program.SetStartButtonsVisible(false);
  program.ShowHelp(0);
  ShowWindow(program.ports.learning);
  CloseIfVisible(program.ports.editor);
  EXPECT_FALSE(IsVisible(program.ports.learning));
}

TEST(ProgramWithMainWindow, ReachesTheMainWindowThroughItsPort) {
  Program program;
  RecordingMainWindow main;
  program.ports.mainWindow = &main;
  program.MarkChanged();
  program.SetMainCommandEnabled("TbLern", false);
  program.SetStartButtonsVisible(false);
  EXPECT_TRUE(program.state.cardFile.changed);
  // The change must reach both places: the flag in the state and the window, which is told once.
  EXPECT_EQ(main.changes, 1);
  EXPECT_FALSE(main.commands.at("TbLern"));
  EXPECT_FALSE(main.startButtonsVisible);
}

TEST(ProgramWithHelp, ShowsTheTopicAskedFor) {
  Program program;
  RecordingHelp help;
  program.ports.help = &help;
  program.ShowHelp(20001);
  // Topic 0 is passed on like any other number.
  program.ShowHelp(0);
  EXPECT_EQ(help.topics, (std::vector<int>{20001, 0}));
}

TEST(WindowPorts, CloseOnlyAVisibleWindow) {
  RecordingEditor editor;
  // The editor has not been shown yet, so the close must not reach it.
  CloseIfVisible(&editor);
  EXPECT_EQ(editor.closes, 0);
  ShowWindow(&editor);
  EXPECT_TRUE(IsVisible(&editor));
  CloseIfVisible(&editor);
  EXPECT_EQ(editor.closes, 1);
  EXPECT_FALSE(IsVisible(&editor));
}

}  // namespace
}  // namespace karteo
