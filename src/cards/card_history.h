// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "cards/card_view.h"
#include "cards/history_rows.h"
#include "storage/ttbo2.h"

namespace karteo {

// A card's learning history as its stored rows give it: what every reader of a card's state
// needs (the learning engine, and the link colours of hypertext, which sit below it).
struct CardHistory {
  TimeRow times{};      // after the old-entry correction
  AnswerRow answers{};  // normalised
  bool corrected = false;
  long long score = 0;  // the stored retention time

  std::uint32_t NewestTime() const { return times[0]; }
  char NewestAnswer() const { return answers[0]; }
  // Never presented (newest time 0).
  bool IsUnworked() const { return times[0] == 0; }
};

// Parses TimeRow, YesNoRow and Score of a card.
CardHistory ReadCardHistory(const CardView& card);
CardHistory ReadCardHistory(const TTbo2& cards, int record);

// Newest time + (retention time x time factor, truncated), in unsigned 32-bit arithmetic.
std::uint32_t DueTime(std::uint32_t newestTime, long long retention, double timeFactor);
std::uint32_t DueTime(const CardHistory& history, double timeFactor);
// True when the due time lies before now.
bool IsDue(const CardHistory& history, double timeFactor, std::uint32_t now);
// True when newest time + maximum interval lies before now (unsigned 32-bit arithmetic).
bool MaximumIntervalPassed(std::uint32_t newestTime, std::uint32_t maximumInterval,
                           std::uint32_t now);

}  // namespace karteo
