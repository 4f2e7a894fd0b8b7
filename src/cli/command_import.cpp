// karteo-tool import FILE.tbo IN [--table] [--swap] [--topic N] [--separator CODE]
// [--card-separator CODE] [--quote CODE] [--format cards|table|tsv|csv|anki] [--delimiter C]
// [--header]: appends the cards of IN and saves the card file, or with --table replaces its
// card table by the table IN. The kind of IN follows from its name unless --format names it.
#include <charconv>
#include <iostream>

#include "cli/command_registry.h"
#include "cli/exchange_arguments.h"
#include "cli/list_import_command.h"
#include "cli/loaded_card_file.h"
#include "exchange/exchange_files.h"
#include "exchange/imported_cards.h"
#include "exchange/table_import.h"
#include "exchange/text_import.h"

namespace karteo::cli {
namespace {

constexpr const char* kUsage =
    "usage: karteo-tool import FILE.tbo IN [--table] [--swap] [--topic N] [--separator CODE] "
    "[--card-separator CODE] [--quote CODE] [--format cards|table|tsv|csv|anki] [--delimiter C] "
    "[--header]";

std::optional<int> TopicOption(const ExchangeArguments& arguments) {
  const std::optional<std::string> text = arguments.Value("--topic");
  if (!text) return 0;
  int topic = 0;
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), topic);
  if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
  return topic;
}

int ImportText(CardFile& cardFile, const std::string& text, const TextImportOptions& options,
               QuietDialogs& dialogs, Random& random, const Clock& clock) {
  const TextImportOutcome outcome =
      ImportTextCards(cardFile, text, options, dialogs, random, clock);
  if (!outcome.imported || outcome.cardsImported == 0) {
    std::cerr << (outcome.imported ? NoCardFoundRefusal() : outcome.status) << "\n";
    return 1;
  }
  if (!SaveForCommand(cardFile, dialogs)) return 2;
  std::cout << "imported " << outcome.cardsImported << " cards into " << cardFile.cardTablePath
            << "\n";
  return 0;
}

int ImportTable(CardFile& cardFile, const std::string& table, char separator, char quote) {
  const TableImportOutcome outcome = ImportCardTable(cardFile, table, separator, quote);
  if (!outcome.written) {
    std::cerr << (outcome.refused ? "" : "karteo-tool: ") << outcome.status << "\n";
    return outcome.refused ? 1 : 2;
  }
  std::cout << "imported " << outcome.lines << " cards as the card table of "
            << cardFile.cardTablePath << "\n";
  return 0;
}

int RunImport(const std::vector<std::string>& arguments) {
  const std::optional<ExchangeArguments> parsed = ParseExchangeArguments(
      arguments, {"--table", "--swap", "--header"},
      {"--topic", "--separator", "--card-separator", "--quote", "--format", "--delimiter"});
  const std::optional<int> topic = parsed ? TopicOption(*parsed) : std::nullopt;
  const std::optional<ImportKind> kind = parsed ? KindOption(*parsed) : std::nullopt;
  if (!parsed || parsed->positional.size() != 2 || !topic || !kind) {
    std::cerr << "karteo-tool: " << kUsage << "\n";
    return 2;
  }
  if (*kind != ImportKind::kTextCards && *kind != ImportKind::kTable) {
    return RunListImport(*parsed, *kind);
  }
  const bool table = *kind == ImportKind::kTable;
  int refused = 0;
  const std::optional<ChosenSeparators> separators = ChooseSeparators(*parsed, table, refused);
  if (!separators) return refused;
  const char separator = separators->separator;
  const char second = separators->second;
  const std::string& in = parsed->positional[1];
  const std::optional<std::string> text = ReadTextFile(in);
  if (!text) {
    std::cerr << "karteo-tool: cannot read " << in << "\n";
    return 2;
  }
  CardFile cardFile;
  QuietDialogs dialogs;
  SystemRandom random;
  SystemClock clock;
  if (!LoadForCommand(cardFile, parsed->positional[0], dialogs, random, clock)) return 2;
  if (table) return ImportTable(cardFile, *text, separator, second);
  return ImportText(cardFile, *text,
                    {.frontBackSeparator = separator,
                     .cardSeparator = second,
                     .topic = *topic,
                     .swap = parsed->flags.contains("--swap")},
                    dialogs, random, clock);
}

const CommandRegistration registration(
    "import",
    {"import FILE.tbo IN [--table] [--swap] [--topic N] [--separator CODE] [--card-separator "
     "CODE] [--quote CODE] [--format cards|table|tsv|csv|anki] [--delimiter C] [--header]",
     "Appends the cards of IN (text cards, tab-separated, CSV or an Anki package) and saves, or "
     "with --table replaces the card table by IN.",
     RunImport});

}  // namespace
}  // namespace karteo::cli
