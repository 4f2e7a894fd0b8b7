// karteo-tool weight FILE.tbo --start N --step N [--all], reset-stats FILE.tbo [--run K] and
// retention FILE.tbo: the statistics maintenance of the main window's dialogs without a
// window. The two that change cards rebuild the indexes and save as the program does.
#include <iostream>
#include <optional>

#include "analysis/statistics_maintenance.h"
#include "cli/command_registry.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "storage/card_file_open.h"
#include "storage/card_file_save.h"
#include "storage/index_build.h"
#include "storage/quiet_dialogs.h"

namespace karteo::cli {
namespace {

// Loads the card file as opening does, without recording it in the history; false (after a
// line on stderr) when it cannot be read.
bool Load(CardFile& cardFile, const std::string& path, QuietDialogs& dialogs) {
  SystemRandom random;
  SystemClock clock;
  const CardFileLoad load = LoadCardFile(cardFile, path, dialogs, random, clock);
  // A refusal and a table that did not load get the same line; the reason for a refusal is not
  // printed.
  if (load.refused || !load.cardTableLoaded) {
    std::cerr << "karteo-tool: cannot read " << path << "\n";
    return false;
  }
  return true;
}

// Rebuilds both indexes and saves; false (after the messages on stderr) when saving failed.
bool RebuildAndSave(CardFile& cardFile, QuietDialogs& dialogs) {
  // The indexes are rebuilt after the cards were changed and before saving, so the saved ones
  // match the saved cards.
  RebuildIndexes(cardFile, dialogs);
  cardFile.changed = true;
  const SaveOutcome saved = SaveCardFile(cardFile, dialogs);
  if (saved.AllSaved()) return true;
  for (const std::string& message : dialogs.messages)
    std::cerr << "karteo-tool: " << message << "\n";
  return false;
}

// The file must come first; the options may follow in any order. Both numbers are checked before
// the card file is loaded.
int RunWeight(const std::vector<std::string>& arguments) {
  std::optional<std::string> start;
  std::optional<std::string> step;
  bool all = false;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    if (arguments[i] == "--all") {
      all = true;
    } else if (arguments[i] == "--start" && i + 1 < arguments.size()) {
      start = arguments[++i];
    } else if (arguments[i] == "--step" && i + 1 < arguments.size()) {
      step = arguments[++i];
    } else {
      // Emptying start marks the whole line as wrong, so one check below covers an unknown option,
      // a lacking value and a missing option. For "FILE --start 5 --step" the last word has no
      // value, start is emptied and the usage is shown.
      start.reset();
      break;
    }
  }
  if (arguments.empty() || !start || !step) {
    std::cerr << "karteo-tool: usage: karteo-tool weight FILE.tbo --start N --step N [--all]\n";
    return 2;
  }
  // CheckWeighting takes the texts as typed and returns either the numbers or a fault with its
  // message. A fault gives exit code 1, while usage, loading and saving errors give 2.
  const WeightingInput input = CheckWeighting(*start, *step);
  if (input.fault != WeightingInput::Fault::kNone) {
    std::cerr << input.message << "\n";
    return 1;
  }
  CardFile cardFile;
  QuietDialogs dialogs;
  if (!Load(cardFile, arguments[0], dialogs)) return 2;
  // The count is kept until saving has succeeded, so the success line never appears for changes
  // that were not written.
  const int treated = WeightCards(cardFile.cards, input.start, input.step, all);
  if (!RebuildAndSave(cardFile, dialogs)) return 2;
  std::cout << treated << " Karten bearbeitet\n";
  return 0;
}

int RunResetStatistics(const std::vector<std::string>& arguments) {
  // Empty means that all statistics are deleted; a value limits the work to the badly known cards.
  std::optional<int> run;
  const bool plain = arguments.size() == 1;
  // The option is accepted only right after the file and only with 3, 4 or 5, so "--run 6" shows
  // the usage.
  const bool withRun = arguments.size() == 3 && arguments[1] == "--run" &&
                       (arguments[2] == "3" || arguments[2] == "4" || arguments[2] == "5");
  if (!plain && !withRun) {
    std::cerr << "karteo-tool: usage: karteo-tool reset-stats FILE.tbo [--run 3|4|5]\n";
    return 2;
  }
  // The check above guarantees a single digit, so subtracting '0' is enough: "4" gives 4.
  if (withRun) run = arguments[2][0] - '0';
  CardFile cardFile;
  QuietDialogs dialogs;
  if (!Load(cardFile, arguments[0], dialogs)) return 2;
  // Only the variant with a run length reads the position index, and it does so before
  // RebuildAndSave renews it.
  const int count = run ? RemoveBadlyKnownStatistics(cardFile.cards, cardFile.positionIndex, *run)
                        : DeleteAllStatistics(cardFile.cards);
  if (!RebuildAndSave(cardFile, dialogs)) return 2;
  std::cout << count << (run ? " Statistiken bereinigt\n" : " Statistiken gelöscht\n");
  return 0;
}

// This command only reads: it neither rebuilds the indexes nor saves, so the file needs no write
// access for it here.
int RunRetention(const std::vector<std::string>& arguments) {
  if (arguments.size() != 1) {
    std::cerr << "karteo-tool: usage: karteo-tool retention FILE.tbo\n";
    return 2;
  }
  CardFile cardFile;
  QuietDialogs dialogs;
  if (!Load(cardFile, arguments[0], dialogs)) return 2;
  // An empty result, rather than sums of zero, says that there is nothing to average, and ends
  // with exit code 1.
  const std::optional<RetentionSums> sums = SumRetentionTimes(cardFile.cards);
  if (!sums) {
    std::cerr << "karteo-tool: " << arguments[0] << " holds no cards\n";
    return 1;
  }
  std::cout << "total days: " << sums->totalDays << "\naverage days: " << sums->averageDays
            << "\ncards: " << sums->count << "\n";
  return 0;
}

// One registration for each command; main finds the function to run by the name given first.
const CommandRegistration weight(
    "weight", {"weight FILE.tbo --start N --step N [--all]",
               "Gives unworked cards (with --all every card) rising retention times as "
               "\"Lernkartei\" does, rebuilds the indexes and saves.",
               RunWeight});
const CommandRegistration resetStatistics(
    "reset-stats", {"reset-stats FILE.tbo [--run 3|4|5]",
                    "Deletes the statistics of all cards, or with --run of the cards whose "
                    "newest answers are not that many known ones; rebuilds the indexes and saves.",
                    RunResetStatistics});
const CommandRegistration retention(
    "retention", {"retention FILE.tbo",
                  "Sums the retention times of the worked cards: total and average in days, "
                  "count.",
                  RunRetention});

}  // namespace
}  // namespace karteo::cli
