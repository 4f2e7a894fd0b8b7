// karteo-tool remove-marked FILE.tbo: removes the cards marked for deletion ("<+++>" in the
// front side), as closing the editor does, rebuilds both indexes and saves the card file as
// the program does (with the automatic backup).
#include <iostream>

#include "cli/command_registry.h"
#include "editor/editor_session.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "storage/card_file_check.h"
#include "storage/card_file_open.h"
#include "storage/card_file_save.h"
#include "storage/quiet_dialogs.h"

namespace karteo::cli {
namespace {

// Loads the card file, removes the marked cards in memory and saves only if at least one was
// removed. The load is checked twice: a refusal brings its own message, while a card table that
// did not load gets a general one. The dialogs object is shared by loading, removing and saving,
// and its collected messages are used to explain a run without a result. Exit code 1 means that
// nothing was removed, 2 a wrong call or a failed load or save.
int RunRemoveMarked(const std::vector<std::string>& arguments) {
  if (arguments.size() != 1) {
    std::cerr << "usage: karteo-tool remove-marked FILE.tbo\n";
    return 2;
  }
  const std::string& path = arguments[0];
  CardFile cardFile;
  QuietDialogs dialogs;
  SystemRandom random;
  SystemClock clock;
  const CardFileLoad load = LoadCardFile(cardFile, path, dialogs, random, clock);
  if (load.refused) {
    std::cerr << "karteo-tool: " << path << " refused: " << MessageAsOneLine(load.refusal) << "\n";
    return 2;
  }
  if (!load.cardTableLoaded) {
    std::cerr << "karteo-tool: cannot read " << path << "\n";
    return 2;
  }
  const int removed = RemoveMarkedCards(cardFile, dialogs);
  if (removed == 0) {
    for (const std::string& message : dialogs.messages) {
      std::cerr << "karteo-tool: " << MessageAsOneLine(message) << "\n";
    }
    std::cerr << "karteo-tool: no card of " << path << " is marked for deletion\n";
    return 1;
  }
  // A partial save counts as a failure too. The latest message is the one shown, with a fixed text
  // when there is none.
  if (!SaveCardFile(cardFile, dialogs).AllSaved()) {
    std::cerr << "karteo-tool: " << path << " not saved: "
              << (dialogs.messages.empty() ? std::string("write failed")
                                           : MessageAsOneLine(dialogs.messages.back()))
              << "\n";
    return 2;
  }
  std::cout << "removed: " << removed << "\n";
  // Two records of the table are not counted as cards, so 12 records give 10 cards.
  std::cout << "cards: " << cardFile.cards.RecordCount() - 2 << "\n";
  return 0;
}

const CommandRegistration registration(
    "remove-marked",
    {"remove-marked FILE.tbo",
     "Removes the cards marked for deletion (\"<+++>\" in the front side) as closing the editor "
     "does, rebuilds both indexes and saves the card file.",
     RunRemoveMarked});

}  // namespace
}  // namespace karteo::cli
