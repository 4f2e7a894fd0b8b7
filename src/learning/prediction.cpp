// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/prediction.h"

#include <cmath>

namespace karteo {

namespace {

// Presentations beyond this many no longer let the oldest one count as known.
constexpr int kCountedPresentations = 20;

void Append(RegressionSeries& series, std::uint32_t value) { series.y[series.count++] = value; }

// The least-squares line through the series (newest value at x = count) and its value at
// the next presentation.
void Fit(RegressionSeries& series) {
  const int m = series.count;
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (int i = 0; i < m; ++i) {
    const int x = series.X(i);
    const double y = series.y[i];
    sx += x;
    sy += y;
    sxx += static_cast<double>(static_cast<long long>(x) * x);
    sxy += x * y;
  }
  // Both guards keep a series of zero intervals or of one repeated x from dividing by zero.
  if (sy == 0) sy = 1.0;
  double qxx = sxx - sx * sx / m;
  if (qxx == 0) qxx = 1.0;
  double b = (sxy - (sx / m) * sy) / qxx;
  if (b < 0) b = 0;
  const double a = b > 0 ? (sy - b * sx) / m : sy / m;
  series.trivial = false;
  series.a = a;
  series.b = b;
  series.xNext = m + 1;
  series.yNext = b * series.xNext + a;
  series.value = static_cast<long long>(std::trunc(series.yNext));
}

}  // namespace

Prediction PredictRetention(const TimeRow& times, const AnswerRow& storedAnswers) {
  Prediction prediction;
  AnswerRow answers = storedAnswers;
  const int presentations = PresentationCount(times);
  prediction.presentations = presentations;
  // Both rows are shifted together, so an answer beyond the last time belongs to no
  // presentation. One can still read 'w' where the old-entry correction dropped the oldest
  // time: taken as known it would make "time - 0" an interval of decades.
  for (int k = presentations; k < kHistoryLength; ++k) answers[k] = 'f';
  if (presentations > kCountedPresentations) {
    answers[presentations - 1] = 'f';
    prediction.oldestDropped = true;
  }
  auto time = [&](int k) { return k < kHistoryLength ? times[k] : 0u; };
  auto answer = [&](int k) { return k < kHistoryLength ? answers[k] : '\0'; };

  // Series 1: every interval between two consecutive known presentations.
  RegressionSeries& first = prediction.series1;
  for (int k = 0; k < kHistoryLength; ++k) {
    const char c = answer(k);
    if (c != 'w' && c != 'f') break;
    if (time(k + 1) == 0) break;
    if (c == 'w' && answer(k + 1) == 'w') {
      const std::uint32_t interval = time(k) - time(k + 1);
      if (interval != 0) Append(first, interval);
    }
  }
  if (first.count >= 2) {
    Fit(first);
  } else {
    first.value = first.count == 0 ? 1 : first.y[0];
  }

  // Series 2: the intervals of the newest unbroken run of known answers.
  RegressionSeries& second = prediction.series2;
  for (int l = 0; l < kHistoryLength - 1 && answer(l + 1) != 'f'; ++l) {
    Append(second, time(l) - time(l + 1));
  }
  if (second.count >= 2) {
    Fit(second);
  } else if (second.count == 1) {
    second.value = second.y[0];
  } else {
    second.value = answers[0] == 'f' ? 0 : 1;
  }

  const long long b1 = first.value;
  const long long b2 = second.value;
  if (answers[0] != 'w') {
    prediction.combined = 0;
  } else if (first.trivial) {
    prediction.combined = b1 > 1 ? b1 : 1;
  } else if (second.trivial || b1 == b2) {
    prediction.combined = b1;
  } else {
    prediction.combined = (b1 + b2) / 2;
  }
  return prediction;
}

}  // namespace karteo
