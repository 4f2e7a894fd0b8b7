// SPDX-License-Identifier: GPL-3.0-or-later
#include "hypertext/back_stack.h"

#include <gtest/gtest.h>

namespace karteo {
namespace {

// Checks through the public calls alone that a back stack of IDs appends above its topmost used
// slot, holds at most 30 entries and answers 0 where nothing is stored.
TEST(BackStackTest, PushesAboveTheHighestSlotInUse) {
  BackStack stack;
  EXPECT_EQ(stack.TopSlot(), -1);
  stack.Push(11);
  stack.Push(12);
  EXPECT_EQ(stack.At(0), 11);
  EXPECT_EQ(stack.At(1), 12);
  // A hole below the top stays a hole.
  stack.Push(13);
  stack.ClearSlot(1);
  stack.Push(14);
  EXPECT_EQ(stack.At(1), 0);
  EXPECT_EQ(stack.At(3), 14);
  EXPECT_EQ(stack.TopSlot(), 3);
}

TEST(BackStackTest, AThirtyFirstEntryDropsTheOldest) {
  BackStack stack;
  // IDs 1 to 31 overfill the 30 slots by one, so the rest move down: 2 lands in slot 0 and 31 in
  // slot 29.
  for (int id = 1; id <= 31; ++id) stack.Push(id);
  EXPECT_EQ(stack.At(0), 2);
  EXPECT_EQ(stack.At(29), 31);
  EXPECT_EQ(stack.TopSlot(), 29);
}

TEST(BackStackTest, PopTakesTheNewestAndAnEmptyStackGivesZero) {
  BackStack stack;
  stack.Push(5);
  stack.Push(6);
  EXPECT_EQ(stack.Pop(), 6);
  EXPECT_EQ(stack.Pop(), 5);
  EXPECT_EQ(stack.Pop(), 0);
  stack.Push(7);
  stack.Clear();
  EXPECT_EQ(stack.TopSlot(), -1);
  // Slot numbers just outside 0 to 29 read as 0.
  EXPECT_EQ(stack.At(-1), 0);
  EXPECT_EQ(stack.At(30), 0);
}

}  // namespace
}  // namespace karteo
