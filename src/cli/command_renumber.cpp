// SPDX-License-Identifier: GPL-3.0-or-later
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

// Up to six digits and nothing else pass, so 999999 is the largest start; a sign, a space or an
// empty text is refused, while "0" is let through.
bool IsStartNumber(const std::string& text) {
  return !text.empty() && text.size() <= 6 &&
         text.find_first_not_of("0123456789") == std::string::npos;
}

int RunRenumber(const CommandLine& arguments) {
  const std::string start = arguments.Value("--start").value_or("1");
  if (!IsStartNumber(start)) {
    return WrongCall("Die Startnummer " + start + " ist keine Zahl mit höchstens 6 Ziffern.");
  }
  CardFile cardFile;
  QuietDialogs dialogs;
  SystemRandom random;
  SystemClock clock;
  if (!LoadForCommand(cardFile, arguments.positional[0], dialogs, random, clock)) return 2;
  const RenumberOutcome outcome = RenumberCards(cardFile, StartNumberOf(start), dialogs);
  if (!outcome.renumbered) {
    std::cerr << outcome.status << "\n";
    return 1;
  }
  // The tables stay as they were, so that the settings still point to the same cards.
  if (outcome.settingsError != 0)
    return SettingsNotSaved(cardFile.settingsPath, outcome.settingsError);
  if (!SaveForCommand(cardFile, dialogs)) return 2;
  std::cout << outcome.cardsRenumbered << " von " << outcome.cards
            << " Karten neu nummeriert; höchste Kartennummer " << outcome.highestCardId << "\n";
  return 0;
}

const CommandRegistration registration(
    "renumber",
    {.usage = "renumber KARTEI.tbo [--start N]",
     .summary = "Nummeriert die Karten ab N (ohne Angabe ab 1) fortlaufend neu, so dass jeder "
                "Verweis seine Karte behält, baut die Indexe neu auf und speichert.",
     .options = {"--start"},
     .run = RunRenumber});

}  // namespace
}  // namespace karteo::cli
