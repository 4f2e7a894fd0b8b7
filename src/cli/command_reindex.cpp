// karteo-tool reindex: rebuilds the position index and the link index of a card file and
// writes N.row and N.idt; the card table and its backup stay untouched.
#include <iostream>

#include "cli/command_registry.h"
#include "storage/card_file_check.h"

namespace karteo::cli {
namespace {

int RunReindex(const std::vector<std::string>& arguments) {
  if (arguments.size() != 1) {
    std::cerr << "usage: karteo-tool reindex FILE.tbo\n";
    return 2;
  }
  const ReindexResult result = ReindexCardFile(arguments[0]);
  if (result.refused) {
    std::cerr << "karteo-tool: " << arguments[0] << " refused: " << MessageAsOneLine(result.refusal)
              << "\n";
    return 2;
  }
  for (const std::string& problem : result.problems) {
    std::cerr << "karteo-tool: " << problem << "\n";
  }
  if (result.unreadable) return 2;
  if (result.positionIndexWritten) std::cout << "wrote " << result.positionIndexPath << "\n";
  if (result.linkIndexWritten) std::cout << "wrote " << result.linkIndexPath << "\n";
  std::cout << "cards: " << result.cardCount << "\n";
  return result.problems.empty() ? 0 : 1;
}

const CommandRegistration registration(
    "reindex",
    {"reindex FILE.tbo", "Rebuilds both index tables of a card file and writes N.row and N.idt.",
     RunReindex});

}  // namespace
}  // namespace karteo::cli
