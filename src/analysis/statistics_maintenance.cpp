// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/statistics_maintenance.h"

#include <algorithm>
#include <cstdio>

#include "cards/card_view.h"
#include "cards/history_rows.h"

namespace karteo {

namespace {

// Rewrites or sums the learning statistics of a whole card table in one pass each, from record 2
// up to the end record. The operations that write share ResetCardStatistics and hand out rising
// retention times, so the treated cards keep their table order by Score. WeightCards takes start
// and step as given; the range check is CheckWeighting's, which the caller runs first.
// SumRetentionTimes only reads.
constexpr int kReportEvery = 20;
constexpr long long kBadlyKnownBaseDefault = 100'000;
constexpr int kBadlyKnownBaseRecord = 100;
// One minute: Score counts seconds, as the division by 86'400 in SumRetentionTimes shows.
constexpr long long kResetStep = 60;

// Leading zeros keep the width fixed, so comparing the texts gives the numeric order: 120 becomes
// "000000120". Expects a value of 0 or more.
std::string NineDigits(long long retention) {
  // A handed-out value never passes the position index's end sentinel (999999999), behind
  // which an index build would leave the card out.
  retention = std::min(retention, kMaximumRetention);
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%09lld", retention);
  return buffer;
}

std::string ZeroTimeRow() {
  std::string row = "0";
  for (int i = 1; i < kHistoryLength; ++i) row += " 0";
  return row;
}

// Signs, blanks and thousands dots are refused, so "10.000" gives nothing. Nine digits at most
// keep the number far from overflow.
std::optional<long long> DigitsOnly(std::string_view text) {
  if (text.empty() || text.size() > 9 ||
      text.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  return ParseDecimal(text);
}

bool IsEnd(const CardView& card) { return card.Id() == "##"; }

}  // namespace

// Only the first fault is reported, the start value before the step; start and step then both stay
// 0.
WeightingInput CheckWeighting(std::string_view start, std::string_view step) {
  WeightingInput input;
  const std::optional<long long> a = DigitsOnly(start);
  if (!a || *a > kLargestStartValue) {
    input.fault = WeightingInput::Fault::kStart;
    input.message = kStartValueMessage;
    return input;
  }
  const std::optional<long long> d = DigitsOnly(step);
  if (!d || *d < 1 || *d > kLargestStep) {
    input.fault = WeightingInput::Fault::kStep;
    input.message = kStepMessage;
    return input;
  }
  input.start = *a;
  input.step = *d;
  return input;
}

void ResetCardStatistics(TTbo2& cards, int record, long long retention, bool clearTimeLearned) {
  const CardColumns columns(cards);
  // The field writes below go to the current record, so the table has to be moved there first.
  cards.GoTo(record);
  cards.SetFieldByIndex(columns.score, NineDigits(retention));
  cards.SetFieldByIndex(columns.yesNoRow, std::string(kHistoryLength, 'f'));
  cards.SetFieldByIndex(columns.timeRow, ZeroTimeRow());
  if (clearTimeLearned) cards.SetFieldByIndex(columns.timeLearned, std::string("00"));
}

int WeightCards(TTbo2& cards, long long start, long long step, bool all,
                const MaintenanceProgress& progress) {
  const CardColumns columns(cards);
  long long value = start;
  int treated = 0;
  for (int record = 2; record <= cards.RecordCount(); ++record) {
    const CardView card(cards, columns, record);
    // Any id that begins with "#" ends this pass, not just the "##" that IsEnd looks for.
    if (card.Id().starts_with('#')) break;
    const bool unworked = NewestTime(card.TimeRow()) == 0;
    if (!unworked && !all) continue;
    // Only treated cards advance the value, so skipped ones leave no gap: with start 1000 and step
    // 10, an unworked, a worked and an unworked card give 1010, none and 1020.
    value += step;
    if (unworked) {
      ResetCardStatistics(cards, record, value, false);
    } else {
      // A worked card keeps its answers and times; only its Score changes.
      cards.GoTo(record);
      cards.SetFieldByIndex(columns.score, NineDigits(value));
    }
    ++treated;
    if (progress) progress(treated);
  }
  return treated;
}

int DeleteAllStatistics(TTbo2& cards, const MaintenanceProgress& progress) {
  const CardColumns columns(cards);
  int count = 0;
  for (int record = 2; record <= cards.RecordCount(); ++record) {
    if (IsEnd(CardView(cards, columns, record))) break;
    ++count;
    ResetCardStatistics(cards, record, kResetStep * count, true);
    if (progress && count % kReportEvery == 0) progress(count);
  }
  return count;
}

int RemoveBadlyKnownStatistics(TTbo2& cards, const TTbo2& positionIndex, int knownInARow,
                               const MaintenanceProgress& progress) {
  // The base is read once, before the first reset, so all new values count from the same Score:
  // 100'060, 100'120 and so on with the default.
  long long base = kBadlyKnownBaseDefault;
  if (cards.RecordCount() > 101) {
    base = ParseDecimal(
        positionIndex.ValueAt(positionIndex.FieldIndex("Score"), kBadlyKnownBaseRecord));
  }
  const CardColumns columns(cards);
  int count = 0;
  for (int record = 2; record <= cards.RecordCount(); ++record) {
    const CardView card(cards, columns, record);
    if (IsEnd(card)) break;
    const std::string_view answers = card.YesNoRow();
    // The size test comes first because it keeps begin() + knownInARow inside the row. A card with
    // fewer answers than asked for counts as badly known; with knownInARow 0 no card is reset.
    const bool allKnown = static_cast<int>(answers.size()) >= knownInARow &&
                          std::all_of(answers.begin(), answers.begin() + knownInARow,
                                      [](char c) { return c == 'w'; });
    if (allKnown) continue;
    ++count;
    ResetCardStatistics(cards, record, base + kResetStep * count, true);
    if (progress && count % kReportEvery == 0) progress(count);
  }
  return count;
}

std::optional<RetentionSums> SumRetentionTimes(const TTbo2& cards,
                                               const MaintenanceProgress& progress) {
  if (cards.RecordCount() < 3) return std::nullopt;
  const CardColumns columns(cards);
  RetentionSums sums;
  for (int record = 2; record <= cards.RecordCount(); ++record) {
    const CardView card(cards, columns, record);
    if (IsEnd(card)) break;
    const std::string_view question = card.Question();
    if (question.find("navigation") != std::string_view::npos ||
        question.find("NAVIGATION") != std::string_view::npos)
      continue;
    if (NewestTime(card.TimeRow()) == 0) continue;
    sums.sum += ParseDecimal(card.Score());
    ++sums.count;
    if (progress && sums.count % kReportEvery == 0) progress(sums.count);
  }
  // Whole days only, and the average is taken from them: 200'000 seconds on 4 cards give 2 days,
  // shown as "2.00" and "0.50".
  const long long days = sums.sum / 86'400;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(days));
  sums.totalDays = buffer;
  // No division by a count of zero: the average of no card is shown as the total.
  const double average = sums.count > 0 ? static_cast<double>(days) / sums.count : days;
  std::snprintf(buffer, sizeof buffer, "%.2f", average);
  sums.averageDays = buffer;
  return sums;
}

}  // namespace karteo
