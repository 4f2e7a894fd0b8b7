// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <random>

#include "learning/card_selection.h"
#include "learning/learning_step.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/random.h"
#include "storage/card_file.h"

namespace karteo {

// How the simulated learner learns: on each of `days` days, `cardsPerDay` judgements in one
// sitting that begins at `start` plus whole days, each card known with probability `recall`.
struct LearnerPlan {
  int days = 1;
  int cardsPerDay = 1;
  double recall = 0.8;
  std::uint32_t seed = 1;
  std::uint32_t start = 0;  // seconds since 1970 of the first sitting
};

// A clock that stands where the simulation puts it.
class SimulatedClock final : public Clock {
 public:
  std::uint32_t Now() const override { return now; }
  LocalTime LocalNow() const override;
  std::uint64_t Milliseconds() const override { return 1000ULL * now; }
  std::uint32_t now = 0;
};

// A learner who works through an open card file with the learning window's session and card
// selection, on a simulated clock: every sitting opens the learning session as the window
// does (and closes it, writing its positions into the card file settings); every judgement
// follows the seconds the learner looked at the card. The same plan and card file give the
// same history.
class LearnerSimulation {
 public:
  LearnerSimulation(CardFile& file, const LearnerPlan& plan, Dialogs& dialogs);
  ~LearnerSimulation();

  // Prepares the next judgement: opens the day's sitting when one begins, and lets the time
  // on the card pass. False when the plan is done.
  bool Prepare();
  // The learning step itself: judges the card on display and chooses the next one.
  void Judge();
  // Closes a sitting left open.
  void Finish();
  // errno of the first write of the card file settings that failed at a sitting's end; 0 when
  // every one was written.
  int SettingsError() const { return settingsError_; }

  int Judgements() const { return judgements_; }

 private:
  void OpenSitting();
  void CloseSitting();

  CardFile& file_;
  LearnerPlan plan_;
  SimulatedClock clock_;
  SystemRandom random_;
  CardSelection selection_;
  LearningSession session_;
  std::mt19937 learner_;
  bool sittingOpen_ = false;
  int settingsError_ = 0;
  int day_ = 0;
  int judgedToday_ = 0;
  int judgements_ = 0;
  bool known_ = false;
};

}  // namespace karteo
