// SPDX-License-Identifier: GPL-3.0-or-later
#include "answer/choice_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace karteo::testing {
namespace {

// Checks how ticked answer boxes are judged against a card's answering side. Ticks builds the box
// array by comparing label texts with ChoiceLabel, so cases can name boxes by what they show; a
// label that no box carries ticks nothing. A single choice is looked up as a substring of the raw
// side, whereas several choices are judged by the tokens of the side, which ChoiceTokens yields
// without markup.
ChoiceTicks Ticks(ChoicePage page, const std::vector<std::string>& labels) {
  ChoiceTicks ticks{};
  for (int index = 0; index < kChoiceCount; ++index) {
    for (const std::string& label : labels)
      ticks[index] = ticks[index] || label == ChoiceLabel(page, index);
  }
  return ticks;
}

TEST(ChoiceLabel, DigitsAndLetters) {
  EXPECT_EQ(ChoiceLabel(ChoicePage::kDigits, 0), "0");
  EXPECT_EQ(ChoiceLabel(ChoicePage::kDigits, 18), "18");
  EXPECT_EQ(ChoiceLabel(ChoicePage::kLetters, 0), "A");
  EXPECT_EQ(ChoiceLabel(ChoicePage::kLetters, 18), "S");
}

struct SingleCase {
  const char* side;
  ChoicePage page;
  // Counted from 0, so on the letters page 1 is B and 17 is R.
  int index;
  bool right;
};

class SingleChoiceTest : public ::testing::TestWithParam<SingleCase> {};

// The label only has to occur somewhere, ignoring case: "12" makes the boxes 1, 2 and 12 right,
// and "b" does so for B. An empty side matches nothing.
TEST_P(SingleChoiceTest, IsAPlainSubstringTest) {
  const SingleCase& c = GetParam();
  EXPECT_EQ(SingleChoiceRight(c.side, c.page, c.index), c.right);
}

INSTANTIATE_TEST_SUITE_P(Sides, SingleChoiceTest,
                         ::testing::Values(SingleCase{"B", ChoicePage::kLetters, 1, true},
                                           SingleCase{"B", ChoicePage::kLetters, 2, false},
                                           SingleCase{"b", ChoicePage::kLetters, 1, true},
                                           SingleCase{"12", ChoicePage::kDigits, 1, true},
                                           SingleCase{"12", ChoicePage::kDigits, 2, true},
                                           SingleCase{"12", ChoicePage::kDigits, 12, true},
                                           SingleCase{"12", ChoicePage::kDigits, 3, false},
                                           // Markup stays in: the line break tag names B and R.
                                           SingleCase{"C<br>D", ChoicePage::kLetters, 1, true},
                                           SingleCase{"C<br>D", ChoicePage::kLetters, 17, true},
                                           SingleCase{"", ChoicePage::kDigits, 0, false}));

struct TokenCase {
  const char* side;
  ChoicePage page;
  std::vector<std::string> tokens;
};

class ChoiceTokensTest : public ::testing::TestWithParam<TokenCase> {};

// A token takes up to two characters from the left: "123" gives 12 and 3, "und" gives UN and D.
// Characters that do not belong to the page separate tokens, as in "2 und 5". The list stops at 18
// tokens, so the 0 at the end of the long case is dropped.
TEST_P(ChoiceTokensTest, SplitsTheSide) {
  EXPECT_EQ(ChoiceTokens(GetParam().side, GetParam().page), GetParam().tokens);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, ChoiceTokensTest,
    ::testing::Values(TokenCase{"12 3", ChoicePage::kDigits, {"12", "3"}},
                      TokenCase{"123", ChoicePage::kDigits, {"12", "3"}},
                      TokenCase{"2 und 5", ChoicePage::kDigits, {"2", "5"}},
                      TokenCase{"b, d", ChoicePage::kLetters, {"B", "D"}},
                      TokenCase{"und", ChoicePage::kLetters, {"UN", "D"}},
                      TokenCase{"<b>A</b>, c", ChoicePage::kLetters, {"A", "C"}},
                      TokenCase{"", ChoicePage::kLetters, {}},
                      TokenCase{"1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 0",
                                ChoicePage::kDigits,
                                {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12",
                                 "13", "14", "15", "16", "17", "18"}}));

struct MultipleCase {
  // Becomes part of the test's name, so googletest needs it unique and free of blanks.
  const char* name;
  const char* side;
  ChoicePage page;
  std::vector<std::string> ticked;
  bool right;
};

class MultipleChoiceTest : public ::testing::TestWithParam<MultipleCase> {};

// Two conditions must hold: every token names a ticked box, and no more boxes are ticked than
// there are tokens. Hence "2 2" accepts 2 and 5, since both tokens find box 2 and two ticks are
// not more than two tokens. A token without a box, such as 25 or DE, makes the answer wrong, and
// so does a side without tokens.
TEST_P(MultipleChoiceTest, JudgesTheTickedBoxes) {
  const MultipleCase& c = GetParam();
  EXPECT_EQ(MultipleChoiceRight(c.side, c.page, Ticks(c.page, c.ticked)), c.right);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, MultipleChoiceTest,
    ::testing::Values(
        MultipleCase{"AllNamed", "B, D", ChoicePage::kLetters, {"B", "D"}, true},
        MultipleCase{"ATokenNamesAnUntickedBox", "B, D", ChoicePage::kLetters, {"B"}, false},
        MultipleCase{"MoreTickedThanTokens", "B, D", ChoicePage::kLetters, {"B", "D", "E"}, false},
        MultipleCase{"DigitsAmongWords", "2 und 5", ChoicePage::kDigits, {"2", "5"}, true},
        MultipleCase{"RepeatedTokenCountsTwice", "2 2", ChoicePage::kDigits, {"2", "5"}, true},
        MultipleCase{"TokenOutsideTheLabels", "2 25", ChoicePage::kDigits, {"2"}, false},
        MultipleCase{"TwoLetterToken", "B DE", ChoicePage::kLetters, {"B"}, false},
        MultipleCase{"NoTokenAtAll", "keine Ziffer", ChoicePage::kDigits, {"1"}, false},
        MultipleCase{"EmptySide", "", ChoicePage::kLetters, {"A"}, false}),
    [](const ::testing::TestParamInfo<MultipleCase>& info) { return info.param.name; });

}  // namespace
}  // namespace karteo::testing
