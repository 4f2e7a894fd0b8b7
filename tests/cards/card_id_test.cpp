// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/card_id.h"

#include <gtest/gtest.h>

#include "storage/card_schema.h"

namespace karteo {
namespace {

// Pins two number types to their stored text: card ids are padded to six digits and sentinel ids
// read as 0, while record numbers have no padding, and both compare by value, so record 2 sorts
// below 10.
TEST(CardId, IsStoredWithSixDigitsAndReadBackAsANumber) {
  EXPECT_EQ(CardId(1).Text(), "000001");
  EXPECT_EQ(CardId(999998).Text(), "999998");
  EXPECT_EQ(ParseCardId("000042"), CardId(42));
  EXPECT_EQ(ParseCardId(kStartSentinelId), CardId(0));
  EXPECT_EQ(ParseCardId(kEndSentinelId), CardId(0));
  EXPECT_LT(CardId(41), CardId(42));
}

TEST(RecordNumber, IsStoredInDecimalWithoutLeadingZeros) {
  EXPECT_EQ(RecordNumber(2).Text(), "2");
  EXPECT_EQ(RecordNumber(100000).Text(), "100000");
  EXPECT_LT(RecordNumber(2), RecordNumber(10));
}

}  // namespace
}  // namespace karteo
