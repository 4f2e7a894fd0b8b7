// karteo-tool export FILE.tbo OUT [--table] [--separator CODE] [--card-separator CODE]
// [--quote CODE] [--format cards|table|tsv] [--plain]: writes the cards as text cards
// (format A), as a table (format B) or as a tab-separated list in UTF-8 for other programs
// (with --plain without markup).
#include <iostream>

#include "cli/command_registry.h"
#include "cli/exchange_arguments.h"
#include "cli/loaded_card_file.h"
#include "exchange/card_export.h"
#include "platform/files.h"

namespace karteo::cli {
namespace {

constexpr const char* kUsage =
    "usage: karteo-tool export FILE.tbo OUT [--table] [--separator CODE] [--card-separator CODE] "
    "[--quote CODE] [--format cards|table|tsv] [--plain]";

int RunExport(const std::vector<std::string>& arguments) {
  const std::optional<ExchangeArguments> parsed =
      ParseExchangeArguments(arguments, {"--table", "--plain"},
                             {"--separator", "--card-separator", "--quote", "--format"});
  const std::optional<std::string> format = parsed ? parsed->Value("--format") : std::nullopt;
  if (!parsed || parsed->positional.size() != 2 ||
      (format && *format != "cards" && *format != "table" && *format != "tsv")) {
    std::cerr << "karteo-tool: " << kUsage << "\n";
    return 2;
  }
  const bool list = format == "tsv";
  const bool table = format ? *format == "table" : parsed->flags.contains("--table");
  int refused = 0;
  const std::optional<ChosenSeparators> separators = ChooseSeparators(*parsed, table, refused);
  if (!separators) return refused;
  const char separator = separators->separator;
  const char second = separators->second;
  CardFile cardFile;
  QuietDialogs dialogs;
  SystemRandom random;
  SystemClock clock;
  const std::string& path = parsed->positional[0];
  const std::string& out = parsed->positional[1];
  if (!LoadForCommand(cardFile, path, dialogs, random, clock)) return 2;
  const ExportOutcome outcome =
      list    ? ExportTabSeparated(cardFile.cards, parsed->flags.contains("--plain"))
      : table ? ExportCardTable(cardFile.cards, separator, second)
              : ExportTextCards(cardFile.cards, separator, second);
  if (!WriteFileSafely(out, outcome.fileBytes)) {
    std::cerr << "karteo-tool: cannot write " << out << "\n";
    return 2;
  }
  std::cout << "exported " << outcome.cardsWritten << " cards to " << out << "\n";
  if (outcome.stopped) {
    std::cerr << outcome.status << "\n";
    return 1;
  }
  return 0;
}

const CommandRegistration registration(
    "export", {"export FILE.tbo OUT [--table] [--separator CODE] [--card-separator CODE] "
               "[--quote CODE] [--format cards|table|tsv] [--plain]",
               "Exports the cards as text cards, as a table text (--table) or as a tab-separated "
               "list in UTF-8 (--format tsv, --plain without markup).",
               RunExport});

}  // namespace
}  // namespace karteo::cli
