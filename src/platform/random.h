// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <random>

namespace karteo {

// The random source of card selection: integers 0..32767. "Seeding with the current time"
// is part of the selection rules, so the source takes a seed.
class Random {
 public:
  virtual ~Random() = default;
  virtual void Seed(std::uint32_t seed) = 0;
  virtual int Next() = 0;
};

class SystemRandom final : public Random {
 public:
  SystemRandom();
  void Seed(std::uint32_t seed) override;
  int Next() override;

 private:
  std::mt19937 engine_;
};

}  // namespace karteo
