// SPDX-License-Identifier: GPL-3.0-or-later
// karteo-tool export FILE.tbo OUT [--table] [--separator CODE] [--card-separator CODE]
// [--quote CODE]: writes the cards as text cards (format A) or as a table (format B).
#include <iostream>

#include "cli/command_registry.h"
#include "cli/exchange_arguments.h"
#include "cli/loaded_card_file.h"
#include "exchange/card_export.h"
#include "platform/files.h"

namespace karteo::cli {
namespace {

int RunExport(const CommandLine& arguments) {
  const bool table = arguments.Has("--table");
  int refused = 0;
  const std::optional<ChosenSeparators> separators = ChooseSeparators(arguments, table, refused);
  if (!separators) return refused;
  const char separator = separators->separator;
  const char second = separators->second;
  CardFile cardFile;
  QuietDialogs dialogs;
  SystemRandom random;
  SystemClock clock;
  const std::string& path = arguments.positional[0];
  const std::string& out = arguments.positional[1];
  if (!LoadForCommand(cardFile, path, dialogs, random, clock)) return 2;
  const ExportOutcome outcome = table ? ExportCardTable(cardFile.cards, separator, second)
                                      : ExportTextCards(cardFile.cards, separator, second);
  if (!WriteFileSafely(out, outcome.fileBytes)) {
    std::cerr << "karteo-tool: " << out << " kann nicht geschrieben werden.\n";
    return 2;
  }
  std::cout << outcome.cardsWritten << " Karten exportiert nach " << out << "\n";
  if (outcome.stopped) {
    std::cerr << outcome.status << "\n";
    return 1;
  }
  return 0;
}

const CommandRegistration registration(
    "export", {.usage = "export KARTEI.tbo AUSGABE [--table] [--separator CODE] "
                        "[--card-separator CODE] [--quote CODE]",
               .summary = "Exportiert die Karten als Textkarten oder mit --table als Tabellentext "
                          "in die Datei AUSGABE; --separator trennt Vorder- und Rückseite, "
                          "--card-separator die Karten, --quote ersetzt Anführungszeichen der "
                          "Tabelle.",
               .flags = {"--table"},
               .options = {"--separator", "--card-separator", "--quote"},
               .fewestPositional = 2,
               .mostPositional = 2,
               .run = RunExport});

}  // namespace
}  // namespace karteo::cli
