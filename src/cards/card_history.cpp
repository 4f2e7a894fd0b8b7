// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/card_history.h"

namespace karteo {

// Reads a card's stored rows into a CardHistory and works out from newest time, score and time
// factor whether the card is due.
CardHistory ReadCardHistory(const TTbo2& cards, int record) {
  return ReadCardHistory(CardView(cards, record));
}

CardHistory ReadCardHistory(const CardView& card) {
  CardHistory history;
  const ParsedTimeRow parsed = ParseTimeRow(card.TimeRow());
  history.times = parsed.times;
  history.corrected = parsed.corrected;
  history.answers = ReadAnswerRow(card.YesNoRow());
  history.score = ParseDecimal(card.Score());
  return history;
}

std::uint32_t DueTime(std::uint32_t newestTime, long long retention, double timeFactor) {
  // A time factor from a settings file may be anything; keep the product convertible.
  constexpr double kLimit = 4.0e18;
  double stretched = static_cast<double>(retention) * timeFactor;
  // Written as a negated test to catch NaN too, which becomes the upper limit; both limits fit
  // into long long.
  if (!(stretched < kLimit)) stretched = stretched < 0 ? -kLimit : kLimit;
  if (stretched < -kLimit) stretched = -kLimit;
  // Truncates toward zero: time 1000, retention 3 and factor 1.5 give 4.5, so 1004.
  return newestTime + static_cast<std::uint32_t>(static_cast<long long>(stretched));
}

std::uint32_t DueTime(const CardHistory& history, double timeFactor) {
  return DueTime(history.NewestTime(), history.score, timeFactor);
}

// Due at 1004 means false at 1004 and true from 1005.
bool IsDue(const CardHistory& history, double timeFactor, std::uint32_t now) {
  return DueTime(history, timeFactor) < now;
}

bool MaximumIntervalPassed(std::uint32_t newestTime, std::uint32_t maximumInterval,
                           std::uint32_t now) {
  // The sum wraps: 4294967290 + 10 gives 4.
  return static_cast<std::uint32_t>(newestTime + maximumInterval) < now;
}

}  // namespace karteo
