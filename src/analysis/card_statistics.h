// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "cards/card_view.h"
#include "cards/history_rows.h"
#include "storage/card_file.h"

namespace karteo {

// The view needs at least this many card table records (ten cards besides the sentinels).
inline constexpr int kFewestAnalysedRecords = 12;
inline constexpr std::string_view kTooFewCardsForAnalysis =
    "Auswertung mit weniger als 10 Karten nicht möglich";
inline constexpr int kStatisticsColumns = 8;

// Where the view's values are shown: scrolling through the cards, or beside the learning
// window right after a judgement (times right-aligned, other caption and texts).
enum class StatisticsForm { kBrowsing, kLearning };

// Every text the per-card statistics view shows for one card.
struct CardStatisticsView {
  std::string caption;
  // Grid rows 1 to 64, columns 0 to 7; empty cells are "".
  std::array<std::array<std::string, kStatisticsColumns>, kHistoryLength> cells{};
  std::string line1;       // Edit_y1
  std::string predicted1;  // EditPredict1
  std::string line2;       // Edit_y2
  std::string predicted2;  // EditPredict2
  std::string retention;   // EditGewicht
};

bool EnoughCardsForAnalysis(int cardTableRecords);

// The view of a card from its working rows (parsed TimeRow and YesNoRow).
CardStatisticsView ViewCardStatistics(const CardView& card, const TimeRow& times,
                                      const AnswerRow& answers, StatisticsForm form);

// What "Berechnen" stores in Score for a worked card: 0 when the newest answer is not known,
// 1 after a single presentation, else the combined prediction before the judgement's limits.
long long RecomputedRetention(const TimeRow& times, const AnswerRow& answers);

// "Berechnen": writes the recomputed retention of every worked card (plain decimal) and
// reports the records passed so far after each worked card. Returns the records passed.
// The caller rebuilds the indexes.
int RecomputeAllRetentions(TTbo2& cards, const std::function<void(int passed)>& progress);

// The card table record that position index entry `position` names; 0 when there is none.
int CardRecordAtPosition(const TTbo2& positionIndex, int position);

// EditPosition for index entry `position`: "Pos.: %d Rang: %d" or "Pos.: %d unbearbeitet".
std::string PositionText(int position, int cardTableRecords, bool worked);

// A clicked grid cell shown in readable form: a time (column 2) as the local date, a
// duration (columns 3, 5, 7) as days:hours:minutes:seconds. Nothing for other columns, for
// cells already converted and for empty or zero cells.
std::optional<std::string> ReadableCell(int column, std::string_view text);

// The classic 24-character local date form, e.g. "Fri Dec 18 19:30:13 2026".
std::string ClassicLocalDate(std::uint32_t seconds);

}  // namespace karteo
