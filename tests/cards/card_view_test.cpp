// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/card_view.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace karteo {
namespace {

TEST(CardView, ReadsTheFieldsWhereverTheFileHasItsColumns) {
  // A card table takes its columns from its file, in the file's order, and may lack some.
  TTbo2 cards;
  for (std::string_view column : {"TimeRow", "Answer", "Extra", "ID", "Question", "Score"}) {
    cards.AddField(column);
  }
  const std::array<std::string_view, 6> values = {"5 0", "Antwort", "x", "000007", "Frage", "12"};
  cards.AppendRecord(values);
  const CardColumns columns(cards);
  EXPECT_EQ(columns.topic, 0);
  const CardView card(cards, columns, 1);
  EXPECT_EQ(card.Record(), 1);
  EXPECT_EQ(card.Id(), "000007");
  EXPECT_EQ(card.Question(), "Frage");
  EXPECT_EQ(card.Answer(), "Antwort");
  EXPECT_EQ(card.Score(), "12");
  EXPECT_EQ(card.TimeRow(), "5 0");
  EXPECT_EQ(card.Topic(), "");
  EXPECT_EQ(card.YesNoRow(), "");
  EXPECT_EQ(CardView(cards, 2).Id(), "");  // beyond the table
}

}  // namespace
}  // namespace karteo
