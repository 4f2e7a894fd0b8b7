// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_states.h"

#include <algorithm>
#include <array>

#include "program/command_names.h"
#include "program/program.h"

namespace karteo {

namespace {

// Answers which main window commands a transition enables or disables, as lists of name and state;
// nothing here touches a menu or button itself. Two constant tables hold the states at program
// start and after a card file is opened, and the lists for creating and restoring are derived from
// the second by leaving names out. A command missing from a list keeps the state it had. The lists
// take no account of whether a command's window exists: that is a separate question, answered by
// CommandAvailable from the program's ports, and it has to be combined with them.
constexpr std::array kAtStart = {
    CommandState{main_command::kCardFileMenu, true},
    CommandState{main_command::kNewCardFile, true},
    CommandState{main_command::kOpenCardFile, true},
    CommandState{main_command::kQuickSelection, true},
    CommandState{main_command::kRestore, true},
    CommandState{main_command::kTransfer, true},
    CommandState{main_command::kEndProgram, true},
    CommandState{main_command::kViewMenu, true},
    CommandState{main_command::kSmallWindow, true},
    CommandState{main_command::kInformationMenu, true},
    CommandState{main_command::kHelp, true},
    CommandState{main_command::kAbout, true},
    CommandState{main_command::kOpenButton, true},
    CommandState{main_command::kHelpButton, true},
    CommandState{main_command::kEndButton, true},
    CommandState{main_command::kCardsMenu, false},
    CommandState{main_command::kLearn, false},
    CommandState{main_command::kResultsMenu, false},
    CommandState{main_command::kSettingsMenu, false},
    CommandState{main_command::kExchangeMenu, false},
    CommandState{main_command::kSave, false},
    CommandState{main_command::kSaveBackup, false},
    CommandState{main_command::kMakeIndex, false},
    CommandState{main_command::kStatisticsDeletion, false},
    CommandState{main_command::kRenumbering, false},
    CommandState{main_command::kLearnButton, false},
    CommandState{main_command::kEditorButton, false},
    CommandState{main_command::kGeneralOptionsButton, false},
    CommandState{main_command::kProgressChartButton, false},
    CommandState{main_command::kSaveButton, false},
};

// Also the base of the lists for creating and restoring, so an entry added or changed here reaches
// those two as well unless its name is left out there.
constexpr std::array kAfterOpening = {
    CommandState{main_command::kCardFileMenu, true},
    CommandState{main_command::kNewCardFile, true},
    CommandState{main_command::kOpenCardFile, true},
    CommandState{main_command::kStatisticsDeletion, true},
    CommandState{main_command::kSaveBackup, true},
    CommandState{main_command::kMakeIndex, true},
    CommandState{main_command::kRenumbering, true},
    CommandState{main_command::kEndProgram, true},
    CommandState{main_command::kCardsMenu, true},
    CommandState{main_command::kOverviewTable, true},
    CommandState{main_command::kEditor, true},
    CommandState{main_command::kLearn, true},
    CommandState{main_command::kResultsMenu, true},
    CommandState{main_command::kProgressChart, true},
    CommandState{main_command::kRetentionSums, true},
    CommandState{main_command::kSettingsMenu, true},
    CommandState{main_command::kLearningSettings, true},
    CommandState{main_command::kVirtualWeighting, true},
    CommandState{main_command::kGeneralOptions, true},
    CommandState{main_command::kExchangeMenu, true},
    CommandState{main_command::kExport, true},
    CommandState{main_command::kImport, true},
    CommandState{main_command::kLearnButton, true},
    CommandState{main_command::kEditorButton, true},
    CommandState{main_command::kGeneralOptionsButton, true},
    CommandState{main_command::kProgressChartButton, true},
    CommandState{main_command::kSave, false},
    CommandState{main_command::kTransfer, false},
    CommandState{main_command::kSaveButton, false},
};

// Copies the opening table without the named commands and keeps the order of the rest. Leaving a
// command out is not the same as disabling it: its state is then not mentioned at all. A name that
// the table does not hold has no effect.
std::vector<CommandState> AfterOpeningWithout(std::initializer_list<std::string_view> kept) {
  std::vector<CommandState> states;
  for (const CommandState& state : kAfterOpening) {
    if (std::find(kept.begin(), kept.end(), state.name) == kept.end()) states.push_back(state);
  }
  return states;
}

// The commands that open a window of another part of the program, with the port of that
// window.
struct WindowCommand {
  std::string_view name;
  // A function rather than a port pointer, because the table is a compile-time constant while the
  // ports belong to a Program that is only known when the question is asked.
  WindowPort* (*port)(const Ports&);
};

// Turns a member of Ports into a plain function. Each member gives its own instantiation, whose
// address is a constant and can therefore stand in the table below.
template <auto member>
WindowPort* PortOf(const Ports& ports) {
  return ports.*member;
}

// A menu item and its toolbar button name the same port, as kLearn and kLearnButton do, so both
// become available together. A command that opens a window through a port needs an entry here, or
// it counts as available even while that port is null.
constexpr std::array kWindowCommands = {
    WindowCommand{main_command::kLearn, PortOf<&Ports::learning>},
    WindowCommand{main_command::kLearnButton, PortOf<&Ports::learning>},
    WindowCommand{main_command::kEditor, PortOf<&Ports::editor>},
    WindowCommand{main_command::kEditorButton, PortOf<&Ports::editor>},
    WindowCommand{main_command::kOverviewTable, PortOf<&Ports::overviewTable>},
    WindowCommand{main_command::kProgressChart, PortOf<&Ports::progressChart>},
    WindowCommand{main_command::kProgressChartButton, PortOf<&Ports::progressChart>},
    WindowCommand{main_command::kCardStatistics, PortOf<&Ports::cardStatistics>},
    WindowCommand{main_command::kRetentionSums, PortOf<&Ports::retentionSums>},
    WindowCommand{main_command::kStatisticsDeletion, PortOf<&Ports::statisticsDeletion>},
    WindowCommand{main_command::kLearningSettings, PortOf<&Ports::learningSettings>},
    WindowCommand{main_command::kVirtualWeighting, PortOf<&Ports::virtualWeighting>},
    WindowCommand{main_command::kGeneralOptions, PortOf<&Ports::generalOptions>},
    WindowCommand{main_command::kGeneralOptionsButton, PortOf<&Ports::generalOptions>},
    WindowCommand{main_command::kExport, PortOf<&Ports::exportCards>},
    WindowCommand{main_command::kImport, PortOf<&Ports::importCards>},
    WindowCommand{main_command::kTransfer, PortOf<&Ports::transfer>},
    WindowCommand{main_command::kRenumbering, PortOf<&Ports::renumbering>},
};

}  // namespace

// The span refers to a constant that lives as long as the program, so callers may keep it.
std::span<const CommandState> CommandsAtStart() { return kAtStart; }

std::span<const CommandState> CommandsAfterOpening() { return kAfterOpening; }

// Built anew on each call: the 29 entries of the opening table less two give 27. The caller owns
// the vector and must keep it alive while a span refers to it.
std::vector<CommandState> CommandsAfterCreating() {
  return AfterOpeningWithout({main_command::kRenumbering, main_command::kRetentionSums});
}

std::vector<CommandState> CommandsAfterRestore() {
  std::vector<CommandState> states = AfterOpeningWithout(
      {main_command::kStatisticsDeletion, main_command::kRenumbering, main_command::kTransfer});
  // Changes the copies only, not the shared table. With the transfer left out, the two save
  // commands are the last disabled entries, so all 26 remaining ones end up enabled.
  for (CommandState& state : states) {
    if (state.name == main_command::kSave || state.name == main_command::kSaveButton)
      state.enabled = true;
  }
  return states;
}

// Both commands get the same flag, so the menu item and the button cannot disagree.
std::array<CommandState, 2> SaveCommandsFor(bool changed) {
  return {CommandState{main_command::kSaveButton, changed},
          CommandState{main_command::kSave, changed}};
}

bool CommandAvailable(const Program& program, std::string_view name) {
  for (const WindowCommand& command : kWindowCommands) {
    // The port is read at each call, so the answer can change once a port has been set.
    if (command.name == name) return command.port(program.ports) != nullptr;
  }
  // Names without an entry, such as submenus or saving, depend on no port; a misspelt name ends
  // here too and counts as available.
  return true;
}

}  // namespace karteo
