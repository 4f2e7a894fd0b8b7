// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "platform/clock.h"
#include "platform/dialogs.h"

namespace karteo {

// Passes a progress window's texts on at once but its bar position at most about 30 times a
// second, and not at all while the operation is younger than 100 ms: the table engine moves
// the bar after every record, and a window that redraws its bar that often spends most of a
// load on it. The position last asked for is passed on before any text, range or close, so
// the window ends every step in the same state as without throttling.
class ThrottledProgress final : public Progress {
 public:
  ThrottledProgress(Progress& window, const Clock& clock) : window_(window), clock_(clock) {}

  void Show() override;
  void Close() override;
  void SetCaption(std::string_view text) override;
  void SetStep(std::string_view text, Colour colour) override;
  void SetStatus(std::string_view text) override;
  void SetRange(long minimum, long maximum) override;
  void SetPosition(long position) override;

  // Work shorter than this shows no intermediate bar positions.
  static constexpr std::uint64_t kQuietMilliseconds = 100;
  // At least this long between two positions passed on.
  static constexpr std::uint64_t kIntervalMilliseconds = 33;
  // Positions asked for between two looks at the clock: reading it per record would cost a
  // large load more than its bar.
  static constexpr int kPositionsPerClockRead = 64;

 private:
  void PassPending();

  Progress& window_;
  const Clock& clock_;
  std::uint64_t started_ = 0;
  bool startKnown_ = false;
  std::uint64_t lastPassed_ = 0;
  bool pending_ = false;
  long pendingPosition_ = 0;
  int untilClockRead_ = 0;
};

}  // namespace karteo
