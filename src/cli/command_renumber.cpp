// karteo-tool renumber FILE.tbo [--start N]: gives the cards consecutive numbers from N on
// (default 1), keeps every link reaching its card, rebuilds the indexes and saves.
#include <iostream>

#include "cli/command_registry.h"
#include "cli/exchange_arguments.h"
#include "cli/loaded_card_file.h"
#include "cli/write_failures.h"
#include "exchange/renumbering.h"

namespace karteo::cli {
namespace {

bool IsStartNumber(const std::string& text) {
  return !text.empty() && text.size() <= 6 &&
         text.find_first_not_of("0123456789") == std::string::npos;
}

int RunRenumber(const std::vector<std::string>& arguments) {
  const std::optional<ExchangeArguments> parsed =
      ParseExchangeArguments(arguments, {}, {"--start"});
  if (!parsed || parsed->positional.size() != 1) {
    std::cerr << "karteo-tool: usage: karteo-tool renumber FILE.tbo [--start N]\n";
    return 2;
  }
  const std::string start = parsed->Value("--start").value_or("1");
  if (!IsStartNumber(start)) {
    std::cerr << "karteo-tool: the start number " << start << " is not a number\n";
    return 2;
  }
  CardFile cardFile;
  QuietDialogs dialogs;
  SystemRandom random;
  SystemClock clock;
  if (!LoadForCommand(cardFile, parsed->positional[0], dialogs, random, clock)) return 2;
  const RenumberOutcome outcome = RenumberCards(cardFile, StartNumberOf(start), dialogs);
  if (!outcome.renumbered) {
    std::cerr << outcome.status << "\n";
    return 1;
  }
  // The tables stay as they were, so that the settings still point to the same cards.
  if (outcome.settingsError != 0)
    return SettingsNotSaved(cardFile.settingsPath, outcome.settingsError);
  if (!SaveForCommand(cardFile, dialogs)) return 2;
  std::cout << "renumbered " << outcome.cardsRenumbered << " of " << outcome.cards
            << " cards; highest card number " << outcome.highestCardId << "\n";
  return 0;
}

const CommandRegistration registration(
    "renumber",
    {"renumber FILE.tbo [--start N]",
     "Renumbers the cards from N on (default 1), keeping every link, and saves.", RunRenumber});

}  // namespace
}  // namespace karteo::cli
