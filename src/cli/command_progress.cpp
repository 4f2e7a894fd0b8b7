// SPDX-License-Identifier: GPL-3.0-or-later
// karteo-tool progress FILE.tbo [--period 0..3] [--k 2..6] [--now SECONDS] [--json]
// [--png OUT.png [--width W] [--height H]]: computes the learning progress chart as
// "Berechnen" does, stores its slots and choices in the card file settings (ST1), prints the
// slots and the status line values, and draws the chart as the window does.
#include <QImage>
#include <QPainter>
#include <cerrno>
#include <iostream>
#include <optional>
#include <sstream>

#include "analysis/card_statistics.h"
#include "analysis/chart_plan.h"
#include "analysis/progress_chart.h"
#include "analysis/qt_chart_painter.h"
#include "cli/cli_support.h"
#include "cli/command_registry.h"
#include "cli/write_failures.h"
#include "platform/clock.h"
#include "platform/ini_file.h"
#include "platform/qt_picture_file.h"
#include "storage/card_schema.h"

namespace karteo::cli {
namespace {

// An empty optional means that the call gave no value: RunProgress then takes the period and k
// from the card file settings and the time from the clock. An empty png means that no chart is
// drawn, and then width and height have no effect.
struct ProgressRequest {
  std::string path;
  std::optional<int> period;
  std::optional<int> knownInARow;
  std::optional<std::uint32_t> now;
  bool json = false;
  std::string png;
  int width = 640;
  int height = 400;
};

// Accepts plain decimal digits between two inclusive bounds; signs, spaces and an empty text yield
// nothing. Leading zeros pass, so "007" is 7.
std::optional<long long> Number(const std::string& text, long long lowest, long long highest) {
  // The digit search alone would let an empty text through, and std::stoll throws on it. The limit
  // of ten digits keeps the value at 9999999999 or less, which long long holds, so the conversion
  // cannot overflow.
  if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  const long long value = std::stoll(text);
  if (value < lowest || value > highest) return std::nullopt;
  return value;
}

// The request, or nothing after saying which value is out of range.
std::optional<ProgressRequest> RequestOf(const CommandLine& arguments) {
  ProgressRequest request;
  request.path = arguments.positional[0];
  request.json = arguments.Has("--json");
  // The values are taken in call order, so a repeated option ends with its last value. Each one is
  // checked all the same: "--width 10 --width 640" is refused because of the 10.
  for (const auto& [option, value] : arguments.values) {
    std::optional<long long> number;
    // The assignment inside the condition runs only when the name matches. A matching name with a
    // bad value makes the condition false, fails the other name comparisons as well and so reaches
    // the final else.
    if (option == "--period" && (number = Number(value, 0, kPeriodCount - 1))) {
      request.period = static_cast<int>(*number);
    } else if (option == "--k" && (number = Number(value, kFewestKnownInARow, kMostKnownInARow))) {
      // The upper bound 4294967295 is the largest std::uint32_t, so the cast loses nothing; 0 is
      // refused.
      request.knownInARow = static_cast<int>(*number);
    } else if (option == "--now" && (number = Number(value, 1, 4'294'967'295LL))) {
      request.now = static_cast<std::uint32_t>(*number);
    } else if (option == "--width" && (number = Number(value, 50, 8000))) {
      request.width = static_cast<int>(*number);
    } else if (option == "--height" && (number = Number(value, 50, 8000))) {
      // An empty file name falls through to the error, because an empty png would later count as
      // no chart wanted.
      request.height = static_cast<int>(*number);
    } else if (option == "--png" && !value.empty()) {
      request.png = value;
    } else {
      // The kWrongCall returned here is dropped; the caller returns it itself when it gets no
      // request.
      WrongCall("Der Wert " + value + " von " + option + " liegt außerhalb des Bereichs.");
      return std::nullopt;
    }
  }
  return request;
}

// Puts a backslash before quotes and backslashes and passes other bytes on unchanged, UTF-8
// included, so the text must hold no control characters.
std::string JsonEscaped(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '"' || c == '\\') escaped += '\\';
    escaped += c;
  }
  return escaped;
}

// Builds the whole report as one string, either a single line of JSON or German text with one line
// for each slot. Both forms carry the same figures, so a new one belongs in both branches.
std::string Report(const ProgressResult& result, std::uint32_t now, bool json) {
  std::ostringstream out;
  const std::string status = ProgressStatusLine(result);
  if (json) {
    out << "{\"period\": " << result.period << ", \"k\": " << result.knownInARow
        << ", \"now\": " << now << ", \"slots\": [";
    for (std::size_t s = 0; s < result.timeSlots.size(); ++s) {
      const TimeSlot& slot = result.timeSlots[s];
      // The comma goes before every slot but the first, so an empty list gives a valid "[]".
      out << (s > 0 ? ", " : "") << "{\"start\": " << slot.start << ", \"worked\": " << slot.worked
          << ", \"existing\": " << slot.existing << ", \"learned\": " << slot.learned
          << ", \"presentations\": " << slot.presentations << "}";
    }
    out << "], \"netLearningTime\": " << result.netLearningTime
        << ", \"presentations\": " << result.presentations << ", \"learned\": " << result.learned
        << ", \"cards\": " << result.cards << ", \"status\": \"" << JsonEscaped(status) << "\"}\n";
    return out.str();
  }
  out << "Zeitraum: " << PeriodAt(result.period).listText << "\nk: " << result.knownInARow
      << "\nAbschnitt Beginn bearbeitet vorhanden gelernt Vorlagen\n";
  for (std::size_t s = 0; s < result.timeSlots.size(); ++s) {
    const TimeSlot& slot = result.timeSlots[s];
    // The text numbers the slots from 1. The order of the values must match the column heading
    // written above the loop.
    out << s + 1 << " " << slot.start << " " << slot.worked << " " << slot.existing << " "
        << slot.learned << " " << slot.presentations << "\n";
  }
  out << "Netto-Lernzeit: " << result.netLearningTime << "\nVorlagen: " << result.presentations
      << "\ngelernt: " << result.learned << "\nKarten: " << result.cards
      << "\nStatuszeile: " << status << "\n";
  return out.str();
}

bool DrawChart(const ProgressRequest& request, int cardTableRecords, const IniFile& settings,
               int period) {
  OffscreenGui();
  QImage image(request.width, request.height, QImage::Format_RGB32);
  // A new QImage has uninitialized pixels, so the background must be filled before painting.
  image.fill(QColor(240, 240, 240));
  {
    // The inner block ends the painter before the image is written; a QImage should not be saved
    // while a painter is still active on it.
    QPainter painter(&image);
    // The slots are read back from the settings and not taken from the result, so StoreProgress
    // must have run on the same settings object first.
    const std::vector<TimeSlot> stored = StoredSlots(settings, PeriodAt(period).slotCount + 1);
    PaintChart(painter, PlanChart(cardTableRecords, period, stored, request.width, request.height));
  }
  return WritePicture(image, request.png, "PNG");
}

int RunProgress(const CommandLine& arguments) {
  const std::optional<ProgressRequest> request = RequestOf(arguments);
  // RequestOf has already named the bad value on stderr.
  if (!request) return kWrongCall;
  TTbo2 cards;
  cards.Separator = kCardFileSeparator;
  if (!cards.Load(request->path)) {
    return CannotRead(request->path);
  }
  IniFile settings(SettingsPathOf(request->path));
  // An option given in the call wins over the stored choice. StoreProgress then receives the
  // result computed with it.
  const int period = request->period.value_or(StoredPeriod(settings));
  const int knownInARow = request->knownInARow.value_or(StoredKnownInARow(settings));
  // The time is fixed once, so the computation, the stored slots and the report refer to the same
  // moment; with --now a run can be repeated.
  const std::uint32_t now = request->now.value_or(SystemClock().Now());
  const LocalTime local = LocalTimeAt(now);
  const ProgressResult result = ComputeProgress(cards, period, knownInARow, now, local);
  // Storing comes before printing: when it fails, no report appears on stdout.
  if (!StoreProgress(settings, result, local)) return SettingsNotSaved(settings.Path(), errno);
  std::cout << Report(result, now, request->json);
  if (request->png.empty()) return 0;
  // By now the report is printed and the settings are stored. Too few cards cost only the picture
  // and turn the exit code to 1.
  if (!EnoughCardsForAnalysis(cards.RecordCount())) {
    std::cerr << kTooFewCardsForAnalysis << "\n";
    return 1;
  }
  // errno is read right after the failed write, before another call can change it.
  if (!DrawChart(*request, cards.RecordCount(), settings, period)) {
    return FileNotWritten(request->png, errno);
  }
  return 0;
}

const CommandRegistration registration(
    "progress",
    {.usage = "progress KARTEI.tbo [--period 0|1|2|3] [--k 2..6] [--now SEKUNDEN] [--json] "
              "[--png BILD.png [--width W] [--height H]]",
     .summary = "Berechnet die Lernentwicklung wie \"Berechnen\", legt ihre Abschnitte in den "
                "Karteieinstellungen ab, gibt sie mit den Werten der Statuszeile aus (mit --json "
                "als JSON) und zeichnet mit --png das Diagramm.",
     .flags = {"--json"},
     .options = {"--period", "--k", "--now", "--png", "--width", "--height"},
     .run = RunProgress});

}  // namespace
}  // namespace karteo::cli
