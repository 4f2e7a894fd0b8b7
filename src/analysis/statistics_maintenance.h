// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "storage/ttbo2.h"

namespace karteo {

// Virtual weighting: the start value and the step as their fields hold them.
inline constexpr long long kLargestStartValue = 900'000'000;
inline constexpr long long kLargestStep = 10'000;
inline constexpr std::string_view kStartValueMessage = "Startwert zwischen 0 und 900.000.000";
inline constexpr std::string_view kStepMessage = "Wert zwischen 1 und 10.000";

struct WeightingInput {
  long long start = 0;
  long long step = 0;
  // The field at fault and its message; empty when both values are in range.
  enum class Fault { kNone, kStart, kStep } fault = Fault::kNone;
  std::string_view message;
};
WeightingInput CheckWeighting(std::string_view start, std::string_view step);

// Counts reported while a maintenance operation runs.
using MaintenanceProgress = std::function<void(int count)>;

// Gives unworked cards (with `all` every card) the retention times start + step, start + 2 x
// step, ... in table order; unworked cards also get an empty history. Reports every card
// treated; returns their number. The caller rebuilds the indexes.
int WeightCards(TTbo2& cards, long long start, long long step, bool all,
                const MaintenanceProgress& progress = {});

// The statistics reset of one card: Score `retention` as nine digits, 64 answers "f", 64
// times "0"; with clearTimeLearned also TimeLearned "00".
void ResetCardStatistics(TTbo2& cards, int record, long long retention, bool clearTimeLearned);

// "1. Alle Statistikdaten aller Karten löschen": every card gets 60, 120, 180, ... Reports
// after every 20 cards; returns the count.
int DeleteAllStatistics(TTbo2& cards, const MaintenanceProgress& progress = {});

// "2. Statistik der schlecht gewussten Karten entfernen": every card whose newest k answers
// are not all known gets base + 60, base + 120, ..., the base being the Score of position
// index record 100 (100 000 in a card table of at most 101 records). Reports after every 20
// reset cards; returns their number.
int RemoveBadlyKnownStatistics(TTbo2& cards, const TTbo2& positionIndex, int knownInARow,
                               const MaintenanceProgress& progress = {});

// The retention time sums of the worked cards that are no navigation cards.
struct RetentionSums {
  long long sum = 0;  // seconds
  int count = 0;
  std::string totalDays;    // EditStunden: whole days as "%.2f"
  std::string averageDays;  // EditMittelwert: days / count as "%.2f"
};
// Nothing for a card table of fewer than 3 records. Reports after every 20 cards.
std::optional<RetentionSums> SumRetentionTimes(const TTbo2& cards,
                                               const MaintenanceProgress& progress = {});

}  // namespace karteo
