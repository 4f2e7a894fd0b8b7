// SPDX-License-Identifier: GPL-3.0-or-later
// karteo-tool card FILE.tbo ID [--json]: one card with its history and prediction.
#include <iostream>

#include "cards/history_rows.h"
#include "cli/cli_support.h"
#include "cli/command_registry.h"
#include "learning/card_report.h"
#include "platform/clock.h"
#include "platform/ini_file.h"
#include "storage/card_schema.h"

namespace karteo::cli {
namespace {

bool IsNumber(const std::string& text) {
  // Nine digits at most, so the largest number is 999999999, which fits a 32-bit long. Signs,
  // blanks and the empty text fail as well.
  return !text.empty() && text.size() <= 9 &&
         text.find_first_not_of("0123456789") == std::string::npos;
}

int RunCard(const CommandLine& arguments) {
  const bool json = arguments.Has("--json");
  // Tested before the card table is loaded, so a mistyped number costs no file access.
  if (!IsNumber(arguments.positional[1])) {
    return WrongCall("Die Kartennummer " + arguments.positional[1] + " ist keine Zahl.");
  }
  const std::string& path = arguments.positional[0];
  TTbo2 cards;
  cards.Separator = kCardFileSeparator;
  if (!cards.Load(path)) {
    return CannotRead(path);
  }
  const long id = static_cast<long>(ParseDecimal(arguments.positional[1]));
  const int record = FindCardRecord(cards, id);
  // Record 0 stands for "no card has this number", which ends the command with status 1.
  if (record == 0) {
    std::cerr << "karteo-tool: " << path << " hat keine Karte mit der Nummer " << id << ".\n";
    return 1;
  }
  // The settings are read from the .ini beside the table: "a/b.tbo" leads to "a/b.ini".
  const SelectionSettings settings = LoadSelectionSettings(IniFile(SettingsPathOf(path)));
  const CardReport report = MakeCardReport(cards, record, settings, SystemClock().Now());
  // The line end is added here for JSON only; the text report is printed as it comes.
  std::cout << (json ? CardReportJson(report) + "\n" : CardReportText(report));
  return 0;
}

// Fewest and most are both two, which is what lets RunCard index the path and the number directly.
const CommandRegistration registration(
    "card", {.usage = "card KARTEI.tbo NUMMER [--json]",
             .summary = "Zeigt eine Karte: ihre Seiten, die Lerngeschichte, beide "
                        "Regressionsreihen, die Behaltenszeit, Score und die Fälligkeit; mit "
                        "--json als ein JSON-Objekt für Skripte.",
             .flags = {"--json"},
             .fewestPositional = 2,
             .mostPositional = 2,
             .run = RunCard});

}  // namespace
}  // namespace karteo::cli
