// SPDX-License-Identifier: GPL-3.0-or-later
// karteo-tool weight FILE.tbo --start N --step N [--all], reset-stats FILE.tbo [--run K] and
// retention FILE.tbo: the statistics maintenance of the main window's dialogs without a
// window. The two that change cards rebuild the indexes and save as the program does.
#include <iostream>
#include <optional>

#include "analysis/statistics_maintenance.h"
#include "cli/command_registry.h"
#include "cli/loaded_card_file.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "storage/card_file_open.h"
#include "storage/card_file_save.h"
#include "storage/index_build.h"
#include "storage/quiet_dialogs.h"

namespace karteo::cli {
namespace {

// Loads the card file as opening does, without recording it in the history; false (after
// saying why on stderr) when it is refused or cannot be read.
bool Load(CardFile& cardFile, const std::string& path, QuietDialogs& dialogs) {
  SystemRandom random;
  SystemClock clock;
  return LoadForCommand(cardFile, path, dialogs, random, clock);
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

int RunWeight(const CommandLine& arguments) {
  const std::optional<std::string> start = arguments.Value("--start");
  const std::optional<std::string> step = arguments.Value("--step");
  const bool all = arguments.Has("--all");
  if (!start || !step) return WrongCall("--start und --step müssen angegeben werden.");
  const WeightingInput input = CheckWeighting(*start, *step);
  if (input.fault != WeightingInput::Fault::kNone) {
    std::cerr << input.message << "\n";
    return 1;
  }
  CardFile cardFile;
  QuietDialogs dialogs;
  if (!Load(cardFile, arguments.positional[0], dialogs)) return 2;
  const int treated = WeightCards(cardFile.cards, input.start, input.step, all);
  if (!RebuildAndSave(cardFile, dialogs)) return 2;
  std::cout << treated << " Karten bearbeitet\n";
  return 0;
}

int RunResetStatistics(const CommandLine& arguments) {
  std::optional<int> run;
  if (const std::optional<std::string> given = arguments.Value("--run")) {
    if (*given != "3" && *given != "4" && *given != "5") {
      return WrongCall("--run nimmt 3, 4 oder 5, nicht " + *given + ".");
    }
    run = (*given)[0] - '0';
  }
  CardFile cardFile;
  QuietDialogs dialogs;
  if (!Load(cardFile, arguments.positional[0], dialogs)) return 2;
  const int count = run ? RemoveBadlyKnownStatistics(cardFile.cards, cardFile.positionIndex, *run)
                        : DeleteAllStatistics(cardFile.cards);
  if (!RebuildAndSave(cardFile, dialogs)) return 2;
  std::cout << count << (run ? " Statistiken bereinigt\n" : " Statistiken gelöscht\n");
  return 0;
}

int RunRetention(const CommandLine& arguments) {
  const std::string& path = arguments.positional[0];
  CardFile cardFile;
  QuietDialogs dialogs;
  if (!Load(cardFile, path, dialogs)) return 2;
  const std::optional<RetentionSums> sums = SumRetentionTimes(cardFile.cards);
  if (!sums) {
    std::cerr << "karteo-tool: " << path << " enthält keine Karten.\n";
    return 1;
  }
  std::cout << "Tage gesamt: " << sums->totalDays << "\nTage im Mittel: " << sums->averageDays
            << "\nKarten: " << sums->count << "\n";
  return 0;
}

const CommandRegistration weight(
    "weight", {.usage = "weight KARTEI.tbo --start N --step N [--all]",
               .summary = "Gibt wie \"Lernkartei\" den unbearbeiteten Karten (mit --all allen) "
                          "steigende Behaltenszeiten ab N in Schritten von N, baut die Indexe neu "
                          "auf und speichert.",
               .flags = {"--all"},
               .options = {"--start", "--step"},
               .run = RunWeight});
const CommandRegistration resetStatistics(
    "reset-stats", {.usage = "reset-stats KARTEI.tbo [--run 3|4|5]",
                    .summary = "Löscht die Statistik aller Karten, oder mit --run die der Karten, "
                               "deren neueste Antworten nicht so viele gewusste in Folge sind; "
                               "baut die Indexe neu auf und speichert.",
                    .options = {"--run"},
                    .run = RunResetStatistics});
const CommandRegistration retention(
    "retention", {.usage = "retention KARTEI.tbo",
                  .summary = "Summiert die Behaltenszeiten der bearbeiteten Karten: gesamt und "
                             "im Mittel in Tagen, und ihre Anzahl.",
                  .run = RunRetention});

}  // namespace
}  // namespace karteo::cli
