// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/learner_simulation.h"

#include <cerrno>
#include <cmath>
#include <optional>

#include "platform/ini_file.h"

namespace karteo {

namespace {

constexpr std::uint32_t kSecondsPerDay = 86400;
// Most cards take a few seconds, some much longer: an exponential tail above a short minimum,
// cut off where a learner would have left the card.
constexpr double kShortestLook = 2.0;
constexpr double kMeanExtraLook = 6.0;
constexpr double kLongestLook = 120.0;

// A uniform number in [0, 1) from the raw engine output (a standard distribution may differ
// between libraries, and the history must not).
double Uniform(std::mt19937& engine) { return static_cast<double>(engine()) / 4294967296.0; }

}  // namespace

LocalTime SimulatedClock::LocalNow() const {
  const std::uint32_t inDay = now % kSecondsPerDay;
  LocalTime local;
  local.hour = static_cast<int>(inDay / 3600);
  local.minute = static_cast<int>(inDay % 3600 / 60);
  local.second = static_cast<int>(inDay % 60);
  return local;
}

LearnerSimulation::LearnerSimulation(CardFile& file, const LearnerPlan& plan, Dialogs& dialogs)
    : file_(file),
      plan_(plan),
      selection_(file, random_, dialogs),
      session_(file, selection_, clock_, dialogs),
      learner_(plan.seed) {
  clock_.now = plan.start;
}

LearnerSimulation::~LearnerSimulation() { Finish(); }

bool LearnerSimulation::Prepare() {
  if (plan_.cardsPerDay < 1) return false;
  if (judgedToday_ >= plan_.cardsPerDay) {
    CloseSitting();
    ++day_;
    judgedToday_ = 0;
  }
  if (day_ >= plan_.days) return false;
  if (!sittingOpen_) {
    clock_.now = plan_.start + static_cast<std::uint32_t>(day_) * kSecondsPerDay;
    OpenSitting();
  }
  const double look = kShortestLook - kMeanExtraLook * std::log(1.0 - Uniform(learner_));
  clock_.now += static_cast<std::uint32_t>(look < kLongestLook ? look : kLongestLook);
  known_ = Uniform(learner_) < plan_.recall;
  return true;
}

void LearnerSimulation::Judge() {
  // The learner takes longer than the judgement lock between two judgements.
  const StepOutcome outcome = session_.Judge(known_);
  ++judgedToday_;
  ++judgements_;
  if (outcome.sessionEnded) {
    // The sequence method reached the end: the learner opens the learning window again.
    CloseSitting();
    OpenSitting();
  }
}

void LearnerSimulation::Finish() { CloseSitting(); }

void LearnerSimulation::OpenSitting() {
  session_.Open(IniFile(file_.settingsPath), 0, 0, std::nullopt);
  session_.Step(LearningState::kChoose);
  sittingOpen_ = true;
}

void LearnerSimulation::CloseSitting() {
  if (!sittingOpen_) return;
  IniFile settings(file_.settingsPath);
  settings.HoldWrites();
  session_.Close(settings);
  if (!settings.Save() && settingsError_ == 0) settingsError_ = errno;
  sittingOpen_ = false;
}

}  // namespace karteo
