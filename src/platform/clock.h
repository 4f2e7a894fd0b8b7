// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace karteo {

// Local calendar time as the learner's desktop shows it.
struct LocalTime {
  int year = 1970;
  int month = 1;   // 1..12
  int day = 1;     // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int weekday = 4;  // 0 = Sunday
};

// The sources of time. Algorithms take "now" from here, never from the system directly.
class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since 1970-01-01 00:00 UTC, as the card history stores them.
  virtual std::uint32_t Now() const = 0;
  virtual LocalTime LocalNow() const = 0;
  // A millisecond counter for measuring durations within one session.
  virtual std::uint64_t Milliseconds() const = 0;
};

class SystemClock final : public Clock {
 public:
  std::uint32_t Now() const override;
  LocalTime LocalNow() const override;
  std::uint64_t Milliseconds() const override;
};

}  // namespace karteo
