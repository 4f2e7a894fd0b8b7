// karteo-tool simulate FILE.tbo --days N [--cards-per-day M] [--seed S] [--end SECONDS]: a
// simulated learner works through the card file with the learning engine, one session a day
// over the last N days (ending at --end, or now), and the card file is saved as the program
// saves it. Makes card files with a realistic history for the charts and their pictures.
#include <cmath>
#include <iostream>
#include <optional>
#include <random>

#include "cli/command_registry.h"
#include "learning/card_selection.h"
#include "learning/history.h"
#include "learning/selection_settings.h"
#include "platform/clock.h"
#include "platform/ini_file.h"
#include "platform/random.h"
#include "storage/card_file_open.h"
#include "storage/card_file_save.h"
#include "storage/index_build.h"
#include "storage/quiet_dialogs.h"

namespace karteo::cli {
namespace {

constexpr std::uint32_t kDay = 86'400;

// Accepts whole numbers from 1 to the given limit. The cap of ten digits keeps std::stoll from
// overflowing; "0", "-5" and a value above the limit all give nothing.
std::optional<long long> Number(const std::string& text, long long highest) {
  if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  const long long value = std::stoll(text);
  return value >= 1 && value <= highest ? std::optional(value) : std::nullopt;
}

// The chance that the learner still knows a card: high soon after a known answer, falling
// as the time since it grows beyond the card's retention time.
bool Remembers(const CardHistory& history, std::uint32_t now, std::mt19937& learner) {
  // A card without any answer yet is known in 35 of 100 cases.
  if (history.IsUnworked()) return learner() % 100 < 35;
  const double since = now - history.NewestTime();
  // The floor of 600 seconds keeps the divisor below from being zero and stops a card with a tiny
  // score from being forgotten within moments.
  const double retention = std::max<long long>(history.score, 600);
  // The chance starts at 0.95 right after an answer and sinks towards 0.35, the same as for an
  // unworked card. When exactly one retention time has passed it is 0.35 + 0.6 * exp(-0.25), about
  // 0.82; after four it is about 0.57.
  const double chance = 0.35 + 0.6 * std::exp(-since / (4.0 * retention));
  return std::uniform_real_distribution<double>(0, 1)(learner) < chance;
}

int RunSimulate(const std::vector<std::string>& arguments) {
  // Only the days have no default, so leaving out --days fails the check below.
  std::optional<long long> days, perDay = 40, seed = 1, end = SystemClock().Now();
  bool valid = !arguments.empty();
  // Argument 0 is the file, and options follow in pairs. A value that Number rejects empties its
  // optional, even one that had a default, so the check after the loop catches it.
  for (std::size_t i = 1; valid && i + 1 < arguments.size(); i += 2) {
    const std::string& option = arguments[i];
    std::optional<long long>* target = option == "--days"            ? &days
                                       : option == "--cards-per-day" ? &perDay
                                       : option == "--seed"          ? &seed
                                       : option == "--end"           ? &end
                                                                     : nullptr;
    if (target == nullptr)
      valid = false;
    else
      *target = Number(arguments[i + 1], option == "--days" ? 3'000 : 4'294'967'295LL);
  }
  // The file plus complete pairs makes an odd count, for example FILE --days 30 is three. An even
  // count means an option without its value, which the loop does not look at.
  if (!valid || arguments.size() % 2 == 0 || !days || !perDay || !seed || !end) {
    std::cerr << "karteo-tool: usage: karteo-tool simulate FILE.tbo --days N [--cards-per-day M] "
                 "[--seed S] [--end SECONDS]\n";
    return 2;
  }
  CardFile cardFile;
  QuietDialogs dialogs;
  SystemRandom random;
  SystemClock clock;
  const CardFileLoad load = LoadCardFile(cardFile, arguments[0], dialogs, random, clock);
  if (load.refused || !load.cardTableLoaded) {
    std::cerr << "karteo-tool: cannot read " << arguments[0] << "\n";
    return 2;
  }
  // The index has to be usable before the selection is built on the card file and sessions start.
  if (!load.positionIndexValid) BuildPositionIndex(cardFile, dialogs);
  CardSelection selection(cardFile, random, dialogs);
  const SelectionSettings settings = LoadSelectionSettings(IniFile(cardFile.settingsPath));
  // The seed fixes only the learner's draws; the card selection draws from SystemRandom.
  std::mt19937 learner(static_cast<std::uint32_t>(*seed));
  long long judged = 0;
  // Counting down runs the oldest day first, so later sessions build on the history that earlier
  // ones left. The last session starts about a day before the end.
  for (long long day = *days; day >= 1; --day) {
    // Each session begins up to 3,599 seconds after its day mark: with end 1,000,000 and day 2
    // that is 827,200 plus the draw. The product is computed in 64 bits because day is a long
    // long.
    std::uint32_t now = static_cast<std::uint32_t>(*end - day * kDay + (learner() % 3'600));
    std::uint32_t previousStep = now;
    selection.StartSession(settings, now);
    for (long long step = 0; step < *perDay; ++step) {
      ChoiceResult choice = selection.ChooseNextCard(now);
      // A session may end before the daily number of steps is used up; the next day then goes on
      // as usual.
      if (choice.sessionEnded) break;
      // CheckDue may answer with another choice, so the record is read only from its result.
      choice = selection.CheckDue(choice.record, now);
      const int record = choice.record;
      // Each card takes 15 to 54 seconds. The clock moves before the judgement, so the chance of
      // remembering and the recorded time use the same moment.
      now += 15 + learner() % 40;
      const bool known = Remembers(ReadCardHistory(cardFile.cards, record), now, learner);
      // A judgement that is not to be recorded still uses up a step and its seconds, but is not
      // counted.
      if (!JudgementIsRecorded(cardFile.cards, record, known, selection.state.overlearning))
        continue;
      const JudgementResult result =
          RecordJudgement(cardFile.cards, record, known, now, SecondsOnCard(now, previousStep),
                          selection.state.weightZeroCount, dialogs);
      // This has to follow RecordJudgement, whose result holds the old and new retention times
      // that the index update needs.
      selection.UpdatePositionIndex(record, CardView(cardFile.cards, record).Id(),
                                    result.newRetention, result.oldRetention);
      ++judged;
    }
  }
  IndexAufbau(cardFile, dialogs);
  cardFile.changed = true;
  // These dialogs have no callback, so messages stay collected and are printed only when saving
  // fails.
  if (!SaveCardFile(cardFile, dialogs).AllSaved()) {
    for (const std::string& message : dialogs.messages)
      std::cerr << "karteo-tool: " << message << "\n";
    return 2;
  }
  std::cout << judged << " judgements over " << *days << " days\n";
  return 0;
}

const CommandRegistration registration(
    "simulate", {"simulate FILE.tbo --days N [--cards-per-day M] [--seed S] [--end SECONDS]",
                 "A simulated learner learns with the learning engine once a day over the last "
                 "N days; the card file is saved with the history it leaves.",
                 RunSimulate});

}  // namespace
}  // namespace karteo::cli
