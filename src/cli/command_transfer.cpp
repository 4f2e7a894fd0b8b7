// SPDX-License-Identifier: GPL-3.0-or-later
// karteo-tool transfer IN.txt NAME [--separator CODE] [--replace]: builds the card table
// NAME.tbo and its topic names in NAME.ini beside IN.txt from an export table of version 1;
// an existing NAME.tbo is replaced (and kept as NAME.tb~) only with --replace.
#include <iostream>

#include "cli/command_registry.h"
#include "cli/exchange_arguments.h"
#include "cli/write_failures.h"
#include "exchange/exchange_files.h"
#include "exchange/version1_transfer.h"

namespace karteo::cli {
namespace {

int RunTransfer(const CommandLine& arguments) {
  const std::optional<char> separator =
      SeparatorOption(arguments, "--separator", kDefaultFrontBackSeparator);
  if (!separator) return WrongCall(kSeparatorCodeFault);
  const std::string& in = arguments.positional[0];
  const std::string& name = arguments.positional[1];
  if (name.empty()) {
    std::cerr << TransferNameMissingStatus() << "\n";
    return 1;
  }
  // The name is that of a card file beside the source, never a path elsewhere.
  if (name.find('/') != std::string::npos || name == "." || name == "..") {
    return WrongCall("NAME ist der Name einer Kartei ohne Verzeichnis.");
  }
  const std::optional<std::string> table = ReadTextFile(in);
  if (!table) {
    return CannotRead(in);
  }
  const Version1Transfer transfer = TransferVersion1(*table, *separator);
  if (transfer.refusal) {
    std::cerr << *transfer.refusal << "\n";
    return 1;
  }
  const TransferTargets targets = TransferTargetsOf(in, name);
  if (TransferTargetExists(targets) && !arguments.Has("--replace")) {
    // The question of the window, answered "Nein": --replace is the "Ja".
    std::cerr << TransferReplaceQuestion(targets).substr(1) << " (--replace)\n";
    return 1;
  }
  switch (WriteTransfer(transfer, targets)) {
    case TransferWrite::kDone:
      break;
    case TransferWrite::kRefused:
    case TransferWrite::kCardTableNotWritten:
      std::cerr << "karteo-tool: " << targets.cardTablePath << " kann nicht geschrieben werden.\n";
      return 2;
    case TransferWrite::kTopicsNotWritten:
      return SettingsNotSaved(targets.settingsPath, errno);
  }
  std::cout << transfer.cardsWritten << " Karten übertragen nach " << targets.cardTablePath << "\n";
  return 0;
}

const CommandRegistration registration(
    "transfer", {.usage = "transfer EINGABE.txt NAME [--separator CODE] [--replace]",
                 .summary = "Baut die Kartei NAME.tbo neben EINGABE.txt aus einer Exporttabelle "
                            "der Version 1 auf; eine vorhandene ersetzt es nur mit --replace "
                            "und behält sie als NAME.tb~.",
                 .flags = {"--replace"},
                 .options = {"--separator"},
                 .fewestPositional = 2,
                 .mostPositional = 2,
                 .run = RunTransfer});

}  // namespace
}  // namespace karteo::cli
