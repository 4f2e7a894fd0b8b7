// SPDX-License-Identifier: GPL-3.0-or-later
// karteo-tool simulate FILE.tbo --days D --cards-per-day N [--recall P] [--seed S]
// [--start SECONDS]: a learner works through the card file with the learning engine on a
// simulated clock; the card file is then saved as the program saves it, and the times of the
// learning steps are printed, the last line as one JSON object.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/command_registry.h"
#include "cli/write_failures.h"
#include "learning/learner_simulation.h"
#include "platform/clock.h"
#include "storage/card_file.h"
#include "storage/card_file_check.h"
#include "storage/card_file_open.h"
#include "storage/card_file_save.h"
#include "storage/quiet_dialogs.h"

namespace karteo::cli {
namespace {

// Succeeds only if the whole text is one number that fits the type. "12x" stops at the x and
// fails, as do an empty text, a leading space or plus sign, and an overflow. After a failure value
// may already be changed, as with the 12 here, so callers must not use it.
template <typename Number>
bool Parse(const std::string& text, Number& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// The plan from the options; nothing after saying which is missing or out of range.
std::optional<LearnerPlan> PlanOf(const CommandLine& arguments) {
  LearnerPlan plan;
  // The current time is only the default; a --start among the options replaces it in the loop
  // below.
  plan.start = SystemClock().Now();
  bool days = false;
  bool cards = false;
  for (const auto& [option, value] : arguments.values) {
    // Starts as false, so an option without a branch below is reported as a bad value instead of
    // being ignored.
    bool valid = false;
    if (option == "--days") {
      // Sets valid and days together. "--days 0" parses but fails the range test and ends the
      // function below, so days is still false after the loop only when the option was not given.
      valid = days = Parse(value, plan.days) && plan.days >= 1;
    } else if (option == "--cards-per-day") {
      valid = cards = Parse(value, plan.cardsPerDay) && plan.cardsPerDay >= 1;
    } else if (option == "--recall") {
      // Both ends are allowed: 0 is a learner who knows nothing, 1 one who knows everything. A
      // parsed "nan" fails both comparisons and is refused.
      valid = Parse(value, plan.recall) && plan.recall >= 0 && plan.recall <= 1;
    } else if (option == "--seed") {
      valid = Parse(value, plan.seed);
    } else if (option == "--start") {
      valid = Parse(value, plan.start);
    }
    if (!valid) {
      WrongCall("Der Wert " + value + " von " + option + " liegt außerhalb des Bereichs.");
      return std::nullopt;
    }
  }
  if (!days || !cards) {
    WrongCall("--days und --cards-per-day müssen angegeben werden.");
    return std::nullopt;
  }
  return plan;
}

// Two decimals, so 1234.567 becomes 1234.57. snprintf cuts a text of more than 31 characters
// instead of writing past the buffer.
std::string Microseconds(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

// Mean, median, 95th and 99th percentile and maximum of the step times, as one JSON object.
std::string StepTimesJson(std::vector<double> micros) {
  // The percentiles and the maximum are read by position, so the times must be in ascending order
  // first. The vector is a parameter by value, so sorting leaves a caller's own copy alone.
  std::sort(micros.begin(), micros.end());
  double sum = 0;
  for (const double time : micros) sum += time;
  // The index is rounded down: with 200 steps, 950 gives 190, the 191st smallest time. permille
  // must stay below 1000, or the index would reach the size. Without steps the result is 0.
  auto at = [&micros](std::size_t permille) {
    return micros.empty() ? 0.0 : micros[micros.size() * permille / 1000];
  };
  // Without steps the mean is 0 too, which avoids a division by zero and keeps the JSON numeric.
  const double mean = micros.empty() ? 0.0 : sum / static_cast<double>(micros.size());
  return "{\"steps\":" + std::to_string(micros.size()) + ",\"mean_us\":" + Microseconds(mean) +
         ",\"median_us\":" + Microseconds(at(500)) + ",\"p95_us\":" + Microseconds(at(950)) +
         ",\"p99_us\":" + Microseconds(at(990)) +
         ",\"max_us\":" + Microseconds(micros.empty() ? 0.0 : micros.back()) + "}";
}

int RunSimulate(const CommandLine& arguments) {
  const std::optional<LearnerPlan> plan = PlanOf(arguments);
  if (!plan) return kWrongCall;
  const std::string& path = arguments.positional[0];
  CardFile file;
  QuietDialogs dialogs;
  // Opening sees the simulated start as its present, so it does not mix today's date into a run
  // that begins at another time.
  SimulatedClock openingClock;
  openingClock.now = plan->start;
  SystemRandom random;
  if (!OpenCardFile(file, path, dialogs, random, openingClock).opened) {
    const std::string why = dialogs.messages.empty() ? "" : MessageAsOneLine(dialogs.messages[0]);
    std::cerr << "karteo-tool: " << path << " abgelehnt: " << why << "\n";
    return 2;
  }
  // Two records are not cards, so a file with one card has three.
  if (file.cards.RecordCount() < 3) {
    std::cerr << "karteo-tool: " << path << " enthält keine Karte zum Lernen.\n";
    return 1;
  }

  std::vector<double> micros;
  LearnerSimulation learner(file, *plan, dialogs);
  // Prepare runs outside the measured span, so only Judge counts as the step time. The steady
  // clock cannot be set back, so a span is never negative.
  while (learner.Prepare()) {
    const auto begin = std::chrono::steady_clock::now();
    learner.Judge();
    // The end time is read while the argument is evaluated, before push_back runs, so growth of
    // the vector is not measured.
    micros.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin)
            .count());
  }
  // Finish comes before the settings error is asked for and before saving. A settings error then
  // ends the command without SaveCardFile being called.
  learner.Finish();
  if (learner.SettingsError() != 0)
    return SettingsNotSaved(file.settingsPath, learner.SettingsError());
  const SaveOutcome saved = SaveCardFile(file, dialogs);
  if (!saved.AllSaved()) {
    for (const std::string& message : dialogs.messages) {
      std::cerr << "karteo-tool: " << MessageAsOneLine(message) << "\n";
    }
    return 1;
  }
  std::cout << "Bewertungen: " << learner.Judgements() << "\n";
  std::cout << "gespeichert: " << file.cardTablePath << "\n";
  std::cout << StepTimesJson(std::move(micros)) << "\n";
  return 0;
}

// Each option listed here needs its own branch in PlanOf; without one, any value given for it
// would be refused as out of range.
const CommandRegistration registration(
    "simulate",
    {.usage = "simulate KARTEI.tbo --days D --cards-per-day N [--recall P] [--seed S] "
              "[--start SEKUNDEN]",
     .summary = "Lässt einen simulierten Lernenden D Tage lang N Karten am Tag mit dem Lernkern "
                "lernen, jede mit der Wahrscheinlichkeit P gewusst (ohne Angabe 0.8), speichert "
                "die Kartei und gibt die Schrittzeiten aus, in der letzten Zeile als JSON.",
     .options = {"--days", "--cards-per-day", "--recall", "--seed", "--start"},
     .run = RunSimulate});

}  // namespace
}  // namespace karteo::cli
