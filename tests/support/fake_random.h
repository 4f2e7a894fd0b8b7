// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <vector>

#include "platform/random.h"

namespace karteo::testing {

// Gives the scripted numbers in order, starting over at the end; 0 when none are scripted.
class FakeRandom final : public Random {
 public:
  FakeRandom() = default;
  explicit FakeRandom(std::vector<int> sequence) : sequence_(std::move(sequence)) {}
  void Seed(std::uint32_t seed) override { lastSeed = seed; ++seedCount; }
  int Next() override {
    ++drawCount;
    if (sequence_.empty()) return 0;
    const int value = sequence_[next_ % sequence_.size()];
    ++next_;
    return value;
  }

  std::uint32_t lastSeed = 0;
  int seedCount = 0;
  int drawCount = 0;

 private:
  std::vector<int> sequence_;
  std::size_t next_ = 0;
};

}  // namespace karteo::testing
