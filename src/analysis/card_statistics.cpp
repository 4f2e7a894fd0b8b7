// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/card_statistics.h"

#include <cstdio>
#include <ctime>

#include "cards/card_predicates.h"
#include "cards/plain_text.h"
#include "learning/prediction.h"
#include "storage/card_schema.h"

namespace karteo {

namespace {

// Turns a card's time and answer rows into the text cells of a statistics grid, and recomputes the
// retention times of a whole card table. The rows hold the newest presentation at index 0 while
// the grid runs from the oldest down, so the fill loops read backwards. Columns 0 to 3 hold the
// presentations, 4 to 7 the two regression series; ReadableCell relies on the same column numbers.
constexpr std::size_t kBrowsingCut = 60;
constexpr std::size_t kLearningCut = 35;

// Text beyond 127 characters is cut off. The arguments go to snprintf as they are, so a
// std::string cannot be passed.
template <typename... Args>
std::string Format(const char* format, Args... args) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, format, args...);
  return buffer;
}

// A number in the grid: plain, or right-aligned in ten places beside the learning window.
std::string Number(long long value, StatisticsForm form) {
  return Format(form == StatisticsForm::kLearning ? "%10lld" : "%lld", value);
}

std::string Cut(std::string_view text, std::size_t length) {
  return std::string(text.substr(0, length));
}

// The learning form takes the plain text before cutting, so its 35 bytes hold no markup; the
// browsing form cuts first, so tags use up part of its 60 bytes.
std::string Caption(const CardView& card, StatisticsForm form) {
  if (form == StatisticsForm::kLearning) {
    return "Karte: " + Cut(PlainTextOf(card.Question()), kLearningCut) + " | " +
           Cut(PlainTextOf(card.Answer()), kLearningCut);
  }
  std::string caption = "Question: " + Cut(card.Question(), kBrowsingCut) +
                        " - Answer: " + Cut(card.Answer(), kBrowsingCut);
  StripMarkup(caption);
  return caption;
}

// With fewer than two points the columns and both texts stay as they were. With a count of 3, rows
// 1, 2 and 3 take y[2], y[1] and y[0].
void FillSeries(const RegressionSeries& series, int xColumn, StatisticsForm form,
                CardStatisticsView& view, std::string& line, std::string& predicted) {
  if (series.count < 2) return;
  for (int r = 1; r <= series.count; ++r) {
    auto& row = view.cells[r - 1];
    row[xColumn] = Format("%2d", r);
    row[xColumn + 1] = Number(series.y[series.count - r], form);
  }
  line = Format(" y = %.2f + %.2f x", series.a, series.b);
  predicted = Format(" x = %d;     %.2f", series.xNext, series.yNext);
}

}  // namespace

bool EnoughCardsForAnalysis(int cardTableRecords) {
  return cardTableRecords >= kFewestAnalysedRecords;
}

CardStatisticsView ViewCardStatistics(const CardView& card, const TimeRow& times,
                                      const AnswerRow& answers, StatisticsForm form) {
  CardStatisticsView view;
  view.caption = Caption(card, form);
  // A zero time marks an unused place, so a zero in front means never presented: the view then
  // carries only the caption.
  if (times[0] == 0) return view;

  const int j = PresentationCount(times);
  for (int r = 1; r <= j; ++r) {
    auto& row = view.cells[r - 1];
    const std::uint32_t time = times[j - r];
    row[0] = Format("%2d", r);
    row[1] = std::string(1, answers[j - r]);
    row[2] = Number(time, form);
    // Signed: a clock set back leaves an older time above a newer one, and the difference
    // is then negative, not four billion seconds.
    if (r >= 2) row[3] = Number(static_cast<long long>(time) - times[j - r + 1], form);
  }

  // After a wrong last answer nothing is predicted, but the presentations filled in above stay in
  // the view.
  if (answers[0] != 'w') {
    view.retention = form == StatisticsForm::kLearning ? "0;  (ohne Berechnung)" : "zuletzt falsch";
    return view;
  }
  // A single presentation ends here only in the browsing form; the learning form goes on to the
  // prediction.
  if (times[1] == 0 && form == StatisticsForm::kBrowsing) {
    view.retention = "ohne Berechnung -> Beh.Z.: 1";
    return view;
  }
  const Prediction prediction = PredictRetention(times, answers);
  FillSeries(prediction.series1, 4, form, view, view.line1, view.predicted1);
  FillSeries(prediction.series2, 6, form, view, view.line2, view.predicted2);
  view.retention = Format("%lld;   ", prediction.combined) + FormatDuration(prediction.combined);
  return view;
}

long long RecomputedRetention(const TimeRow& times, const AnswerRow& answers) {
  return PredictRetention(times, answers).combined;
}

// Starts at record 2, behind the start sentinel. The result also counts unpresented cards and the
// end marker, but progress is called only after a card is rewritten, so its last number can be
// lower than the result.
int RecomputeAllRetentions(TTbo2& cards, const std::function<void(int passed)>& progress) {
  const CardColumns columns(cards);
  int passed = 0;
  for (int record = 2; record <= cards.RecordCount(); ++record) {
    const CardView card(cards, columns, record);
    const ParsedTimeRow parsed = ParseTimeRow(card.TimeRow());
    ++passed;
    if (parsed.times[0] == 0) continue;
    // The end marker keeps the retention time that sorts it behind every card.
    if (IsEndMarkerId(card.Id())) continue;
    const long long retention = RecomputedRetention(parsed.times, ReadAnswerRow(card.YesNoRow()));
    // SetFieldByIndex takes no record number, so the table must stand on this record first.
    cards.GoTo(record);
    cards.SetFieldByIndex(columns.score, std::to_string(retention));
    if (progress) progress(passed);
  }
  return passed;
}

// Returns 0, which is no valid record, when the BoxPos column is missing or the position lies
// outside 1 to the record count.
int CardRecordAtPosition(const TTbo2& positionIndex, int position) {
  const int boxPos = positionIndex.FieldIndex("BoxPos");
  if (boxPos == 0 || position < 1 || position > positionIndex.RecordCount()) return 0;
  return static_cast<int>(ParseDecimal(positionIndex.ValueAt(boxPos, position)));
}

// Both numbers leave out the sentinels: with 12 records, position 2 gives "Pos.: 1 Rang: 10" and
// position 11 gives "Pos.: 10 Rang: 1".
std::string PositionText(int position, int cardTableRecords, bool worked) {
  if (!worked) return Format("Pos.: %d unbearbeitet", position - 1);
  return Format("Pos.: %d Rang: %d", position - 1, cardTableRecords - position);
}

std::optional<std::string> ReadableCell(int column, std::string_view text) {
  if (column != 2 && column != 3 && column != 5 && column != 7) return std::nullopt;
  // A colon means the cell already shows a date or the like, so converted text is not parsed as a
  // number again.
  if (text.find(':') != std::string_view::npos) return std::nullopt;
  const long long value = ParseDecimal(text);
  // A negative difference (a clock set back) has no readable duration.
  if (value <= 0) return std::nullopt;
  if (column == 2) return ClassicLocalDate(static_cast<std::uint32_t>(value));
  return FormatDuration(value);
}

// The names come from fixed tables, so the locale does not change them, but the time zone counts:
// 1717200000 gives "Sat Jun  1 00:00:00 2024" in UTC.
std::string ClassicLocalDate(std::uint32_t seconds) {
  static constexpr const char* kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::time_t time = seconds;
  std::tm parts{};
  localtime_r(&time, &parts);
  return Format("%s %s %2d %02d:%02d:%02d %d", kWeekdays[parts.tm_wday], kMonths[parts.tm_mon],
                parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec, parts.tm_year + 1900);
}

}  // namespace karteo
