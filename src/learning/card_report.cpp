// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/card_report.h"

#include <charconv>
#include <cstdio>
#include <ctime>

#include "cards/plain_text.h"
#include "platform/cp1252.h"
#include "storage/table_json.h"

namespace karteo {

namespace {

// Writes the shortest digits that read back as the same double, independent of the locale, so that
// JSON gets a decimal point. to_chars adds no terminating zero, so the end comes from result.ptr.
std::string Number(double value) {
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

// Two decimals are enough for the text report; the JSON report uses Number and keeps full
// precision.
std::string Fixed(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

// A time as seconds and as UTC calendar time, for a reader.
std::string Timestamp(std::uint32_t time) {
  const std::time_t seconds = time;
  std::tm calendar{};
  // gmtime_r fills the local calendar instead of the static buffer that gmtime shares between
  // callers.
  gmtime_r(&seconds, &calendar);
  char text[64];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &calendar);
  return std::to_string(time) + " (" + text + ")";
}

// The history entries oldest first: index i of the time row for i = count - 1 down to 0.
template <typename Visit>
void ForEachPresentation(const CardReport& report, Visit visit) {
  for (int i = report.presentations - 1; i >= 0; --i) {
    visit(report.history.times[i], report.history.answers[i], i);
  }
}

// Gives the JSON value null for a series without a line. Otherwise x and y are built in one loop,
// so that both arrays have the same length and order.
std::string SeriesJson(const RegressionSeries& series) {
  if (series.trivial) return "null";
  std::string x = "[";
  std::string y = "[";
  // Oldest value first, so that x runs 1, 2, ... n.
  for (int i = series.count - 1; i >= 0; --i) {
    // The loop starts at the highest index, so that one gets no comma. With three values i runs 2,
    // 1, 0 and commas precede the second and third.
    const char* separator = i == series.count - 1 ? "" : ",";
    x += separator + std::to_string(series.X(i));
    y += separator + std::to_string(series.y[i]);
  }
  return "{\"x\":" + x + "],\"y\":" + y + "],\"a\":" + Number(series.a) +
         ",\"b\":" + Number(series.b) + ",\"x_next\":" + std::to_string(series.xNext) +
         ",\"y_next\":" + Number(series.yNext) + "}";
}

// Unlike SeriesJson, a series without a line still shows its number of values and its single value
// here.
std::string SeriesText(const char* name, const RegressionSeries& series) {
  std::string text = std::string(name) + ": ";
  if (series.trivial) {
    return text + "keine Gerade (" + std::to_string(series.count) + " Werte), Wert " +
           std::to_string(series.value) + "\n";
  }
  std::string x;
  std::string y;
  for (int i = series.count - 1; i >= 0; --i) {
    x += " " + std::to_string(series.X(i));
    y += " " + std::to_string(series.y[i]);
  }
  return text + "y = " + Fixed(series.a) + " + " + Fixed(series.b) + " x\n  x:" + x + "\n  y:" + y +
         "\n  x_next = " + std::to_string(series.xNext) +
         ", vorhergesagt = " + Fixed(series.yNext) + "\n";
}

}  // namespace

// Returns the first match. The search starts at record 2, behind the start sentinel, so 0 can
// stand for "not found". IDs are compared as numbers, not as text.
int FindCardRecord(const TTbo2& cards, long id) {
  const int column = cards.FieldIndex("ID");
  for (int record = 2; record < cards.RecordCount(); ++record) {
    const std::string_view cardId = cards.ValueAt(column, record);
    if (IsEndMarkerId(cardId)) break;
    if (ParseDecimal(cardId) == id) return record;
  }
  return 0;
}

// Reads the history once and derives the count, the prediction and the due values from that copy,
// so that the parts of a report agree with one another.
CardReport MakeCardReport(const TTbo2& cards, int record, const SelectionSettings& settings,
                          std::uint32_t now) {
  const CardView card(cards, record);
  CardReport report;
  report.id = std::string(card.Id());
  report.question = PlainTextOf(card.Question());
  report.answer = PlainTextOf(card.Answer());
  report.history = ReadCardHistory(cards, record);
  report.presentations = PresentationCount(report.history.times);
  report.prediction = PredictRetention(report.history.times, report.history.answers);
  report.score = report.history.score;
  report.dueTime = DueTime(report.history, settings.timeFactor);
  // The comparison is strict: a known card whose due time equals now is not due yet, as in
  // CardSelection::DueNow.
  report.dueNow = report.history.NewestAnswer() != 'w' || report.dueTime < now ||
                  MaximumIntervalPassed(report.history.NewestTime(), settings.maximumInterval, now);
  return report;
}

// The Windows-1252 texts become UTF-8 before they are quoted, since the JSON is UTF-8. The due
// time and dueNow appear in CardReportText but not here.
std::string CardReportJson(const CardReport& report) {
  std::string history = "[";
  ForEachPresentation(report, [&](std::uint32_t time, char answer, int i) {
    // Entries arrive oldest first, so the first one visited has index presentations - 1 and takes
    // no comma.
    if (i != report.presentations - 1) history += ",";
    history += "{\"time\":" + std::to_string(time) + ",\"answer\":\"" + answer + "\"}";
  });
  history += "]";
  return "{\"id\":" + JsonString(Cp1252ToUtf8(report.id)) +
         ",\"question\":" + JsonString(Cp1252ToUtf8(report.question)) +
         ",\"answer\":" + JsonString(Cp1252ToUtf8(report.answer)) + ",\"history\":" + history +
         ",\"series1\":" + SeriesJson(report.prediction.series1) +
         ",\"series2\":" + SeriesJson(report.prediction.series2) +
         ",\"retention\":" + std::to_string(report.prediction.combined) +
         ",\"score\":" + std::to_string(report.score) +
         ",\"corrected\":" + (report.history.corrected ? "true" : "false") + "}";
}

// The labels are UTF-8 already, so just the card's own texts are converted before they are joined.
std::string CardReportText(const CardReport& report) {
  std::string text = "Karte " + Cp1252ToUtf8(report.id) + "\n";
  text += "Vorderseite: " + Cp1252ToUtf8(report.question) + "\n";
  text += "Rückseite: " + Cp1252ToUtf8(report.answer) + "\n";
  if (report.presentations == 0) {
    text += "Lerngeschichte: nie vorgelegt\n";
  } else {
    text += "Lerngeschichte (älteste zuerst): Zeit, Antwort, Sekunden seit der vorigen Vorlage\n";
    ForEachPresentation(report, [&](std::uint32_t time, char answer, int i) {
      char row[32];
      // Turns the newest-first index into a running number from 1: with three presentations, index
      // 2 is printed as 1 and index 0 as 3.
      std::snprintf(row, sizeof row, "  %2d  ", report.presentations - i);
      text += row + Timestamp(time) + "  " + answer;
      // The next older entry sits at i + 1, and the oldest has none to subtract. Times of 500 at
      // index 0 and 200 at index 1 print "+300" on the newer row.
      if (i + 1 < report.presentations) {
        text += "  +" + std::to_string(time - report.history.times[i + 1]);
      }
      text += "\n";
    });
  }
  if (report.history.corrected) {
    text += "Korrektur Zeitreihe: der älteste Eintrag lag mehr als 730 Tage vor dem nächsten\n";
  }
  text += SeriesText("Reihe 1", report.prediction.series1);
  text += SeriesText("Reihe 2", report.prediction.series2);
  text += "Behaltenszeit (zusammen): " + std::to_string(report.prediction.combined) + " (" +
          FormatDuration(report.prediction.combined) + ")\n";
  text += "Score: " + std::to_string(report.score) + "\n";
  // A card that was never presented has no newest time to count from, so its due time is left out;
  // the line after it is still printed.
  if (report.presentations > 0) {
    text += "Fällig: " + Timestamp(report.dueTime) + "\n";
  }
  text += std::string("Jetzt fällig: ") + (report.dueNow ? "ja" : "nein") + "\n";
  return text;
}

}  // namespace karteo
