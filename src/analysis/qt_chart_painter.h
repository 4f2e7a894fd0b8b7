// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/chart_plan.h"

class QPainter;

namespace karteo {

// Draws a chart plan: the window's paint box and karteo-tool's picture draw alike.
void PaintChart(QPainter& painter, const ChartPlan& plan);

}  // namespace karteo
