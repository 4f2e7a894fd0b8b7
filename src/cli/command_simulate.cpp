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

constexpr const char* kUsage =
    "usage: karteo-tool simulate FILE.tbo --days D --cards-per-day N [--recall P] [--seed S] "
    "[--start SECONDS]";

template <typename Number>
bool Parse(const std::string& text, Number& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// The plan from the options; nothing when an option is unknown, missing or out of range.
std::optional<LearnerPlan> ParsePlan(const std::vector<std::string>& arguments) {
  LearnerPlan plan;
  plan.start = SystemClock().Now();
  bool days = false;
  bool cards = false;
  for (std::size_t i = 1; i < arguments.size(); i += 2) {
    if (i + 1 >= arguments.size()) return std::nullopt;
    const std::string& option = arguments[i];
    const std::string& value = arguments[i + 1];
    bool valid = false;
    if (option == "--days") {
      valid = days = Parse(value, plan.days) && plan.days >= 1;
    } else if (option == "--cards-per-day") {
      valid = cards = Parse(value, plan.cardsPerDay) && plan.cardsPerDay >= 1;
    } else if (option == "--recall") {
      valid = Parse(value, plan.recall) && plan.recall >= 0 && plan.recall <= 1;
    } else if (option == "--seed") {
      valid = Parse(value, plan.seed);
    } else if (option == "--start") {
      valid = Parse(value, plan.start);
    }
    if (!valid) return std::nullopt;
  }
  if (!days || !cards) return std::nullopt;
  return plan;
}

std::string Microseconds(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

// Mean, median, 95th and 99th percentile and maximum of the step times, as one JSON object.
std::string StepTimesJson(std::vector<double> micros) {
  std::sort(micros.begin(), micros.end());
  double sum = 0;
  for (const double time : micros) sum += time;
  auto at = [&micros](std::size_t permille) {
    return micros.empty() ? 0.0 : micros[micros.size() * permille / 1000];
  };
  const double mean = micros.empty() ? 0.0 : sum / static_cast<double>(micros.size());
  return "{\"steps\":" + std::to_string(micros.size()) + ",\"mean_us\":" + Microseconds(mean) +
         ",\"median_us\":" + Microseconds(at(500)) + ",\"p95_us\":" + Microseconds(at(950)) +
         ",\"p99_us\":" + Microseconds(at(990)) +
         ",\"max_us\":" + Microseconds(micros.empty() ? 0.0 : micros.back()) + "}";
}

int RunSimulate(const std::vector<std::string>& arguments) {
  const std::optional<LearnerPlan> plan = arguments.empty() ? std::nullopt : ParsePlan(arguments);
  if (!plan) {
    std::cerr << "karteo-tool: " << kUsage << "\n";
    return 2;
  }
  const std::string& path = arguments[0];
  CardFile file;
  QuietDialogs dialogs;
  SimulatedClock openingClock;
  openingClock.now = plan->start;
  SystemRandom random;
  if (!OpenCardFile(file, path, dialogs, random, openingClock).opened) {
    const std::string why = dialogs.messages.empty() ? "" : MessageAsOneLine(dialogs.messages[0]);
    std::cerr << "karteo-tool: " << path << " refused: " << why << "\n";
    return 2;
  }
  if (file.cards.RecordCount() < 3) {
    std::cerr << "karteo-tool: " << path << " holds no card to learn\n";
    return 1;
  }

  std::vector<double> micros;
  LearnerSimulation learner(file, *plan, dialogs);
  while (learner.Prepare()) {
    const auto begin = std::chrono::steady_clock::now();
    learner.Judge();
    micros.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin)
            .count());
  }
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
  std::cout << "judgements: " << learner.Judgements() << "\n";
  std::cout << "saved " << file.cardTablePath << "\n";
  std::cout << StepTimesJson(std::move(micros)) << "\n";
  return 0;
}

const CommandRegistration registration(
    "simulate",
    {"simulate FILE.tbo --days D --cards-per-day N [--recall P] [--seed S] [--start SECONDS]",
     "Lets a simulated learner learn with the learning engine for D days, N cards a day, each "
     "known with probability P (default 0.8), saves the card file and prints the step times.",
     RunSimulate});

}  // namespace
}  // namespace karteo::cli
