// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/progress_chart.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "cards/card_history.h"
#include "cards/card_predicates.h"
#include "cards/card_view.h"
#include "cards/history_rows.h"

namespace karteo {

namespace {

// Turns the answer histories of the cards into counts per time slot and keeps them as text in the
// card file settings. ComputeProgress lays out the slots from FirstSlotStart, then walks the table
// once, using SlotOf for presentations and LearnedIntervals for the learned state at each slot's
// end. StoreProgress writes one key per slot through FormatSlotKey, and StoredSlots reads them
// back through ParseSlotKey. Those two share a layout of fixed columns and must be changed
// together.
constexpr ChartPeriod kPeriods[kPeriodCount] = {
    {"48 Stunden", 48, 3'600, "Stunden"},
    {"6 Wochen", 42, 86'400, "Tage"},
    {"12 Monate", 52, 604'800, "Wochen"},
    {"4 Jahre", 48, 2'628'000, "Monate"},
};
constexpr long long kIgnoredScoreAbove = 999'999'997;
constexpr int kProgressEvery = 100;
// The largest number that fits the six-digit count columns of a slot key.
constexpr std::uint32_t kLargestStoredCount = 999'999;

// Output beyond 255 characters is cut off. The arguments must match the format exactly, since they
// pass through as plain varargs.
template <typename... Args>
std::string Format(const char* format, Args... args) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, format, args...);
  return buffer;
}

int DaysInMonth(int month, int year) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  (void)year;  // February counts 28 days in every year, as the timeSlots of "4 Jahre" assume
  return kDays[std::clamp(month, 1, 12) - 1];
}

// The slot that holds the time, or -1 when it lies before slot 0 or after now.
int SlotOf(std::uint32_t time, std::uint32_t first, std::uint32_t length, int timeSlots,
           std::uint32_t now) {
  // Tested before the subtraction: the times are unsigned, so an earlier time would wrap round to
  // a huge distance.
  if (time < first || time > now) return -1;
  // The cap matters when the slots start a full period back. With weekday 6 in "12 Monate", now
  // lies 31,449,600 seconds after first, which gives 52; the last slot is 51.
  return std::min(static_cast<int>((time - first) / length), timeSlots - 1);
}

// The end of each slot: the next slot's start, now for the last.
std::uint32_t SlotEnd(const std::vector<TimeSlot>& timeSlots, int s, std::uint32_t now) {
  return s + 1 < static_cast<int>(timeSlots.size()) ? timeSlots[s + 1].start : now;
}

// ComputeProgress treats begin as outside the interval and end as inside it.
struct LearnedInterval {
  std::uint32_t begin;
  std::uint32_t end;
};

// Each maximal run of at least k known answers: from its k-th answer counted from the oldest
// to the not-known answer just newer than it, or to now when it holds the newest answer.
std::vector<LearnedInterval> LearnedIntervals(const TimeRow& times, const AnswerRow& answers,
                                              int presentations, int k, std::uint32_t now) {
  std::vector<LearnedInterval> intervals;
  int position = 0;
  while (position < presentations) {
    // Position 0 is the newest answer. Anything other than 'w' breaks a run.
    if (answers[position] != 'w') {
      ++position;
      continue;
    }
    const int newest = position;
    while (position < presentations && answers[position] == 'w') ++position;
    const int oldest = position - 1;
    if (oldest - newest + 1 >= k) {
      // Example with k = 2, answers w w w and times 400, 300, 200: oldest is 2, so the interval
      // begins at times[1] = 300, the second answer given. As newest is 0, it runs to now. Had a
      // not-known answer come later, it would sit at newest - 1 and end the interval.
      intervals.push_back({times[oldest - (k - 1)], newest == 0 ? now : times[newest - 1]});
    }
  }
  return intervals;
}

}  // namespace

const ChartPeriod& PeriodAt(int index) {
  return kPeriods[index >= 0 && index < kPeriodCount ? index : 1];
}

std::uint32_t FirstSlotStart(int period, std::uint32_t now, const LocalTime& local) {
  switch (period) {
    case 0:
      // At 10:30 this goes back 171,000 seconds, to 11:00 two days before, and the last of the 48
      // slots starts at 10:00. Minute 0 counts as 1; otherwise the last slot would start exactly
      // at now and have no length.
      return now - (172'800 - (60 - std::max(local.minute, 1)) * 60);
    case 2:
      // Weekday 6 goes back the full 52 weeks, weekday 0 six days less.
      return now - (31'449'600 - (7 - (local.weekday + 1)) * 86'400);
    case 3:
      return now - (126'144'000 - (DaysInMonth(local.month, local.year) - local.day) * 86'400);
    default:
      return now - (3'628'800 - (24 - std::max(local.hour, 1)) * 3'600);
  }
}

ProgressResult ComputeProgress(const TTbo2& cards, int period, int knownInARow, std::uint32_t now,
                               const LocalTime& local,
                               const std::function<void(long long cards)>& progress) {
  ProgressResult result;
  // The corrected values go into the result, because StoreProgress saves them from there.
  result.period = period >= 0 && period < kPeriodCount ? period : 1;
  result.knownInARow = std::clamp(knownInARow, kFewestKnownInARow, kMostKnownInARow);
  const ChartPeriod& chart = PeriodAt(result.period);
  const std::uint32_t first = FirstSlotStart(result.period, now, local);
  result.timeSlots.resize(chart.slotCount);
  for (int s = 0; s < chart.slotCount; ++s)
    result.timeSlots[s].start = first + s * chart.slotLength;

  const CardColumns columns(cards);
  for (int record = 2; record <= cards.RecordCount(); ++record) {
    const CardView card(cards, columns, record);
    // A card whose id begins with '#' ends the pass; records after it are not looked at.
    if (card.Id().starts_with('#')) break;
    if (IsNavigationCard(card)) continue;
    ++result.cards;
    result.netLearningTime += ParseDecimal(card.TimeLearned());
    if (progress && result.cards % kProgressEvery == 0) progress(result.cards);
    // Such a card already counts in cards and net learning time, but adds nothing to
    // presentations, worked or learned.
    if (ParseDecimal(card.Score()) > kIgnoredScoreAbove) continue;

    const CardHistory history = ReadCardHistory(card);
    const int presentations = PresentationCount(history.times);
    result.presentations += presentations;

    int firstWorked = -1;
    for (int i = 0; i < presentations; ++i) {
      const std::uint32_t time = history.times[i];
      // A time before the chart begins makes the card worked from slot 0 on, yet it is not a
      // presentation inside slot 0; hence the second lookup below. Times after now count for
      // neither.
      const int slot =
          time < first ? 0 : SlotOf(time, first, chart.slotLength, chart.slotCount, now);
      if (slot >= 0 && (firstWorked < 0 || slot < firstWorked)) firstWorked = slot;
      const int presented = SlotOf(time, first, chart.slotLength, chart.slotCount, now);
      if (presented >= 0) ++result.timeSlots[presented].presentations;
    }
    if (firstWorked >= 0) {
      for (int s = firstWorked; s < chart.slotCount; ++s) {
        ++result.timeSlots[s].worked;
        // An assignment, not a sum: records come in rising order, so the slot keeps the position
        // of the last card worked by then. Record 12 leaves 10 here.
        result.timeSlots[s].existing = static_cast<std::uint32_t>(record - 2);
      }
    }

    const std::vector<LearnedInterval> intervals =
        LearnedIntervals(history.times, history.answers, presentations, result.knownInARow, now);
    for (int s = 0; s < chart.slotCount && !intervals.empty(); ++s) {
      const std::uint32_t end = SlotEnd(result.timeSlots, s, now);
      const bool learned = std::any_of(intervals.begin(), intervals.end(), [end](const auto& i) {
        // For an interval from 300 to 500, slots ending at 400 and 500 count as learned, those
        // ending at 300 or 501 do not.
        return end > i.begin && end <= i.end;
      });
      if (!learned) continue;
      ++result.timeSlots[s].learned;
      if (s == chart.slotCount - 1) ++result.learned;
    }
  }
  // The last slot gets the number of cards counted, replacing the position-based value from the
  // loop.
  result.timeSlots.back().existing = static_cast<std::uint32_t>(result.cards);
  return result;
}

// The largest unit that is not zero picks the form, and seconds are dropped. A net time of 93,784
// seconds reads as 1 day, 2 hours and 3 minutes.
std::string ProgressStatusLine(const ProgressResult& result) {
  const long long net = result.netLearningTime;
  const long long days = net / 86'400;
  const long long hours = net % 86'400 / 3'600;
  const long long minutes = net % 3'600 / 60;
  // A card file without cards has learned nothing: no division by a count of zero.
  const double percent =
      result.cards > 0 ? static_cast<double>(result.learned) * 100.0 / result.cards : 0.0;
  if (days >= 1) {
    return Format(
        "Lernzeit netto: %lld Tage, %01lld Std., %02lld Min. - Vorlagen gesamt: %01lld - "
        "gelernt: %0.2f Proz. (%01lld von %01lld)",
        days, hours, minutes, result.presentations, percent, result.learned, result.cards);
  }
  if (hours >= 1) {
    return Format(
        "Lernzeit netto: %lld Std., %02lld Min. - Vorlagen gesamt: %01lld - gelernt: %0.2f "
        "Proz.(%01lld von %01lld)",
        hours, minutes, result.presentations, percent, result.learned, result.cards);
  }
  return Format(
      "Lernzeit netto: %01lld Min. - Vorlagen gesamt: %01lld - gelernt: %0.2f Proz. (%01lld "
      "von %01lld)",
      minutes, result.presentations, percent, result.learned, result.cards);
}

LocalTime LocalTimeAt(std::uint32_t seconds) {
  const std::time_t time = seconds;
  std::tm parts{};
  localtime_r(&time, &parts);
  // tm counts years from 1900 and months from 0. Its weekday runs from 0 for Sunday to 6, the
  // range FirstSlotStart expects.
  return LocalTime{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
                   parts.tm_min,         parts.tm_sec,     parts.tm_wday};
}

int StoredPeriod(const IniFile& settings) {
  const long index = settings.ReadInteger("ST1", "ix", 1);
  return index >= 0 && index < kPeriodCount ? static_cast<int>(index) : 1;
}

int StoredKnownInARow(const IniFile& settings) {
  const long index = settings.ReadInteger("ST1", "lx", 0);
  // The setting holds the list index, so a stored 3 means k = 5. A value out of range falls back
  // to 2 and is not moved to the nearest limit, as ComputeProgress does.
  const long k = index + kFewestKnownInARow;
  return k >= kFewestKnownInARow && k <= kMostKnownInARow ? static_cast<int>(k)
                                                          : kFewestKnownInARow;
}

bool StoreProgress(IniFile& settings, const ProgressResult& result, const LocalTime& local) {
  // Holds the many keys back until Save writes them together.
  settings.HoldWrites();
  settings.WriteString(
      "ST1", "da",
      Format("%d.%d.%d  %d:%d", local.day, local.month, local.year, local.hour, local.minute));
  settings.WriteInteger("ST1", "ix", result.period);
  settings.WriteInteger("ST1", "lx", result.knownInARow - kFewestKnownInARow);
  for (std::size_t s = 0; s < result.timeSlots.size(); ++s) {
    // Key numbers start at 1: slot 0 is stored as C01.
    settings.WriteString("ST1", Format("C%02d", static_cast<int>(s + 1)),
                         FormatSlotKey(result.timeSlots[s]));
  }
  return settings.Save();
}

std::string FormatSlotKey(const TimeSlot& slot) {
  // A wider count would push every later column out of its place.
  auto count = [](std::uint32_t value) {
    return static_cast<unsigned long>(std::min(value, kLargestStoredCount));
  };
  // Ten digits hold any 32-bit start. The casts make the arguments match %lu on every platform.
  return Format("%010lu %06lu %06lu %06lu %06lu", static_cast<unsigned long>(slot.start),
                count(slot.worked), count(slot.existing), count(slot.learned),
                count(slot.presentations));
}

TimeSlot ParseSlotKey(std::string_view text) {
  auto column = [text](std::size_t first, std::size_t length) {
    // substr throws when it starts beyond the end, so a short text must be caught here. A column
    // that is merely cut short is read as far as it goes.
    if (first >= text.size()) return std::uint32_t{0};
    return static_cast<std::uint32_t>(ParseDecimal(text.substr(first, length)));
  };
  // The offsets follow from the widths plus one blank each: 10 digits put the next column at 11,
  // then every 7 characters at 18, 25 and 32.
  return TimeSlot{column(0, 10), column(11, 6), column(18, 6), column(25, 6), column(32, 6)};
}

// The result has exactly count entries; a key that is not stored yields a slot of zeros.
std::vector<TimeSlot> StoredSlots(const IniFile& settings, int count) {
  std::vector<TimeSlot> timeSlots;
  for (int s = 1; s <= count; ++s) {
    timeSlots.push_back(ParseSlotKey(
        settings.ReadString("ST1", Format("C%02d", s), "0000000000 000000 000000 000000 000000")));
  }
  return timeSlots;
}

}  // namespace karteo
