// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inside the index builds: the texts of every card's index record, gathered in record order
// and read back in key order.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace karteo {

// The values of one index record per card. Each card's values lie together in one slot of
// 32 bytes on a cache line of their own, so that reading the cards in key order, scattered
// over all of them, costs one memory fetch per card; values too long for a slot are kept
// apart.
class IndexValueSlots {
 public:
  IndexValueSlots(std::size_t cards, std::size_t columns);

  // Stores the card's values (exactly `columns` of them), replacing what it held.
  void Store(std::size_t card, std::span<const std::string_view> values);
  // The card's values, in column order (exactly `columns` of them); valid until the next
  // Store.
  void Load(std::size_t card, std::span<std::string_view> values) const;
  // Asks the processor ahead for what Load will read of the card.
  void Prefetch(std::size_t card) const { __builtin_prefetch(&slots_[card]); }

 private:
  static constexpr std::size_t kSlotSize = 32;
  // Byte 0 of a slot whose values are kept apart: no value in a slot is that long.
  static constexpr unsigned char kApart = 0xFF;

  // In a slot: the length of each value (one byte each), then the values one after the
  // other. Apart: kApart, then the place of the card's first value in `apart_`.
  struct alignas(kSlotSize) Slot {
    unsigned char bytes[kSlotSize];
  };

  std::size_t columns_;
  std::vector<Slot> slots_;
  std::vector<std::string> apart_;
};

}  // namespace karteo
