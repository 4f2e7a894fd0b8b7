// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/clock.h"

namespace karteo::testing {

// A clock that stands still until the test moves it.
class FakeClock final : public Clock {
 public:
  explicit FakeClock(std::uint32_t now = 1'700'000'000) : now_(now) {}
  std::uint32_t Now() const override { return now_; }
  LocalTime LocalNow() const override { return local_; }
  std::uint64_t Milliseconds() const override { return milliseconds_; }

  // Changes the seconds alone; the millisecond count and the local time keep their values.
  void Set(std::uint32_t now) { now_ = now; }
  void Advance(std::uint32_t seconds) {
    now_ += seconds;
    // Keeps both counters in step: Advance(2) adds 2 seconds and 2000 milliseconds. The ULL factor
    // makes the product 64-bit, so large second counts do not wrap.
    milliseconds_ += 1000ULL * seconds;
  }
  void SetLocal(const LocalTime& local) { local_ = local; }
  void AdvanceMilliseconds(std::uint64_t ms) { milliseconds_ += ms; }

 private:
  std::uint32_t now_;
  LocalTime local_{};
  std::uint64_t milliseconds_ = 0;
};

}  // namespace karteo::testing
