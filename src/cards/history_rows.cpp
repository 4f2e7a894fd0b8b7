// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/history_rows.h"

#include <cstdio>
#include <limits>

namespace karteo {

namespace {

// Converts a card's history fields between their stored text and fixed arrays of 64 entries,
// newest first. Numbers are read through ParseDecimal, which has no failure result: text without
// digits becomes 0, and 0 in a time row means no entry. PresentationCount relies on that by
// stopping at the first 0.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

long long ParseDecimal(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // Below this limit value * 10 + 9 still fits a long long; once value reaches it, further digits
  // are passed over without changing it.
  constexpr long long kLimit = std::numeric_limits<long long>::max() / 10 - 9;
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    // Saturate instead of overflowing; no stored field comes near this.
    if (value < kLimit) value = value * 10 + (text[i] - '0');
  }
  return negative ? -value : value;
}

ParsedTimeRow ParseTimeRow(std::string_view text) {
  ParsedTimeRow parsed;
  TimeRow& times = parsed.times;
  if (!text.empty()) {
    std::size_t start = 0;
    for (int entry = 0; entry < kHistoryLength; ++entry) {
      const std::size_t space = text.find(' ', start);
      const std::string_view token =
          text.substr(start, space == std::string_view::npos ? text.size() - start : space - start);
      // Times are unsigned 32-bit: a negative or larger number wraps as the stored form did.
      times[entry] = static_cast<std::uint32_t>(ParseDecimal(token));
      if (space == std::string_view::npos) break;
      start = space + 1;
    }
  }

  // Old-entry correction: the oldest presentation, when it lies more than two years apart
  // from the one after it, no longer belongs to the learning history.
  int k = kHistoryLength - 1;
  // Finds the oldest time's index k: 300 200 100 gives k = 2, and a full row keeps 63. One or two
  // times both give k = 1.
  for (int candidate = 1; candidate < kHistoryLength - 1; ++candidate) {
    if (times[candidate + 1] == 0) {
      k = candidate;
      break;
    }
  }
  const std::uint32_t gap = times[k - 1] - times[k];
  // k >= 2 leaves rows of one or two times alone; with a single time the gap would be measured
  // against the empty entry 1.
  if (gap != 0 && k >= 2 && gap > kOldEntryGap) {
    times[k] = 0;
    parsed.corrected = true;
  }
  return parsed;
}

std::uint32_t NewestTime(std::string_view timeRowText) {
  return static_cast<std::uint32_t>(ParseDecimal(timeRowText.substr(0, timeRowText.find(' '))));
}

AnswerRow ReadAnswerRow(std::string_view yesNoRow) {
  AnswerRow answers;
  answers.fill('f');
  const std::size_t length =
      yesNoRow.size() < kHistoryLength ? yesNoRow.size() : std::size_t{kHistoryLength};
  for (std::size_t i = 0; i < length; ++i) {
    const char c = yesNoRow[i];
    if (c != 'w' && c != 'f') break;
    answers[i] = c;
  }
  return answers;
}

int PresentationCount(const TimeRow& times) {
  int count = 0;
  while (count < kHistoryLength && times[count] != 0) ++count;
  return count;
}

std::string FormatTimeRow(const TimeRow& times, int count) {
  std::string text;
  // Eleven is the ten digits of the largest 32-bit value plus the space.
  text.reserve(static_cast<std::size_t>(count) * 11);
  for (int i = 0; i < count; ++i) {
    text += std::to_string(times[i]);
    text += ' ';
  }
  return text;
}

std::string FormatYesNoRow(const AnswerRow& answers) {
  return std::string(answers.begin(), answers.end());
}

std::string FormatScore(long long retention) {
  char text[32];
  // Padding to nine digits makes text order match number order from 0 to 999999999: 60 becomes
  // 000000060.
  std::snprintf(text, sizeof text, "%09lld", retention);
  return text;
}

std::string FormatDuration(long long seconds) {
  char text[64];
  // For example, 93784 seconds are one day and 7384 seconds, written as 1:02:03:04; the days have
  // no upper bound.
  std::snprintf(text, sizeof text, "%lld:%02lld:%02lld:%02lld", seconds / 86400,
                (seconds % 86400) / 3600, (seconds % 3600) / 60, seconds % 60);
  return text;
}

}  // namespace karteo
