// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/card_predicates.h"

#include <gtest/gtest.h>

#include "support/card_file_builder.h"

namespace karteo {
namespace {

using testing::CardFileBuilder;
using testing::TestCard;

// Pins the text rules that classify cards: whether a question marks a navigation card, whether a
// side counts as empty, and whether an id is an end marker. The first two are tried on plain text
// and then through the card table and CardView, which have to agree. The navigation mark needs its
// angle brackets and counts in all lower or all upper case, not in a mixture.
TEST(CardPredicates, NavigationCardsCarryTheMarkInEitherSpelling) {
  struct Case {
    const char* question;
    bool navigation;
    bool lowerCaseMark;
  } cases[] = {{"<navigation>Inhalt", true, true},
               {"Text <NAVIGATION>", true, false},
               {"<Navigation>", false, false},
               {"navigation", false, false},
               {"", false, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(IsNavigationCard(c.question), c.navigation) << c.question;
    EXPECT_EQ(HasLowerCaseNavigationMark(c.question), c.lowerCaseMark) << c.question;
  }
  const CardFile file = CardFileBuilder({{1, "<NAVIGATION>Start"}, {2, "Frage"}}).InMemory();
  EXPECT_TRUE(IsNavigationCard(file.cards, 2));
  EXPECT_TRUE(IsNavigationCard(CardView(file.cards, 2)));
  EXPECT_FALSE(IsNavigationCard(file.cards, 3));
}

// A leading dash still leaves a side empty when only spaces and line ends follow it, but a second
// dash or a letter makes it content. A tab counts as content too.
TEST(CardPredicates, ASideOfBlanksLineEndsOrADashIsEmpty) {
  struct Case {
    const char* side;
    bool empty;
  } cases[] = {{"", true},    {"-", true},    {"- \r\n ", true}, {"  ", true},  {"\n\n", true},
               {"--", false}, {" -x", false}, {"a", false},      {"\t", false}, {" - a", false}};
  for (const auto& c : cases) EXPECT_EQ(IsEmptySide(c.side), c.empty) << '"' << c.side << '"';

  // One empty side is enough: record 3 lacks the answer, record 4 the question. Record numbers are
  // one above these ids because the start sentinel comes first.
  const CardFile file =
      CardFileBuilder({{1}, {2, "Frage", "-"}, {3, " \n", "Antwort"}, {4, "Frage", "Antwort"}})
          .InMemory();
  EXPECT_FALSE(HasEmptySide(file.cards, 2));
  EXPECT_TRUE(HasEmptySide(file.cards, 3));
  EXPECT_TRUE(HasEmptySide(file.cards, 4));
  EXPECT_TRUE(HasEmptySide(CardView(file.cards, 4)));
  EXPECT_FALSE(HasEmptySide(CardView(file.cards, 5)));
}

TEST(CardPredicates, OnlyTheEndSentinelIsAnEndMarker) {
  EXPECT_TRUE(IsEndMarkerId("##"));
  EXPECT_TRUE(IsEndMarkerId("#"));
  EXPECT_FALSE(IsEndMarkerId("@@"));
  EXPECT_FALSE(IsEndMarkerId("000001"));
}

}  // namespace
}  // namespace karteo
