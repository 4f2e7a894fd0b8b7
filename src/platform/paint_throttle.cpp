// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paint_throttle.h"

namespace karteo {

// Grants a redraw once the work is 100 ms old and 33 ms have passed since the last grant; refusals
// leave lastDue_ unchanged.
void PaintThrottle::Start() {
  start_ = clock_.Milliseconds();
  lastDue_ = start_;
  started_ = true;
}

bool PaintThrottle::Due() {
  if (!started_) {
    Start();
    return false;
  }
  const std::uint64_t now = clock_.Milliseconds();
  if (now - start_ < kQuietMilliseconds || now - lastDue_ < kIntervalMilliseconds) return false;
  lastDue_ = now;
  return true;
}

}  // namespace karteo
