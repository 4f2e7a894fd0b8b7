// SPDX-License-Identifier: GPL-3.0-or-later
#include "hypertext/back_stack.h"

#include <algorithm>

namespace karteo {

// Keeps the trail in a fixed array without a stored count; Push and Pop find the top by scanning.
void BackStack::Clear() { slots_.fill(0); }

void BackStack::Push(std::int32_t id) {
  if (slots_[kSlots - 1] != 0) {
    std::copy(slots_.begin() + 1, slots_.end(), slots_.begin());
    // Otherwise TopSlot could still return 29 and the write below would land at index 30, past the
    // array.
    slots_[kSlots - 1] = 0;
  }
  // An empty trail gives -1 + 1, slot 0.
  slots_[TopSlot() + 1] = id;
}

int BackStack::TopSlot() const {
  for (int slot = kSlots - 1; slot >= 0; --slot) {
    if (slots_[slot] > 0) return slot;
  }
  return -1;
}

std::int32_t BackStack::Pop() {
  const int top = TopSlot();
  if (top < 0) return 0;
  const std::int32_t id = slots_[top];
  slots_[top] = 0;
  return id;
}

std::int32_t BackStack::At(int slot) const { return slot >= 0 && slot < kSlots ? slots_[slot] : 0; }

// Nothing moves down to fill the gap: with slots 0 to 2 used and 1 cleared, Push still writes slot
// 3.
void BackStack::ClearSlot(int slot) {
  if (slot >= 0 && slot < kSlots) slots_[slot] = 0;
}

}  // namespace karteo
