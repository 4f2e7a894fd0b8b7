// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/ini_file.h"
#include "storage/ttbo2.h"

namespace karteo {

// The four periods of the chart ("48 Stunden", "6 Wochen", "12 Monate", "4 Jahre").
inline constexpr int kPeriodCount = 4;
struct ChartPeriod {
  const char* listText;
  int slotCount;
  std::uint32_t slotLength;  // seconds
  const char* unitLabel;     // below the time axis
};
// The period of a list index; an index outside the list reads as "6 Wochen".
const ChartPeriod& PeriodAt(int index);

// The learned criterion k: known k times in a row, from 2 to 6.
inline constexpr int kFewestKnownInARow = 2;
inline constexpr int kMostKnownInARow = 6;

// One time slot of the chart.
struct TimeSlot {
  std::uint32_t start = 0;
  std::uint32_t worked = 0;         // cards with a presentation before the end of the slot
  std::uint32_t existing = 0;       // see ComputeProgress
  std::uint32_t learned = 0;        // cards in a learned interval at the end of the slot
  std::uint32_t presentations = 0;  // presentations inside the slot
  friend bool operator==(const TimeSlot&, const TimeSlot&) = default;
};

// What "Berechnen" computes over the whole card table.
struct ProgressResult {
  int period = 1;
  int knownInARow = 2;
  std::vector<TimeSlot> timeSlots;
  long long netLearningTime = 0;  // seconds, sum of TimeLearned
  long long presentations = 0;
  long long learned = 0;  // cards learned at the end of the last slot
  long long cards = 0;    // cards counted (navigation cards are not)
};

// The start of slot 0: now less the period, aligned to the local hour, day, week or month.
std::uint32_t FirstSlotStart(int period, std::uint32_t now, const LocalTime& local);

// Evaluates every card's history for the chart. The slot a time falls into runs from its
// start up to the next slot's start; the last one ends at now and holds now.
ProgressResult ComputeProgress(const TTbo2& cards, int period, int knownInARow, std::uint32_t now,
                               const LocalTime& local,
                               const std::function<void(long long cards)>& progress = {});

// "Lernzeit netto: ..." in its day, hour or minute form.
std::string ProgressStatusLine(const ProgressResult& result);

// The local calendar time of a moment, as the clock gives it for now.
LocalTime LocalTimeAt(std::uint32_t seconds);

// The chart's settings in the card file settings, section ST1.
int StoredPeriod(const IniFile& settings);       // ix, default 1
int StoredKnownInARow(const IniFile& settings);  // lx + 2, lx default 0
// Writes da, ix, lx and one key per slot (C01, C02, ...), with one write of the file; false
// when it failed (errno says why).
bool StoreProgress(IniFile& settings, const ProgressResult& result, const LocalTime& local);
// "%010ld %06ld %06ld %06ld %06ld": start, worked, existing, learned, presentations.
std::string FormatSlotKey(const TimeSlot& slot);
// Read back by fixed columns; what is missing reads as 0.
TimeSlot ParseSlotKey(std::string_view text);
// The slot keys 1 to count.
std::vector<TimeSlot> StoredSlots(const IniFile& settings, int count);

}  // namespace karteo
