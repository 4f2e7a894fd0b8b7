// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/chart_plan.h"

#include <cmath>

namespace karteo {

namespace {

// Turns the stored time slots into a list of lines and labels in pixel coordinates, without
// painting anything itself. The grid's scale is settled first, because the grid lines, the curves
// and the labels share the same drawing height and slot width. Curves follow the grid in the list,
// so they are drawn over it.
constexpr int kMostGridLines = 28;
constexpr int kGridUnits[] = {1, 10, 50, 100, 250, 500, 1000, 2500, 5000, 25000};
constexpr int kCurveWidth = 3;
constexpr int kFewestCards = 10;

}  // namespace

// Integer division decides: 300 cards give 300, then 30, then 6, so the unit is 50. From 700000
// cards on no unit passes the test and the largest one is returned.
int GridUnit(int cards) {
  for (int unit : kGridUnits) {
    if (cards / unit < kMostGridLines) return unit;
  }
  return kGridUnits[std::size(kGridUnits) - 1];
}

ChartPlan PlanChart(int cardTableRecords, int period, const std::vector<TimeSlot>& timeSlots,
                    int width, int height) {
  ChartPlan plan;
  const int n = cardTableRecords - 2;
  // Returning here also keeps n from being zero or negative in the divisions below.
  if (n < kFewestCards) {
    plan.tooFewCards = true;
    return plan;
  }
  const ChartPeriod& chart = PeriodAt(period);
  const int e = chart.slotCount;
  // At least one pixel per slot, so in a very narrow box the chart may run past the right edge.
  const int s = std::max(1, (width * 14 / 15) / e);
  const int h = height * 12 / 13;
  plan.gridUnit = GridUnit(n);
  const float g = static_cast<float>(h) * plan.gridUnit / n;
  plan.gridLines = static_cast<int>(std::trunc(h / g));
  plan.right = s * e;
  plan.background = static_cast<int>(std::trunc((plan.gridLines + 1) * g));

  for (int j = 0; j <= plan.gridLines; ++j) {
    const int y = static_cast<int>(std::trunc(h - j * g));
    plan.lines.push_back({1, y, plan.right, y, 1, kChartBlack});
  }
  for (int j = 0; j <= e; ++j) plan.lines.push_back({j * s - 1, 1, j * s - 1, h, 1, kChartBlack});

  // A count above the card count (presentations may exceed it) lies above the chart's top.
  auto y = [h, n](std::uint32_t value) {
    // The product is formed in 64 bits, since value times h can exceed an int. With h = 480 and n
    // = 300, a value of 150 gives y = 240.
    return h - static_cast<int>(static_cast<long long>(value) * h / n);
  };
  auto slot = [&timeSlots](int j) {
    return j < static_cast<int>(timeSlots.size()) ? timeSlots[j] : TimeSlot{};
  };
  struct Curve {
    std::uint32_t TimeSlot::*value;
    Colour colour;
  };
  const Curve curves[] = {{&TimeSlot::existing, kChartBlue},
                          {&TimeSlot::presentations, kChartYellow},
                          {&TimeSlot::worked, kChartLime},
                          {&TimeSlot::learned, kChartRed}};
  // Points sit in the middle of their slots, so e slots give e - 1 segments per curve. Slots not
  // stored count as zero.
  for (int j = 0; j + 1 < e; ++j) {
    const int x1 = s / 2 + j * s;
    const int x2 = x1 + s;
    for (const Curve& curve : curves) {
      plan.lines.push_back({x1, y(slot(j).*curve.value), x2, y(slot(j + 1).*curve.value),
                            kCurveWidth, curve.colour});
    }
  }

  const int labelX = plan.right + s / 2;
  for (int line = 2; line <= plan.gridLines; line += 2) {
    plan.texts.push_back(
        {labelX, static_cast<int>(std::trunc(h - line * g)), std::to_string(plan.gridUnit * line)});
  }
  plan.texts.push_back({labelX, static_cast<int>(std::trunc(h - plan.gridLines * g)), "Karten"});
  for (int slotNumber = 2; slotNumber <= e; slotNumber += 2) {
    plan.texts.push_back({(slotNumber - 1) * s, h + 10, std::to_string(slotNumber)});
  }
  plan.texts.push_back({labelX, h + 10, chart.unitLabel});
  return plan;
}

}  // namespace karteo
