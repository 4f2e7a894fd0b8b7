// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace karteo {

// The order in which an index build enters the cards: cards are inserted one by one from the
// last card record to the first into a sorted list between two sentinels, each at the place
// that a narrowing probe search over the list picks (before the first record whose key is at
// least the card's, or before an equal key that a probe happens to hit). keys[i] is the
// numeric key of card record i + 2. Returns the card record numbers in index order; a card
// whose key exceeds endSentinelKey is left out. O(n log n).
std::vector<int> IndexOrder(std::span<const std::int64_t> keys, std::int64_t endSentinelKey);

}  // namespace karteo
