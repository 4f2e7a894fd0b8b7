// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/tool_help.h"

#include "app/program_arguments.h"

namespace karteo::cli {

// Builds the German help texts from the registered commands, so a newly registered command appears
// in them without a change here. The general help and the help of a single command differ only in
// how much they list around the same usage and summary.
std::string UsageLine(const Command& command) { return "Aufruf: karteo-tool " + command.usage; }

std::string ToolUsageText() {
  std::string text =
      "Aufruf: karteo-tool BEFEHL [ARGUMENTE]\n"
      "       karteo-tool BEFEHL --help | --help | --version\n\n"
      "Bearbeitet Karteien von Karteo ohne Fenster, mit denselben Regeln wie das Programm.\n\n"
      "Befehle:\n";
  // The registered name is not printed, so each usage text must itself begin with it.
  for (const auto& [name, command] : Commands()) {
    text += "  " + command.usage + "\n" + WrapWords(command.summary, 6);
  }
  text += "\n" + WrapWords(
                     "\"--\" beendet die Optionen. Exit-Status: 0 erledigt, 1 abgelehnt "
                     "oder nichts gefunden, 2 eine Datei kann nicht geöffnet werden "
                     "oder ein falscher Aufruf.",
                     0);
  return text;
}

std::string CommandUsageText(const Command& command) {
  return UsageLine(command) + "\n\n" + WrapWords(command.summary, 0);
}

}  // namespace karteo::cli
