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

int RunTransfer(const std::vector<std::string>& arguments) {
  const std::optional<ExchangeArguments> parsed =
      ParseExchangeArguments(arguments, {"--replace"}, {"--separator"});
  if (!parsed || parsed->positional.size() != 2) {
    std::cerr << "karteo-tool: usage: karteo-tool transfer IN.txt NAME [--separator CODE] "
                 "[--replace]\n";
    return 2;
  }
  const std::optional<char> separator =
      SeparatorOption(*parsed, "--separator", kDefaultFrontBackSeparator);
  if (!separator) {
    std::cerr << "karteo-tool: a separator code is a number from -128 to 255\n";
    return 2;
  }
  const std::string& in = parsed->positional[0];
  const std::string& name = parsed->positional[1];
  if (name.empty()) {
    std::cerr << TransferNameMissingStatus() << "\n";
    return 1;
  }
  // The name is that of a card file beside the source, never a path elsewhere.
  if (name.find('/') != std::string::npos || name == "." || name == "..") {
    std::cerr << "karteo-tool: NAME is a card file name without a directory\n";
    return 2;
  }
  const std::optional<std::string> table = ReadTextFile(in);
  if (!table) {
    std::cerr << "karteo-tool: cannot read " << in << "\n";
    return 2;
  }
  const Version1Transfer transfer = TransferVersion1(*table, *separator);
  if (transfer.refusal) {
    std::cerr << *transfer.refusal << "\n";
    return 1;
  }
  const TransferTargets targets = TransferTargetsOf(in, name);
  if (TransferTargetExists(targets) && !parsed->flags.contains("--replace")) {
    // The question of the window, answered "Nein": --replace is the "Ja".
    std::cerr << TransferReplaceQuestion(targets).substr(1) << " (--replace)\n";
    return 1;
  }
  switch (WriteTransfer(transfer, targets)) {
    case TransferWrite::kDone:
      break;
    case TransferWrite::kRefused:
    case TransferWrite::kCardTableNotWritten:
      std::cerr << "karteo-tool: cannot write " << targets.cardTablePath << "\n";
      return 2;
    case TransferWrite::kTopicsNotWritten:
      return SettingsNotSaved(targets.settingsPath, errno);
  }
  std::cout << "transferred " << transfer.cardsWritten << " cards to " << targets.cardTablePath
            << "\n";
  return 0;
}

const CommandRegistration registration(
    "transfer", {"transfer IN.txt NAME [--separator CODE] [--replace]",
                 "Builds the card file NAME.tbo beside IN.txt from an export table of version 1; "
                 "--replace replaces an existing one.",
                 RunTransfer});

}  // namespace
}  // namespace karteo::cli
