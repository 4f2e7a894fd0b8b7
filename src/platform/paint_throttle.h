// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "platform/clock.h"

namespace karteo {

// When a window that long work keeps telling its progress may draw it again: at most about
// 30 times a second, and not at all while the work is younger than 100 ms. A window that
// redraws after every record spends most of a long run on drawing.
class PaintThrottle {
 public:
  explicit PaintThrottle(const Clock& clock) : clock_(clock) {}

  // The work begins now.
  void Start();
  // Forgets the work: the next Due starts it.
  void Stop() { started_ = false; }
  bool Started() const { return started_; }
  // True when the window may draw now; the next draw is then due an interval later. The work
  // starts here when it was not started.
  bool Due();

  // Work shorter than this draws no intermediate state.
  static constexpr std::uint64_t kQuietMilliseconds = 100;
  // At least this long between two draws.
  static constexpr std::uint64_t kIntervalMilliseconds = 33;

 private:
  const Clock& clock_;
  std::uint64_t start_ = 0;
  std::uint64_t lastDue_ = 0;
  bool started_ = false;
};

}  // namespace karteo
