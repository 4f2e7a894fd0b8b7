#include "app/command_states.h"

#include <algorithm>
#include <array>

#include "program/program.h"

namespace karteo {

namespace {

constexpr std::array kAtStart = {
    CommandState{"MDatabase", true},       CommandState{"MFileNew", true},
    CommandState{"MFileOpen", true},       CommandState{"MHistory", true},
    CommandState{"MRestore", true},        CommandState{"MTransfer", true},
    CommandState{"MProgEnde", true},       CommandState{"MAnsicht", true},
    CommandState{"MVerkleinern", true},    CommandState{"Information", true},
    CommandState{"MHilfe", true},          CommandState{"MAbout", true},
    CommandState{"TbOpen", true},          CommandState{"SpeedButton6", true},
    CommandState{"SpeedButtonEnde", true}, CommandState{"MKarten", false},
    CommandState{"MLernauswahl", false},   CommandState{"MResults", false},
    CommandState{"MOptions", false},       CommandState{"MExpImp", false},
    CommandState{"MFileSave", false},      CommandState{"MFileSaveAs", false},
    CommandState{"MMakeIndex", false},     CommandState{"MDelStat", false},
    CommandState{"MNummerieren", false},   CommandState{"TbLern", false},
    CommandState{"TbEdit", false},         CommandState{"TbParam", false},
    CommandState{"TbVert2", false},        CommandState{"TbSave", false},
};

constexpr std::array kAfterOpening = {
    CommandState{"MDatabase", true},
    CommandState{"MFileNew", true},
    CommandState{"MFileOpen", true},
    CommandState{"MDelStat", true},
    CommandState{"MFileSaveAs", true},
    CommandState{"MMakeIndex", true},
    CommandState{"MNummerieren", true},
    CommandState{"MProgEnde", true},
    CommandState{"MKarten", true},
    CommandState{"MTabelle", true},
    CommandState{"MEditor", true},
    CommandState{"MLernauswahl", true},
    CommandState{"MResults", true},
    CommandState{"MEntwicklung", true},
    CommandState{"MBehaltenszeiten", true},
    CommandState{"MOptions", true},
    CommandState{"MLernvorgang", true},
    CommandState{"MLernkartei", true},
    CommandState{"MGrundeinstellungen", true},
    CommandState{"MExpImp", true},
    CommandState{"MExportieren", true},
    CommandState{"MImportieren", true},
    CommandState{"TbLern", true},
    CommandState{"TbEdit", true},
    CommandState{"TbParam", true},
    CommandState{"TbVert2", true},
    CommandState{"MFileSave", false},
    CommandState{"MTransfer", false},
    CommandState{"TbSave", false},
};

constexpr std::array kAfterSaving = {
    CommandState{"TbSave", false},
    CommandState{"MFileSave", false},
};

std::vector<CommandState> AfterOpeningWithout(std::initializer_list<std::string_view> kept) {
  std::vector<CommandState> states;
  for (const CommandState& state : kAfterOpening) {
    if (std::find(kept.begin(), kept.end(), state.name) == kept.end()) states.push_back(state);
  }
  return states;
}

// The commands that open a window of another part of the program, with the port of that
// window.
struct HookedCommand {
  std::string_view name;
  WindowPort* (*port)(const Ports&);
};

template <auto member>
WindowPort* PortOf(const Ports& ports) {
  return ports.*member;
}

constexpr std::array kHookedCommands = {
    HookedCommand{"MLernauswahl", PortOf<&Ports::learning>},
    HookedCommand{"TbLern", PortOf<&Ports::learning>},
    HookedCommand{"MEditor", PortOf<&Ports::editor>},
    HookedCommand{"TbEdit", PortOf<&Ports::editor>},
    HookedCommand{"MTabelle", PortOf<&Ports::overviewTable>},
    HookedCommand{"MEntwicklung", PortOf<&Ports::progressChart>},
    HookedCommand{"TbVert2", PortOf<&Ports::progressChart>},
    HookedCommand{"MDaten", PortOf<&Ports::cardStatistics>},
    HookedCommand{"MBehaltenszeiten", PortOf<&Ports::retentionSums>},
    HookedCommand{"MDelStat", PortOf<&Ports::statisticsDeletion>},
    HookedCommand{"MLernvorgang", PortOf<&Ports::learningSettings>},
    HookedCommand{"MLernkartei", PortOf<&Ports::virtualWeighting>},
    HookedCommand{"MGrundeinstellungen", PortOf<&Ports::generalOptions>},
    HookedCommand{"TbParam", PortOf<&Ports::generalOptions>},
    HookedCommand{"MExportieren", PortOf<&Ports::exportCards>},
    HookedCommand{"MImportieren", PortOf<&Ports::importCards>},
    HookedCommand{"MTransfer", PortOf<&Ports::transfer>},
    HookedCommand{"MNummerieren", PortOf<&Ports::renumbering>},
};

}  // namespace

std::span<const CommandState> CommandsAtStart() { return kAtStart; }

std::span<const CommandState> CommandsAfterOpening() { return kAfterOpening; }

std::vector<CommandState> CommandsAfterCreating() {
  return AfterOpeningWithout({"MNummerieren", "MBehaltenszeiten"});
}

std::vector<CommandState> CommandsAfterRestore() {
  std::vector<CommandState> states = AfterOpeningWithout({"MDelStat", "MNummerieren", "MTransfer"});
  for (CommandState& state : states) {
    if (state.name == "MFileSave" || state.name == "TbSave") state.enabled = true;
  }
  return states;
}

std::span<const CommandState> CommandsAfterSaving() { return kAfterSaving; }

bool CommandAvailable(const Program& program, std::string_view name) {
  for (const HookedCommand& command : kHookedCommands) {
    if (command.name == name) return command.port(program.ports) != nullptr;
  }
  return true;
}

}  // namespace karteo
