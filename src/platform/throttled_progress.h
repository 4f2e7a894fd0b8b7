// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/paint_throttle.h"

namespace karteo {

// Passes a progress window's texts on at once but its bar position only when a PaintThrottle
// lets it (about 30 times a second, none in the first 100 ms): the table engine moves the bar
// after every record, and a window that redraws its bar that often spends most of a load on
// it. The position last asked for is passed on before any text, range or close, so
// the window ends every step in the same state as without throttling.
class ThrottledProgress final : public Progress {
 public:
  ThrottledProgress(Progress& window, const Clock& clock) : window_(window), throttle_(clock) {}

  void Show() override;
  void Close() override;
  void SetCaption(std::string_view text) override;
  void SetStep(std::string_view text, Colour colour) override;
  void SetStatus(std::string_view text) override;
  void SetRange(long minimum, long maximum) override;
  void SetPosition(long position) override;

  // Positions asked for between two looks at the clock: reading it per record would cost a
  // large load more than its bar.
  static constexpr int kPositionsPerClockRead = 64;

 private:
  void PassPending();

  Progress& window_;
  PaintThrottle throttle_;
  bool pending_ = false;
  long pendingPosition_ = 0;
  int untilClockRead_ = 0;
};

}  // namespace karteo
