// SPDX-License-Identifier: GPL-3.0-or-later
// karteo-tool check: opens a card file with every check the program makes and reports what
// it found, without changing any file.
#include <iostream>

#include "cli/command_registry.h"
#include "storage/card_file_check.h"

namespace karteo::cli {
namespace {

int RunCheck(const CommandLine& arguments) {
  const std::string& path = arguments.positional[0];
  const CardFileCheck check = CheckCardFile(path);
  if (check.refused) {
    std::cerr << "karteo-tool: " << path << " abgelehnt: " << MessageAsOneLine(check.refusal)
              << "\n";
    return 2;
  }
  // The faults are what a script checking card files wants to see apart from the summary.
  for (const std::string& finding : check.findings) std::cerr << finding << "\n";
  std::cout << "Karten: " << check.cardCount << "\n"
            << "höchste Kartennummer: " << check.highestCardId << "\n";
  return check.positionIndexValid && check.linkIndexValid ? 0 : 1;
}

const CommandRegistration registration(
    "check", {.usage = "check KARTEI.tbo",
              .summary = "Prüft eine Kartei und ihre Indextabellen wie das Öffnen, ohne etwas zu "
                         "ändern; jeder Fehler steht in einer Zeile der Fehlerausgabe (Exit-Status "
                         "0: Indexe gültig, 1: das Öffnen würde sie neu aufbauen, 2: abgelehnt).",
              .run = RunCheck});

}  // namespace
}  // namespace karteo::cli
