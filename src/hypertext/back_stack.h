// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

namespace karteo {

// The trail of cards left by following links: 30 card IDs, slot 0 the oldest, 0 = empty slot.
class BackStack {
 public:
  static constexpr int kSlots = 30;

  // Empties every slot.
  void Clear();
  // Remembers the ID above the highest slot in use; when slot 29 is in use, every entry first
  // moves down one slot and the oldest is lost.
  void Push(std::int32_t id);
  // The highest slot holding an ID above 0, or -1 when there is none.
  int TopSlot() const;
  // The ID in the top slot (0 when empty), removing it.
  std::int32_t Pop();
  // The ID in a slot 0..29 (0 outside).
  std::int32_t At(int slot) const;
  // Empties one slot 0..29 (nothing outside).
  void ClearSlot(int slot);

 private:
  std::array<std::int32_t, kSlots> slots_{};
};

}  // namespace karteo
