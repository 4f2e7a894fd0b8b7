// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/index_value_slots.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace karteo {
namespace {

// Stores the values of several cards in IndexValueSlots and checks that each card gives back
// exactly its own. The cases vary the length, content and number of the values around the size of
// a slot, and cards with other values lie between them, so a store that spilled over would show in
// a neighbour. A last test stores twice for the same card.
struct SlotCase {
  const char* name;
  std::vector<std::string> values;
};

// Every case is stored for several cards, in reverse order as the builds store them, with
// neighbours of other lengths, and must come back byte for byte.
class IndexValueSlotsTest : public ::testing::TestWithParam<SlotCase> {};

std::vector<std::string> Load(const IndexValueSlots& slots, std::size_t card, std::size_t columns) {
  // Load fills as many views as it is handed, so the vector needs its full size beforehand. The
  // texts are copied out while slots still exists.
  std::vector<std::string_view> views(columns);
  slots.Load(card, views);
  return std::vector<std::string>(views.begin(), views.end());
}

TEST_P(IndexValueSlotsTest, GivesBackWhatWasStored) {
  const std::vector<std::string>& values = GetParam().values;
  const std::size_t columns = values.size();
  const std::vector<std::string> neighbour(columns, "7");
  std::vector<std::string_view> views(values.begin(), values.end());
  std::vector<std::string_view> neighbourViews(neighbour.begin(), neighbour.end());
  constexpr std::size_t kCards = 5;
  IndexValueSlots slots(kCards, columns);
  // Counts from 4 down to 0. The test comes before the decrement takes effect, because an unsigned
  // index is never below zero. Cards 0, 2 and 4 get the values of the case, 1 and 3 the
  // neighbour's.
  for (std::size_t card = kCards; card-- > 0;) {
    slots.Store(card, card % 2 == 0 ? views : neighbourViews);
  }
  for (std::size_t card = 0; card < kCards; ++card) {
    EXPECT_EQ(Load(slots, card, columns), card % 2 == 0 ? values : neighbour) << card;
  }
}

// The explicit length of 3 keeps the zero byte inside the value; without it the string would end
// after the first byte.
const SlotCase kSlotCases[] = {
    {"position_entry", {"123456", "000000060", "000001"}},
    {"link_entry", {"000001", "2"}},
    {"empty_values", {"", "", ""}},
    {"one_value", {"x"}},
    // 3 length bytes and 29 bytes of values fill a slot of 32 exactly.
    {"filling_the_slot", {"1234567890", "1234567890", "123456789"}},
    {"one_byte_too_many", {"1234567890", "1234567890", "1234567890"}},
    {"one_long_value", {std::string(300, 'a'), "", "b"}},
    {"separator_bytes_and_zeros", {std::string("\x0F\0\xFF", 3), "\\n", "\xA4"}},
    {"more_columns_than_a_slot_holds", std::vector<std::string>(40, "v")},
};

INSTANTIATE_TEST_SUITE_P(Cases, IndexValueSlotsTest, ::testing::ValuesIn(kSlotCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IndexValueSlots, AStoreReplacesWhatTheCardHeld) {
  IndexValueSlots slots(2, 2);
  const std::vector<std::string_view> longValues = {
      std::string_view("lang-lang-lang-lang-lang-lang"), "x"};
  const std::vector<std::string_view> shortValues = {"a", "b"};
  slots.Store(0, longValues);
  slots.Store(1, shortValues);
  // Card 0 goes from long to short and card 1 from short to long, so neither leftover bytes nor
  // old lengths may show. The long pair takes 2 length bytes, 29 and 1 bytes of values, 32 in all,
  // and so just fills a slot.
  slots.Store(0, shortValues);
  EXPECT_EQ(Load(slots, 0, 2), (std::vector<std::string>{"a", "b"}));
  slots.Store(1, longValues);
  EXPECT_EQ(Load(slots, 1, 2), (std::vector<std::string>{"lang-lang-lang-lang-lang-lang", "x"}));
}

}  // namespace
}  // namespace karteo
