// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

namespace karteo {

// Holds back a second judgement (and a second act of a window that acts on one key press)
// for a while after the first: a double click or a key pressed twice judges one card only.
// The lock runs from the moment it was set, so a second click 40 ms after the first is held
// back whenever it comes; times are the milliseconds of the program's clock.
class JudgementLock {
 public:
  static constexpr std::uint64_t kHoldMilliseconds = 100;

  // True from the moment Set ran until kHoldMilliseconds later.
  bool Held(std::uint64_t now) const {
    return setAt_ && now >= *setAt_ && now - *setAt_ < kHoldMilliseconds;
  }
  void Set(std::uint64_t now) { setAt_ = now; }
  // Sets the lock unless it holds: false (and nothing changes) when it holds.
  bool Take(std::uint64_t now) {
    if (Held(now)) return false;
    Set(now);
    return true;
  }
  // A new learning session starts free of what the last act left.
  void Release() { setAt_.reset(); }

 private:
  std::optional<std::uint64_t> setAt_;
};

}  // namespace karteo
