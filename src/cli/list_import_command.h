// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The import of other programs' files for karteo-tool import: tab-separated lists, CSV and
// Anki packages.

#include <iostream>
#include <optional>
#include <string>

#include "cli/exchange_arguments.h"
#include "cli/loaded_card_file.h"
#include "exchange/anki_package.h"
#include "exchange/list_import.h"
#include "platform/files.h"

namespace karteo::cli {

// The kind of the import file: --format, else --table, else its name. Nothing for an unknown
// format.
inline std::optional<ImportKind> KindOption(const CommandLine& arguments) {
  const std::optional<std::string> format = arguments.Value("--format");
  if (!format) {
    if (arguments.Has("--table")) return ImportKind::kTable;
    return arguments.positional.size() == 2 ? ImportKindOfName(arguments.positional[1])
                                            : ImportKind::kTextCards;
  }
  if (*format == "cards") return ImportKind::kTextCards;
  if (*format == "table") return ImportKind::kTable;
  if (*format == "tsv") return ImportKind::kTabSeparated;
  if (*format == "csv") return ImportKind::kCsv;
  if (*format == "anki") return ImportKind::kAnki;
  return std::nullopt;
}

// Prints what the import did and saves; the exit code.
inline int FinishListImport(CardFile& cardFile, QuietDialogs& dialogs, bool imported,
                            const ImportReport& report, const std::string& status) {
  if (!imported) {
    std::cerr << status << "\n";
    return 1;
  }
  if (!SaveForCommand(cardFile, dialogs)) return 2;
  std::cout << report.cardsAdded << " Karten importiert in " << cardFile.cardTablePath << "\n"
            << report.Summary() << "\n";
  return 0;
}

// karteo-tool import FILE.tbo IN for a list or an Anki package.
inline int RunListImport(const CommandLine& arguments, ImportKind kind) {
  ListImportOptions options;
  options.header = arguments.Has("--header");
  if (const std::optional<std::string> delimiter = arguments.Value("--delimiter")) {
    if (*delimiter == "tab" || *delimiter == "\\t") {
      options.delimiter = '\t';
    } else if (delimiter->size() == 1) {
      options.delimiter = (*delimiter)[0];
    } else {
      return WrongCall("--delimiter nimmt ein Zeichen (oder tab), nicht " + *delimiter + ".");
    }
  }
  const std::string& in = arguments.positional[1];
  std::optional<std::string> bytes;
  if (kind != ImportKind::kAnki) {
    bytes = ReadWholeFile(in, LargestFileToHold());
    if (!bytes) {
      return CannotRead(in);
    }
  }
  CardFile cardFile;
  QuietDialogs dialogs;
  SystemRandom random;
  SystemClock clock;
  if (!LoadForCommand(cardFile, arguments.positional[0], dialogs, random, clock)) return 2;
  if (kind == ImportKind::kAnki) {
    const AnkiImportOutcome outcome = ImportAnkiPackage(cardFile, in, dialogs, random, clock);
    if (outcome.unreadable) {
      return CannotRead(in);
    }
    return FinishListImport(cardFile, dialogs, outcome.imported, outcome.report, outcome.status);
  }
  const ListImportOutcome outcome =
      ImportListFile(cardFile, *bytes, kind, options, dialogs, random, clock);
  return FinishListImport(cardFile, dialogs, outcome.imported, outcome.report, outcome.status);
}

}  // namespace karteo::cli
