// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/random.h"

#include <ctime>

namespace karteo {

// Draws numbers from 0 to 32767 from one engine, seeded with the current time until Seed restarts
// it repeatably.
SystemRandom::SystemRandom() : engine_(static_cast<std::uint32_t>(std::time(nullptr))) {}

void SystemRandom::Seed(std::uint32_t seed) { engine_.seed(seed); }

int SystemRandom::Next() {
  return static_cast<int>(std::uniform_int_distribution<int>(0, 32767)(engine_));
}

}  // namespace karteo
