// SPDX-License-Identifier: GPL-3.0-or-later
// karteo-tool remove-marked FILE.tbo: removes the cards marked for deletion ("<+++>" in the
// front side), as closing the editor does, rebuilds both indexes and saves the card file as
// the program does (with the automatic backup).
#include <iostream>

#include "cli/command_registry.h"
#include "cli/loaded_card_file.h"
#include "editor/editor_session.h"
#include "platform/clock.h"
#include "platform/random.h"

namespace karteo::cli {
namespace {

int RunRemoveMarked(const CommandLine& arguments) {
  const std::string& path = arguments.positional[0];
  CardFile cardFile;
  QuietDialogs dialogs;
  SystemRandom random;
  SystemClock clock;
  if (!LoadForCommand(cardFile, path, dialogs, random, clock)) return 2;
  const int removed = RemoveMarkedCards(cardFile, dialogs);
  if (removed == 0) {
    for (const std::string& message : dialogs.messages) {
      std::cerr << "karteo-tool: " << MessageAsOneLine(message) << "\n";
    }
    std::cerr << "karteo-tool: Keine Karte von " << path << " ist zum Löschen markiert.\n";
    return 1;
  }
  if (!SaveCardFile(cardFile, dialogs).AllSaved()) {
    std::cerr << "karteo-tool: " << path << " nicht gespeichert: "
              << (dialogs.messages.empty() ? std::string("Schreibfehler")
                                           : MessageAsOneLine(dialogs.messages.back()))
              << "\n";
    return 2;
  }
  std::cout << "entfernt: " << removed << "\n";
  std::cout << "Karten: " << cardFile.cards.RecordCount() - 2 << "\n";
  return 0;
}

const CommandRegistration registration(
    "remove-marked",
    {.usage = "remove-marked KARTEI.tbo",
     .summary = "Entfernt wie das Schließen des Editors die zum Löschen markierten Karten "
                "(\"<+++>\" auf der Vorderseite), baut beide Indexe neu auf und speichert.",
     .run = RunRemoveMarked});

}  // namespace
}  // namespace karteo::cli
