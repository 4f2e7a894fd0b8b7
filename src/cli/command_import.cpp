// SPDX-License-Identifier: GPL-3.0-or-later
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

// Three results: 0 when the option is absent, the number when it is well formed, nothing when it
// is not, which RunImport reports as a wrong call.
std::optional<int> TopicOption(const CommandLine& arguments) {
  const std::optional<std::string> text = arguments.Value("--topic");
  if (!text) return 0;
  int topic = 0;
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), topic);
  // from_chars stops at the first character that does not fit, so the end must be compared too:
  // "12a" parses as 12 but leaves the "a" and is refused. An empty text or a number too large for
  // int sets the error.
  if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
  return topic;
}

int ImportText(CardFile& cardFile, const std::string& text, const TextImportOptions& options,
               QuietDialogs& dialogs, Random& random, const Clock& clock) {
  const TextImportOutcome outcome =
      ImportTextCards(cardFile, text, options, dialogs, random, clock);
  // Two cases end with status 1 and without saving: a refused import, explained by its own status
  // text, and one that ran but found no card.
  if (!outcome.imported || outcome.cardsImported == 0) {
    std::cerr << (outcome.imported ? NoCardFoundRefusal() : outcome.status) << "\n";
    return 1;
  }
  // Saving comes before the success message, so the count is printed only for cards that were
  // saved.
  if (!SaveForCommand(cardFile, dialogs)) return 2;
  std::cout << outcome.cardsImported << " Karten importiert in " << cardFile.cardTablePath
            << "\n";
  return 0;
}

// Unlike ImportText this makes no call to SaveForCommand; whether the table reached the disk is
// read from outcome.written.
int ImportTable(CardFile& cardFile, const std::string& table, char separator, char quote) {
  const TableImportOutcome outcome = ImportCardTable(cardFile, table, separator, quote);
  if (!outcome.written) {
    // A refused table gives status 1 and its message as it is; another failure gives status 2 and
    // the program's name in front.
    std::cerr << (outcome.refused ? "" : "karteo-tool: ") << outcome.status << "\n";
    return outcome.refused ? 1 : 2;
  }
  std::cout << outcome.lines << " Karten importiert als Kartentabelle von "
            << cardFile.cardTablePath << "\n";
  return 0;
}

int RunImport(const CommandLine& arguments) {
  const std::optional<int> topic = TopicOption(arguments);
  if (!topic) return WrongCall("Das Thema von --topic ist eine ganze Zahl.");
  const std::optional<ImportKind> kind = KindOption(arguments);
  if (!kind) {
    return WrongCall("--format nimmt cards, table, tsv, csv oder anki, nicht " +
                     arguments.Value("--format").value_or("") + ".");
  }
  // List formats branch off before any separator is chosen and get the whole command line, since
  // they have options of their own such as --delimiter and --header.
  if (*kind != ImportKind::kTextCards && *kind != ImportKind::kTable) {
    return RunListImport(arguments, *kind);
  }
  const bool table = *kind == ImportKind::kTable;
  int refused = 0;
  const std::optional<ChosenSeparators> separators = ChooseSeparators(arguments, table, refused);
  if (!separators) return refused;
  const char separator = separators->separator;
  const char second = separators->second;
  const std::string& in = arguments.positional[1];
  // The input is read before the card file is loaded, so an unreadable input ends the command with
  // the card file unopened.
  const std::optional<std::string> text = ReadTextFile(in);
  if (!text) {
    return CannotRead(in);
  }
  CardFile cardFile;
  QuietDialogs dialogs;
  SystemRandom random;
  SystemClock clock;
  if (!LoadForCommand(cardFile, arguments.positional[0], dialogs, random, clock)) return 2;
  // For a table `second` is the quote character, for text cards the separator between cards;
  // ChooseSeparators was told which by `table`.
  if (table) return ImportTable(cardFile, *text, separator, second);
  // The topic is 0 here when --topic was not given.
  return ImportText(cardFile, *text,
                    {.frontBackSeparator = separator,
                     .cardSeparator = second,
                     .topic = *topic,
                     .swap = arguments.Has("--swap")},
                    dialogs, random, clock);
}

const CommandRegistration registration(
    "import",
    {.usage = "import KARTEI.tbo EINGABE [--table] [--swap] [--topic N] [--separator CODE] "
              "[--card-separator CODE] [--quote CODE] [--format cards|table|tsv|csv|anki] "
              "[--delimiter C] [--header]",
     .summary = "Hängt die Karten aus EINGABE an (Textkarten, tabulatorgetrennt, CSV oder ein "
                "Anki-Paket, nach dem Namen oder --format) und speichert, oder ersetzt mit "
                "--table die Kartentabelle durch die Tabelle EINGABE (die alte bleibt als "
                "NAME.tb~); --swap tauscht Vorder- und Rückseite, --topic gibt den neuen Karten "
                "ein Thema, --delimiter nennt das Trennzeichen einer Liste, --header überspringt "
                "ihre Kopfzeile.",
     .flags = {"--table", "--swap", "--header"},
     .options = {"--topic", "--separator", "--card-separator", "--quote", "--format",
                 "--delimiter"},
     .fewestPositional = 2,
     .mostPositional = 2,
     .run = RunImport});

}  // namespace
}  // namespace karteo::cli
