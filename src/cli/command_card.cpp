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

// Nine digits fit even a 32-bit long. Signs and blanks, which ParseDecimal would accept, are
// refused here.
bool IsNumber(const std::string& text) {
  return !text.empty() && text.size() <= 9 &&
         text.find_first_not_of("0123456789") == std::string::npos;
}

int RunCard(const std::vector<std::string>& arguments) {
  // A third argument other than --json leaves this false and so ends in the usage message.
  const bool json = arguments.size() == 3 && arguments[2] == "--json";
  if ((arguments.size() != 2 && !json) || !IsNumber(arguments[1])) {
    std::cerr << "karteo-tool: usage: karteo-tool card FILE.tbo ID [--json]\n";
    return 2;
  }
  const std::string& path = arguments[0];
  TTbo2 cards;
  // Set before Load, so that the separator is in place when the file is read.
  cards.Separator = kCardFileSeparator;
  if (!cards.Load(path)) {
    std::cerr << "karteo-tool: cannot read " << path << "\n";
    return 2;
  }
  const long id = static_cast<long>(ParseDecimal(arguments[1]));
  const int record = FindCardRecord(cards, id);
  // Record 0 means not found. This returns 1, whereas wrong usage and an unreadable file return 2.
  if (record == 0) {
    std::cerr << "karteo-tool: no card with ID " << id << " in " << path << "\n";
    return 1;
  }
  // For "cards/a.tbo" the settings come from "cards/a.ini".
  const SelectionSettings settings = LoadSelectionSettings(IniFile(SettingsPathOf(path)));
  const CardReport report = MakeCardReport(cards, record, settings, SystemClock().Now());
  // The JSON form gets its line end here; the text form is printed as it comes.
  std::cout << (json ? CardReportJson(report) + "\n" : CardReportText(report));
  return 0;
}

// Nothing here calls RunCard directly; this namespace-scope object hands it over under the name
// "card" when it is constructed.
const CommandRegistration registration(
    "card", {"card FILE.tbo ID [--json]",
             "Shows one card: its sides, learning history, both regression series, the "
             "retention time, Score and due time.",
             RunCard});

}  // namespace
}  // namespace karteo::cli
