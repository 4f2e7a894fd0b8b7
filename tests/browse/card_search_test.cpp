// SPDX-License-Identifier: GPL-3.0-or-later
#include "browse/card_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/card_file_builder.h"

namespace karteo {
namespace {

using testing::CardFileBuilder;
using testing::TestCard;

TEST(PrepareSearchString, CutsTrimsAndLowersInWindows1252) {
  struct Case {
    std::string typed;
    std::string prepared;
  };
  const std::vector<Case> cases = {
      {"  Haus  ", "haus"},
      {"Haus\r\n", "haus"},
      {"   ", ""},
      {" \r\n", ""},
      {"\r\nHaus", "\r\nhaus"},
      {"\xC4rger \xD6l", "\xE4rger \xF6l"},  // Ärger Öl
      {std::string(47, 'a') + "BC", std::string(47, 'a') + "b"},
      {std::string(48, ' ') + "x", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(PrepareSearchString(c.typed), c.prepared) << c.typed;
}

TEST(CardMatches, IgnoresCaseAndMarkupOnTheSidesSearched) {
  const SearchQuery both = MakeSearchQuery("haus", "", SearchJoin::kOr, SearchSides::kBoth);
  EXPECT_TRUE(CardMatches(both, "Garten", "Das <b>Haus</b><br>steht"));
  EXPECT_TRUE(CardMatches(MakeSearchQuery("\xC4pfel", "", SearchJoin::kOr, SearchSides::kBoth),
                          "\xE4pfel", ""));
  EXPECT_FALSE(CardMatches(MakeSearchQuery("haus", "", SearchJoin::kOr, SearchSides::kFront),
                           "Garten", "Haus"));
  EXPECT_TRUE(CardMatches(MakeSearchQuery("haus", "", SearchJoin::kOr, SearchSides::kBack),
                          "Garten", "Haus"));
  EXPECT_FALSE(CardMatches(MakeSearchQuery("haus", "", SearchJoin::kOr, SearchSides::kBack), "Haus",
                           "Garten"));
  // A line break is a blank in the plain text, and a tag splits no word.
  EXPECT_TRUE(CardMatches(MakeSearchQuery("ein haus", "", SearchJoin::kOr, SearchSides::kBoth),
                          "ein\nHaus", ""));
  EXPECT_TRUE(CardMatches(both, "H<b>aus</b>", ""));
}

TEST(CardMatches, CombinesTwoStrings) {
  struct Case {
    SearchJoin join;
    std::string question;
    std::string answer;
    bool matches;
  };
  const std::vector<Case> cases = {
      {SearchJoin::kAnd, "Haus", "Maus", true},      {SearchJoin::kAnd, "Haus", "Katze", false},
      {SearchJoin::kOr, "Katze", "Maus", true},      {SearchJoin::kOr, "Katze", "Hund", false},
      {SearchJoin::kAndNot, "Haus", "Maus", false},  {SearchJoin::kAndNot, "Haus", "Katze", true},
      {SearchJoin::kAndNot, "Maus", "Katze", false},
  };
  for (const Case& c : cases) {
    const SearchQuery query = MakeSearchQuery("haus", "maus", c.join, SearchSides::kBoth);
    EXPECT_EQ(CardMatches(query, c.question, c.answer), c.matches)
        << static_cast<int>(c.join) << " " << c.question << "/" << c.answer;
  }
}

TEST(CardMatches, OnlyTheSecondStringMatchesNoCard) {
  EXPECT_FALSE(CardMatches(MakeSearchQuery("", "haus", SearchJoin::kOr, SearchSides::kBoth), "Haus",
                           "Haus"));
}

class CardSearchTest : public ::testing::Test {
 protected:
  TTbo2 cards =
      CardFileBuilder({TestCard(1, "Garten", "Baum"), TestCard(2, "Haus", "Dach"),
                       TestCard(3, "Wald", "Das <b>HAUS</b>"), TestCard(4, "Maus", "Tier")})
          .CardTable();
  CardSearch search;
};

TEST_F(CardSearchTest, StartFindsTheFirstMatchAndContinueGoesOnToTheEnd) {
  const SearchQuery query = MakeSearchQuery("haus", "", SearchJoin::kOr, SearchSides::kBoth);
  SearchOutcome outcome = search.Start(cards, query);
  EXPECT_TRUE(outcome.found);
  EXPECT_EQ(outcome.record, 3);
  EXPECT_EQ(outcome.status, "gefunden in Zeile 2");
  EXPECT_EQ(cards.RecordNo(), 3);
  EXPECT_EQ(search.CardsLookedAt(), 2);

  outcome = search.Continue(cards, query);
  EXPECT_EQ(outcome.record, 4);
  EXPECT_EQ(outcome.status, "gefunden in Zeile 3");

  outcome = search.Continue(cards, query);
  EXPECT_FALSE(outcome.found);
  EXPECT_EQ(outcome.status, "Zeichenfolge(n) nicht gefunden");
  EXPECT_EQ(cards.RecordNo(), 6);  // the end record, the last one looked at
  EXPECT_FALSE(search.Continue(cards, query).found);

  outcome = search.Start(cards, query);
  EXPECT_EQ(outcome.record, 3);
}

TEST_F(CardSearchTest, AfterForgettingTheLastFoundCardContinueBeginsAtTheFirstCard) {
  const SearchQuery query = MakeSearchQuery("haus", "", SearchJoin::kOr, SearchSides::kBoth);
  search.Start(cards, query);
  EXPECT_EQ(search.Continue(cards, query).record, 4);
  search.ForgetLastFound();
  EXPECT_EQ(search.Continue(cards, query).record, 3);
}

TEST_F(CardSearchTest, OnlyTheSecondStringLooksAtEveryCardAndFindsNone) {
  const SearchOutcome outcome =
      search.Start(cards, MakeSearchQuery("", "haus", SearchJoin::kOr, SearchSides::kBoth));
  EXPECT_FALSE(outcome.found);
  EXPECT_EQ(outcome.status, "Zeichenfolge(n) nicht gefunden");
  EXPECT_EQ(search.CardsLookedAt(), 4);
}

TEST_F(CardSearchTest, BothStringsEmptyDoNothing) {
  cards.GoTo(4);
  const SearchOutcome outcome =
      search.Start(cards, MakeSearchQuery(" ", "", SearchJoin::kOr, SearchSides::kBoth));
  EXPECT_FALSE(outcome.found);
  EXPECT_EQ(outcome.status, "");
  EXPECT_EQ(cards.RecordNo(), 4);
}

TEST_F(CardSearchTest, AStringLongerThan48CharactersIsCutBeforeSearching) {
  const std::string longFront = std::string(48, 'x');
  cards.GoTo(2);
  cards.SetField("Question", longFront);
  EXPECT_TRUE(
      search
          .Start(cards, MakeSearchQuery(longFront + "yz", "", SearchJoin::kOr, SearchSides::kBoth))
          .found);
}

TEST(CardSearch, ACardFileWithoutCardsEndsAtOnce) {
  TTbo2 cards = CardFileBuilder().CardTable();
  CardSearch search;
  const SearchOutcome outcome =
      search.Start(cards, MakeSearchQuery("a", "", SearchJoin::kOr, SearchSides::kBoth));
  EXPECT_FALSE(outcome.found);
  EXPECT_EQ(outcome.status, "Zeichenfolge(n) nicht gefunden");
  EXPECT_EQ(search.CardsLookedAt(), 0);
}

TEST(CardSearch, TellsTheCountAfterEveryHundredCardsWithoutAMatch) {
  TTbo2 cards =
      CardFileBuilder()
          .AddMany(250, 1,
                   [](TestCard card, int i) { return card.Question(i == 230 ? "Ziel" : "x"); })
          .CardTable();
  CardSearch search;
  std::vector<std::string> told;
  const SearchOutcome outcome =
      search.Start(cards, MakeSearchQuery("ziel", "", SearchJoin::kOr, SearchSides::kFront),
                   [&](const std::string& status) { told.push_back(status); });
  EXPECT_EQ(outcome.record, 232);
  EXPECT_EQ(told, (std::vector<std::string>{"100 Karten durchsucht", "200 Karten durchsucht"}));
}

}  // namespace
}  // namespace karteo
