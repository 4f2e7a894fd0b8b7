// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace karteo {

struct Program;

// One main window command (menu item, submenu or toolbar button, by objectName) and the state
// a transition gives it.
struct CommandState {
  std::string_view name;
  bool enabled;
  friend bool operator==(const CommandState&, const CommandState&) = default;
};

// At start: only what needs no card file is enabled.
std::span<const CommandState> CommandsAtStart();
// After a card file has been opened: everything that works on cards enabled, the save
// commands and the transfer disabled.
std::span<const CommandState> CommandsAfterOpening();
// After a new card file has been created: as after opening, but `MNummerieren` and
// `MBehaltenszeiten` keep their state.
std::vector<CommandState> CommandsAfterCreating();
// After a restore: as after opening, but `MDelStat`, `MNummerieren` and `MTransfer` keep their
// state, and `MFileSave` and `TbSave` are enabled (the restored card file counts as changed).
std::vector<CommandState> CommandsAfterRestore();
// The save menu item and the save button, which both say whether the card file has changed
// since it was last saved (enabled) or not (disabled).
std::array<CommandState, 2> SaveCommandsFor(bool changed);

// Whether the window a command opens exists: commands whose window another part of the
// program has not built stay disabled whatever a transition says.
bool CommandAvailable(const Program& program, std::string_view name);

}  // namespace karteo
