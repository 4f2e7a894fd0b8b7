// SPDX-License-Identifier: GPL-3.0-or-later
// karteo-tool reindex: rebuilds the position index and the link index of a card file and
// writes N.row and N.idt; the card table and its backup stay untouched.
#include <iostream>

#include "cli/command_registry.h"
#include "storage/card_file_check.h"

namespace karteo::cli {
namespace {

int RunReindex(const CommandLine& arguments) {
  const std::string& path = arguments.positional[0];
  const ReindexResult result = ReindexCardFile(path);
  if (result.refused) {
    std::cerr << "karteo-tool: " << path << " abgelehnt: " << MessageAsOneLine(result.refusal)
              << "\n";
    return 2;
  }
  for (const std::string& problem : result.problems) {
    std::cerr << "karteo-tool: " << problem << "\n";
  }
  if (result.unreadable) return 2;
  if (result.positionIndexWritten) std::cout << "geschrieben: " << result.positionIndexPath << "\n";
  if (result.linkIndexWritten) std::cout << "geschrieben: " << result.linkIndexPath << "\n";
  std::cout << "Karten: " << result.cardCount << "\n";
  return result.problems.empty() ? 0 : 1;
}

const CommandRegistration registration(
    "reindex",
    {.usage = "reindex KARTEI.tbo",
     .summary = "Baut beide Indextabellen einer Kartei neu auf und schreibt NAME.row und "
                "NAME.idt; die Kartentabelle bleibt, wie sie ist.",
     .run = RunReindex});

}  // namespace
}  // namespace karteo::cli
