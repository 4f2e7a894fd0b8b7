// karteo-tool check: opens a card file with every check the program makes and reports what
// it found, without changing any file.
#include <iostream>

#include "cli/command_registry.h"
#include "storage/card_file_check.h"

namespace karteo::cli {
namespace {

int RunCheck(const std::vector<std::string>& arguments) {
  if (arguments.size() != 1) {
    std::cerr << "usage: karteo-tool check FILE.tbo\n";
    return 2;
  }
  const CardFileCheck check = CheckCardFile(arguments[0]);
  if (check.refused) {
    std::cerr << "karteo-tool: " << arguments[0] << " refused: " << MessageAsOneLine(check.refusal)
              << "\n";
    return 2;
  }
  // The faults are what a script checking card files wants to see apart from the summary.
  for (const std::string& finding : check.findings) std::cerr << finding << "\n";
  std::cout << "cards: " << check.cardCount << "\n"
            << "highest card ID: " << check.highestCardId << "\n";
  return check.positionIndexValid && check.linkIndexValid ? 0 : 1;
}

const CommandRegistration registration(
    "check", {"check FILE.tbo",
              "Checks a card file and its index tables as opening does, changing nothing "
              "(exit 0: indexes valid, 1: they would be rebuilt, 2: refused).",
              RunCheck});

}  // namespace
}  // namespace karteo::cli
