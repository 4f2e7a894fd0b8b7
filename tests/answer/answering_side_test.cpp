// SPDX-License-Identifier: GPL-3.0-or-later
#include "answer/answering_side.h"

#include <gtest/gtest.h>

#include "support/card_file_builder.h"

namespace karteo::testing {
namespace {

TEST(AnsweringSide, IsTheBackOrInInverseModeTheFront) {
  const CardFile file =
      CardFileBuilder({TestCard(1, "vorn", "hinten"), TestCard(2, "Frage", "Antwort")}).Build();
  EXPECT_EQ(AnsweringSide(file.cards, 2, false), "hinten");
  EXPECT_EQ(AnsweringSide(file.cards, 2, true), "vorn");
  // The last card is a card too; the sentinels are none.
  EXPECT_EQ(AnsweringSide(file.cards, 3, false), "Antwort");
  EXPECT_TRUE(IsCardRecord(file.cards, 3));
  EXPECT_FALSE(IsCardRecord(file.cards, 1));
  EXPECT_FALSE(IsCardRecord(file.cards, 4));
  // A record that is no card gives an empty side instead of an error.
  EXPECT_EQ(AnsweringSide(file.cards, 4, false), "");
  EXPECT_EQ(AnsweringSide(file.cards, 0, false), "");
}

}  // namespace
}  // namespace karteo::testing
