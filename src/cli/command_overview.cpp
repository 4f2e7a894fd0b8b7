// SPDX-License-Identifier: GPL-3.0-or-later
// karteo-tool overview FILE.tbo [--topic NAME [--topic NAME]] [--symbol TEXT]
// [--group-symbol TEXT]: writes the overview cards as the overview generator's buttons do
// (without a topic the overview of every learnable card with its index card, with one or two
// topics the overview of their cards), rebuilds both indexes as the generator's close does and
// saves the card file as the program does. Prints the IDs of the cards written.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/command_registry.h"
#include "cli/loaded_card_file.h"
#include "cli/write_failures.h"
#include "editor/overview_maps.h"
#include "platform/cp1252.h"
#include "storage/index_build.h"

namespace karteo::cli {
namespace {

struct OverviewCall {
  std::string path;
  std::vector<std::string> topics;  // Windows-1252
  OverviewSymbols symbols;          // Windows-1252
};

OverviewCall CallOf(const CommandLine& arguments) {
  OverviewCall call;
  call.path = arguments.positional[0];
  for (const std::string& topic : arguments.Values("--topic")) {
    call.topics.push_back(Utf8ToCp1252(topic));
  }
  if (const std::optional<std::string> symbol = arguments.Value("--symbol")) {
    call.symbols.single = Utf8ToCp1252(*symbol);
  }
  if (const std::optional<std::string> symbol = arguments.Value("--group-symbol")) {
    call.symbols.group = Utf8ToCp1252(*symbol);
  }
  return call;
}

std::string RefusalLine(OverviewRefusal refusal, const std::string& path) {
  if (const std::string message = RefusalMessage(refusal); !message.empty()) {
    return MessageAsOneLine(message);
  }
  if (refusal == OverviewRefusal::kTopicMissing)
    return "karteo-tool: Ein Thema hat 1 bis 100 Zeichen.";
  return "karteo-tool: " + path + " enthält keine Karte.";
}

int RunOverview(const CommandLine& arguments) {
  const OverviewCall call = CallOf(arguments);
  if (call.topics.size() > 2) return WrongCall("Eine Übersicht hat höchstens zwei Themen.");
  CardFile cardFile;
  QuietDialogs dialogs;
  SystemRandom random;
  SystemClock clock;
  if (!LoadForCommand(cardFile, call.path, dialogs, random, clock)) return 2;
  OverviewGenerator generator(cardFile);
  const OverviewStatus silent = [](const std::string&) {};
  const OverviewOutcome outcome =
      call.topics.empty()
          ? generator.SequenceOverview(call.symbols, silent)
          : generator.TopicOverview(call.symbols.single, call.topics[0],
                                    call.topics.size() > 1 ? call.topics[1] : "", silent);
  if (outcome.refusal) {
    std::cerr << RefusalLine(*outcome.refusal, call.path) << "\n";
    if (!cardFile.indexTablesStale) return 1;
  }
  // Cards that the settings do not point to would be saved without their start card.
  if (outcome.settingsError != 0)
    return SettingsNotSaved(cardFile.settingsPath, outcome.settingsError);
  if (cardFile.indexTablesStale) {
    BuildPositionIndex(cardFile, dialogs);
    BuildLinkIndex(cardFile, dialogs);
  }
  if (!SaveForCommand(cardFile, dialogs)) return 2;
  if (outcome.refusal) return 1;
  for (CardId id : outcome.written) std::cout << id.Text() << "\n";
  return 0;
}

const CommandRegistration registration(
    "overview",
    {.usage = "overview KARTEI.tbo [--topic NAME [--topic NAME]] [--symbol TEXT] "
              "[--group-symbol TEXT]",
     .summary = "Schreibt wie der Übersichtsgenerator die Übersichtskarten aller lernbaren "
                "Karten mit ihrer Indexkarte, oder mit einem oder zwei Themen die Übersicht der "
                "Karten mit diesen Themen, baut die Indexe neu auf, speichert und gibt die "
                "Nummern der geschriebenen Karten aus.",
     .options = {"--topic", "--symbol", "--group-symbol"},
     .run = RunOverview});

}  // namespace
}  // namespace karteo::cli
