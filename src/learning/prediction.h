// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "cards/history_rows.h"

namespace karteo {

// One data series of the prediction with its least-squares line.
struct RegressionSeries {
  // The interval values, newest first; value i has x = count - i (the oldest has x = 1).
  std::array<std::uint32_t, kHistoryLength> y{};
  int count = 0;
  // Fewer than two values: no line; value is then the series' fixed result.
  bool trivial = true;
  double a = 0;  // intercept
  double b = 0;  // slope, never negative
  int xNext = 0;
  double yNext = 0;
  // The series' result (b1 or b2): y_next truncated toward zero, or the trivial value.
  long long value = 0;

  int X(int i) const { return count - i; }
};

// Every intermediate value of a retention-time prediction.
struct Prediction {
  RegressionSeries series1;  // success intervals over the whole history
  RegressionSeries series2;  // the newest unbroken run of known answers
  int presentations = 0;     // non-zero times from entry 0
  // More than 20 presentations: the oldest one was treated as not known.
  bool oldestDropped = false;
  // The combined retention time before the limits a judgement applies (may be <= 0).
  long long combined = 0;
};

// Predicts the retention time from a time row and an answer row.
Prediction PredictRetention(const TimeRow& times, const AnswerRow& answers);

}  // namespace karteo
