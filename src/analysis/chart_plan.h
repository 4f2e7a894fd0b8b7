// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "analysis/progress_chart.h"
#include "platform/geometry.h"

namespace karteo {

// The colours the chart is drawn in (0x00BBGGRR, as the other settings colours).
inline constexpr Colour kChartBlack = 0x000000;
inline constexpr Colour kChartGray = 0x808080;
inline constexpr Colour kChartBlue = 0xFF0000;    // existing cards
inline constexpr Colour kChartYellow = 0x00FFFF;  // presentations
inline constexpr Colour kChartLime = 0x00FF00;    // worked cards
inline constexpr Colour kChartRed = 0x0000FF;     // learned cards

struct ChartLine {
  int x1, y1, x2, y2;
  int width;
  Colour colour;
  friend bool operator==(const ChartLine&, const ChartLine&) = default;
};

// A label, with its top left corner at (x, y).
struct ChartText {
  int x, y;
  std::string text;
  friend bool operator==(const ChartText&, const ChartText&) = default;
};

// Everything the chart draws, in drawing order: the grey background inside its black
// border, the grid, the four curves and the labels.
struct ChartPlan {
  bool tooFewCards = false;  // nothing is drawn
  int gridUnit = 1;          // cards per grid line
  int gridLines = 0;         // L
  int right = 0;             // s x e: the right edge of the grid
  int background = 0;        // the lower edge of the grey background
  std::vector<ChartLine> lines;
  std::vector<ChartText> texts;
};

// Cards per grid line: the first of 1, 10, 50, ... 25000 that leaves fewer than 28 lines.
int GridUnit(int cards);

// The chart of the stored timeSlots of `period` for a card table of `cardTableRecords`
// records, in a paint box of width x height pixels.
ChartPlan PlanChart(int cardTableRecords, int period, const std::vector<TimeSlot>& timeSlots,
                    int width, int height);

}  // namespace karteo
