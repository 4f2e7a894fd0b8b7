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

constexpr const char* kUsage =
    "usage: karteo-tool overview FILE.tbo [--topic NAME [--topic NAME]] [--symbol TEXT] "
    "[--group-symbol TEXT]\n";

struct OverviewCall {
  std::string path;
  std::vector<std::string> topics;  // Windows-1252
  OverviewSymbols symbols;          // Windows-1252
};

std::optional<OverviewCall> ParseCall(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return std::nullopt;
  OverviewCall call;
  call.path = arguments[0];
  for (std::size_t k = 1; k < arguments.size(); k += 2) {
    if (k + 1 >= arguments.size()) return std::nullopt;
    const std::string& option = arguments[k];
    const std::string value = Utf8ToCp1252(arguments[k + 1]);
    if (option == "--topic") {
      call.topics.push_back(value);
    } else if (option == "--symbol") {
      call.symbols.single = value;
    } else if (option == "--group-symbol") {
      call.symbols.group = value;
    } else {
      return std::nullopt;
    }
  }
  if (call.topics.size() > 2) return std::nullopt;
  return call;
}

std::string RefusalLine(OverviewRefusal refusal, const std::string& path) {
  if (const std::string message = RefusalMessage(refusal); !message.empty()) {
    return MessageAsOneLine(message);
  }
  if (refusal == OverviewRefusal::kTopicMissing)
    return "karteo-tool: a topic has 1 to 100 characters";
  return "karteo-tool: " + path + " holds no card";
}

int RunOverview(const std::vector<std::string>& arguments) {
  const std::optional<OverviewCall> call = ParseCall(arguments);
  if (!call) {
    std::cerr << kUsage;
    return 2;
  }
  CardFile cardFile;
  QuietDialogs dialogs;
  SystemRandom random;
  SystemClock clock;
  if (!LoadForCommand(cardFile, call->path, dialogs, random, clock)) return 2;
  OverviewGenerator generator(cardFile);
  const OverviewStatus silent = [](const std::string&) {};
  const OverviewOutcome outcome =
      call->topics.empty()
          ? generator.SequenceOverview(call->symbols, silent)
          : generator.TopicOverview(call->symbols.single, call->topics[0],
                                    call->topics.size() > 1 ? call->topics[1] : "", silent);
  if (outcome.refusal) {
    std::cerr << RefusalLine(*outcome.refusal, call->path) << "\n";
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
    {"overview FILE.tbo [--topic NAME [--topic NAME]] [--symbol TEXT] [--group-symbol TEXT]",
     "Writes the overview cards of every learnable card with their index card, or with one or "
     "two topics the overview of the cards carrying them, as the overview generator does, and "
     "saves the card file.",
     RunOverview});

}  // namespace
}  // namespace karteo::cli
