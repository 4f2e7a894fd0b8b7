// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/clock.h"

#include <chrono>
#include <ctime>

namespace karteo {

// Supplies UTC seconds and local calendar time from the system clock, and milliseconds from a
// steady clock.
std::uint32_t SystemClock::Now() const {
  return static_cast<std::uint32_t>(std::time(nullptr));
}

LocalTime SystemClock::LocalNow() const {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  // The C library counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
  return LocalTime{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
                   parts.tm_min,         parts.tm_sec,     parts.tm_wday};
}

// The steady clock ignores changes to the system time, but its start is arbitrary, so only
// differences between two readings mean anything.
std::uint64_t SystemClock::Milliseconds() const {
  using namespace std::chrono;
  return static_cast<std::uint64_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace karteo
