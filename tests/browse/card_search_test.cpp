// SPDX-License-Identifier: GPL-3.0-or-later
#include "browse/card_search.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/card_file_builder.h"

namespace karteo {
namespace {

using testing::CardFileBuilder;
using testing::TestCard;

// Tests the card search in three layers: preparing the typed string, matching one card against a
// query, and running through a card table. A CardSearch remembers where it stopped, so Start
// begins at the first card while Continue goes on behind the last stop. Begin followed by repeated
// Step calls does the same run in portions, and must agree with the run in one go. Record numbers
// are one higher than card rows, because a start record precedes the cards and an end record
// follows them.
TEST(PrepareSearchString, CutsTrimsAndLowersInWindows1252) {
  struct Case {
    std::string typed;
    std::string prepared;
  };
  // The string is cut to 48 characters before it is trimmed: 48 blanks and an "x" lose the "x"
  // first and then trim to nothing, where trimming first would have left "x". Line ends go at the
  // end of the string but stay at its beginning. Umlauts are single bytes, so \xC4 becomes \xE4.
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
  // With an empty second string the first one alone decides, even though the strings are joined by
  // "or".
  const SearchQuery both = MakeSearchQuery("haus", "", SearchJoin::kOr, SearchSides::kBoth);
  EXPECT_TRUE(CardMatches(both, "Garten", "Das <b>Haus</b><br>steht"));
  EXPECT_TRUE(CardMatches(MakeSearchQuery("\xC4pfel", "", SearchJoin::kOr, SearchSides::kBoth),
                          "\xE4pfel", ""));
  // The word is on the back, so a search of the front misses it and the search of the back below
  // finds it.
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

// The strings are looked for on both sides together: "Haus" in front and "Maus" behind satisfy
// "and". "And not" needs the first string present and the second absent, so "Maus" with "Katze"
// fails for want of the first.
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

// An empty first string matches no card, even where the second one is on both sides and the join
// is "or".
TEST(CardMatches, OnlyTheSecondStringMatchesNoCard) {
  EXPECT_FALSE(CardMatches(MakeSearchQuery("", "haus", SearchJoin::kOr, SearchSides::kBoth), "Haus",
                           "Haus"));
}

class CardSearchTest : public ::testing::Test {
 protected:
  // Card 1 is record 2 and the end record is 6. "haus" is on the front of card 2 and, in capitals
  // within a tag, on the back of card 3.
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
  // The second card is record 3, and the status text gives the row, one less. The table is left
  // standing on the card found.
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
  // Going on after the end finds nothing again; the search does not wrap round to the first card.
  EXPECT_FALSE(search.Continue(cards, query).found);

  outcome = search.Start(cards, query);
  EXPECT_EQ(outcome.record, 3);
}

TEST_F(CardSearchTest, AfterForgettingTheLastFoundCardContinueBeginsAtTheFirstCard) {
  const SearchQuery query = MakeSearchQuery("haus", "", SearchJoin::kOr, SearchSides::kBoth);
  search.Start(cards, query);
  EXPECT_EQ(search.Continue(cards, query).record, 4);
  // Without this the next Continue would go on behind record 4 and find nothing. Now it starts
  // over and meets record 3 again.
  search.ForgetLastFound();
  EXPECT_EQ(search.Continue(cards, query).record, 3);
}

// A query whose first string is empty still runs through all four cards and reports failure,
// unlike a query with both strings empty, which does not run.
TEST_F(CardSearchTest, OnlyTheSecondStringLooksAtEveryCardAndFindsNone) {
  const SearchOutcome outcome =
      search.Start(cards, MakeSearchQuery("", "haus", SearchJoin::kOr, SearchSides::kBoth));
  EXPECT_FALSE(outcome.found);
  EXPECT_EQ(outcome.status, "Zeichenfolge(n) nicht gefunden");
  EXPECT_EQ(search.CardsLookedAt(), 4);
}

// A single blank is trimmed to an empty string, so this query has nothing to look for. The status
// stays empty and the table stays on record 4.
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
  // Record 2 is the first card, as record 1 is the start record.
  cards.GoTo(2);
  cards.SetField("Question", longFront);
  EXPECT_TRUE(
      search
          .Start(cards, MakeSearchQuery(longFront + "yz", "", SearchJoin::kOr, SearchSides::kBoth))
          .found);
}

// The table holds just the start and end records, so the run ends without having looked at a card.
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
  // The callback counts from 0, so i = 230 is the 231st card and record 232. The match comes after
  // the notices at 100 and 200 and before one at 300.
  EXPECT_EQ(outcome.record, 232);
  EXPECT_EQ(told, (std::vector<std::string>{"100 Karten durchsucht", "200 Karten durchsucht"}));
}

// Makes the same four presses once in whole runs and once in steps of several sizes, then compares
// outcomes, stops, counts and progress texts.
TEST(CardSearch, RunInStepsGivesTheWholeRunsOutcomesCountsAndStatusTexts) {
  TTbo2 cards = CardFileBuilder()
                    .AddMany(450, 1,
                             [](TestCard card, int i) {
                               return card.Question(i == 230 || i == 400 ? "Ziel" : "x");
                             })
                    .CardTable();
  const SearchQuery query = MakeSearchQuery("ziel", "", SearchJoin::kOr, SearchSides::kFront);
  struct Run {
    std::vector<SearchOutcome> outcomes;
    std::vector<int> stopped;
    std::vector<int> lookedAt;
    std::vector<std::string> told;
  };
  // Besides collecting the results, checks after each run that the table stands on the record
  // where the search says it stopped.
  const auto record = [&](Run& run, CardSearch& search, const SearchOutcome& outcome) {
    run.outcomes.push_back(outcome);
    run.stopped.push_back(search.StoppedRecord());
    run.lookedAt.push_back(search.CardsLookedAt());
    EXPECT_EQ(cards.RecordNo(), search.StoppedRecord());
  };
  // Starten, Weiter, Weiter (to the end), Starten again.
  const std::vector<bool> presses = {true, false, false, true};
  Run whole;
  {
    CardSearch search;
    for (const bool fromStart : presses) {
      const auto tell = [&](const std::string& status) { whole.told.push_back(status); };
      record(whole, search,
             fromStart ? search.Start(cards, query, tell) : search.Continue(cards, query, tell));
    }
  }
  // The sizes cover single cards, steps that do not line up with the notices at every hundred,
  // steps that do, and one larger than the whole table.
  for (const int step : {1, 7, 100, 1000}) {
    SCOPED_TRACE(step);
    Run inSteps;
    CardSearch search;
    for (const bool fromStart : presses) {
      // Begin is called once for each press and fixes where the run starts; the steps then carry
      // it on.
      ASSERT_TRUE(search.Begin(fromStart, query));
      std::optional<SearchOutcome> outcome;
      int steps = 0;
      // Step returns an empty optional while the run is unfinished, and the outcome once a card is
      // found or the end is reached.
      while (!(outcome = search.Step(cards, query, step, [&](const std::string& status) {
        inSteps.told.push_back(status);
      }))) {
        ++steps;
        // Breaks off the loop should the search run past the last record.
        ASSERT_LE(search.StoppedRecord(), cards.RecordCount());
      }
      // Bounds the unfinished steps with a little room above the 450 cards: at most 461 for single
      // cards, 66 for steps of 7 and 1 for steps of 1000.
      EXPECT_LE(steps, 460 / step + 1);
      record(inSteps, search, *outcome);
    }
    // The sizes must agree before the loop indexes both lists in parallel.
    ASSERT_EQ(inSteps.outcomes.size(), whole.outcomes.size());
    for (std::size_t i = 0; i < whole.outcomes.size(); ++i) {
      EXPECT_EQ(inSteps.outcomes[i].found, whole.outcomes[i].found);
      EXPECT_EQ(inSteps.outcomes[i].record, whole.outcomes[i].record);
      EXPECT_EQ(inSteps.outcomes[i].status, whole.outcomes[i].status);
    }
    EXPECT_EQ(inSteps.stopped, whole.stopped);
    EXPECT_EQ(inSteps.lookedAt, whole.lookedAt);
    EXPECT_EQ(inSteps.told, whole.told);
  }
  // Pins the whole run to known records, since two runs that are wrong in the same way would still
  // be equal.
  EXPECT_EQ(whole.outcomes[0].record, 232);
  EXPECT_EQ(whole.outcomes[1].record, 402);
  EXPECT_FALSE(whole.outcomes[2].found);
}

TEST(CardSearch, BeginWithBothStringsEmptyKeepsWhereTheLastRunStopped) {
  TTbo2 cards = CardFileBuilder({TestCard(1, "Haus", ""), TestCard(2, "Haus", "")}).CardTable();
  CardSearch search;
  ASSERT_TRUE(
      search.Start(cards, MakeSearchQuery("haus", "", SearchJoin::kOr, SearchSides::kBoth)).found);
  // Refused although a start from the first card is asked for. The earlier stop at record 2 and
  // the count of one card remain, so a later Continue can still build on them.
  EXPECT_FALSE(search.Begin(true, MakeSearchQuery(" ", "", SearchJoin::kOr, SearchSides::kBoth)));
  EXPECT_EQ(search.StoppedRecord(), 2);
  EXPECT_EQ(search.CardsLookedAt(), 1);
}

}  // namespace
}  // namespace karteo
