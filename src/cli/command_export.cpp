// SPDX-License-Identifier: GPL-3.0-or-later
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

int RunExport(const CommandLine& arguments) {
  const std::optional<std::string> format = arguments.Value("--format");
  // Unknown names are turned away here, so further down a format that is neither tsv nor table can
  // only be cards.
  if (format && *format != "cards" && *format != "table" && *format != "tsv") {
    return WrongCall("--format nimmt cards, table oder tsv, nicht " + *format + ".");
  }
  // An empty optional never equals a text, so without --format this is false.
  const bool list = format == "tsv";
  // --format wins over --table: "--format cards --table" writes text cards. The flag counts only
  // when no format is named.
  const bool table = format ? *format == "table" : arguments.Has("--table");
  int refused = 0;
  const std::optional<ChosenSeparators> separators = ChooseSeparators(arguments, table, refused);
  // ChooseSeparators leaves the exit status in `refused` when it returns nothing.
  if (!separators) return refused;
  const char separator = separators->separator;
  // The second character depends on the format: the card separator for text cards, the replacement
  // for quotes in a table.
  const char second = separators->second;
  CardFile cardFile;
  QuietDialogs dialogs;
  SystemRandom random;
  SystemClock clock;
  const std::string& path = arguments.positional[0];
  const std::string& out = arguments.positional[1];
  if (!LoadForCommand(cardFile, path, dialogs, random, clock)) return 2;
  // The list is tested first and takes no separators; --plain matters to it alone. The exporter
  // returns the whole output in memory, so the output file is not touched until the export has
  // ended.
  const ExportOutcome outcome =
      list    ? ExportTabSeparated(cardFile.cards, arguments.Has("--plain"))
      : table ? ExportCardTable(cardFile.cards, separator, second)
              : ExportTextCards(cardFile.cards, separator, second);
  if (!WriteFileSafely(out, outcome.fileBytes)) {
    std::cerr << "karteo-tool: " << out << " kann nicht geschrieben werden.\n";
    return 2;
  }
  std::cout << outcome.cardsWritten << " Karten exportiert nach " << out << "\n";
  // A stopped export has still written its file and printed its count; status 1 tells this apart
  // from the 2 of a failed load or write.
  if (outcome.stopped) {
    std::cerr << outcome.status << "\n";
    return 1;
  }
  return 0;
}

const CommandRegistration registration(
    "export", {.usage = "export KARTEI.tbo AUSGABE [--table] [--separator CODE] "
                        "[--card-separator CODE] [--quote CODE] [--format cards|table|tsv] "
                        "[--plain]",
               .summary = "Exportiert die Karten in die Datei AUSGABE als Textkarten, mit --table "
                          "(oder --format table) als Tabellentext oder mit --format tsv als "
                          "tabulatorgetrennte Liste in UTF-8 für andere Programme, mit --plain "
                          "ohne Auszeichnungen; --separator trennt Vorder- und Rückseite, "
                          "--card-separator die Karten, --quote ersetzt Anführungszeichen der "
                          "Tabelle.",
               .flags = {"--table", "--plain"},
               .options = {"--separator", "--card-separator", "--quote", "--format"},
               .fewestPositional = 2,
               .mostPositional = 2,
               .run = RunExport});

}  // namespace
}  // namespace karteo::cli
