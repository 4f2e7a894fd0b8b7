// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_states.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "program/program.h"
#include "support/recording_ports.h"

namespace karteo {
namespace {

// Checks which commands each program event switches on or off, and which commands can run with the
// ports that are set. StateOf looks a name up in a list of states and gives enabled, disabled, or
// no value when the list does not mention it. The last two must be kept apart: a list without an
// entry leaves that command as it was. CommandAvailable is a separate question, answered from the
// program's ports.
std::optional<bool> StateOf(std::span<const CommandState> states, std::string_view name) {
  const auto found = std::find_if(states.begin(), states.end(),
                                  [name](const CommandState& state) { return state.name == name; });
  if (found == states.end()) return std::nullopt;
  return found->enabled;
}

TEST(CommandStates, AtStartOnlyWhatNeedsNoCardFileIsEnabled) {
  for (const char* name : {"MFileNew", "MFileOpen", "MHistory", "MRestore", "MTransfer",
                           "MProgEnde", "TbOpen", "SpeedButton6", "SpeedButtonEnde"}) {
    EXPECT_EQ(StateOf(CommandsAtStart(), name), true) << name;
  }
  for (const char* name : {"MKarten", "MLernauswahl", "MResults", "MOptions", "MExpImp",
                           "MFileSave", "MFileSaveAs", "MMakeIndex", "MDelStat", "MNummerieren",
                           "TbLern", "TbEdit", "TbParam", "TbVert2", "TbSave"}) {
    EXPECT_EQ(StateOf(CommandsAtStart(), name), false) << name;
  }
}

TEST(CommandStates, OpeningEnablesTheCardCommandsAndDisablesSaveAndTransfer) {
  EXPECT_EQ(StateOf(CommandsAfterOpening(), "TbLern"), true);
  EXPECT_EQ(StateOf(CommandsAfterOpening(), "MNummerieren"), true);
  EXPECT_EQ(StateOf(CommandsAfterOpening(), "TbSave"), false);
  EXPECT_EQ(StateOf(CommandsAfterOpening(), "MFileSave"), false);
  EXPECT_EQ(StateOf(CommandsAfterOpening(), "MTransfer"), false);
}

TEST(CommandStates, CreatingLeavesRenumberingAndRetentionSumsAsTheyWere) {
  const std::vector<CommandState> creating = CommandsAfterCreating();
  EXPECT_EQ(StateOf(creating, "MNummerieren"), std::nullopt);
  EXPECT_EQ(StateOf(creating, "MBehaltenszeiten"), std::nullopt);
  EXPECT_EQ(StateOf(creating, "TbSave"), false);
  // The two commands checked above account for the whole difference, so a command added to one
  // list and not to the other fails here.
  EXPECT_EQ(creating.size(), CommandsAfterOpening().size() - 2);
}

TEST(CommandStates, RestoreEnablesSavingAndLeavesThreeCommandsAlone) {
  const std::vector<CommandState> restore = CommandsAfterRestore();
  EXPECT_EQ(StateOf(restore, "TbSave"), true);
  EXPECT_EQ(StateOf(restore, "MFileSave"), true);
  for (const char* kept : {"MDelStat", "MNummerieren", "MTransfer"}) {
    EXPECT_EQ(StateOf(restore, kept), std::nullopt) << kept;
  }
  EXPECT_EQ(StateOf(restore, "TbLern"), true);
}

TEST(CommandStates, BothSaveCommandsFollowTheChangedState) {
  // Both values are tried, since a list with fixed states would pass for one of them.
  for (const bool changed : {true, false}) {
    EXPECT_EQ(StateOf(SaveCommandsFor(changed), "TbSave"), changed);
    EXPECT_EQ(StateOf(SaveCommandsFor(changed), "MFileSave"), changed);
  }
}

TEST(CommandAvailability, ACommandWhoseWindowIsMissingIsUnavailableUntilItsPortIsSet) {
  Program program;
  EXPECT_FALSE(CommandAvailable(program, "TbLern"));
  EXPECT_FALSE(CommandAvailable(program, "MLernauswahl"));
  EXPECT_FALSE(CommandAvailable(program, "MTransfer"));
  EXPECT_TRUE(CommandAvailable(program, "MFileOpen"));
  // Availability is not the enabled state: TbSave is available here although it is disabled at the
  // start, because it needs no port.
  EXPECT_TRUE(CommandAvailable(program, "TbSave"));
  testing::RecordingLearningWindow learning;
  // One port serves both learning commands, while TbEdit stays unavailable because this port does
  // not serve it.
  program.ports.learning = &learning;
  EXPECT_TRUE(CommandAvailable(program, "TbLern"));
  EXPECT_TRUE(CommandAvailable(program, "MLernauswahl"));
  EXPECT_FALSE(CommandAvailable(program, "TbEdit"));
}

}  // namespace
}  // namespace karteo
