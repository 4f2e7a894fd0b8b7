// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/card_operations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "cards/card_view.h"
#include "storage/card_schema.h"
#include "storage/index_build.h"
#include "storage/numeric_field.h"
#include "support/card_file_builder.h"
#include "support/recording_dialogs.h"

namespace karteo {
namespace {

using testing::CardFileBuilder;
using testing::Rows;
using testing::TestCard;

using Row = std::vector<std::string>;

// Both indexes as a rebuild from the card table makes them: the link index exactly, the
// position index with its entries sorted by Score and the same entries as the rebuild's
// (a build places equal Scores in the order its probe search happens to pick).
void ExpectIndexesAsRebuilt(const CardFile& file, const std::string& step) {
  // Only the card table is taken over; both indexes are built from it anew, so an entry an
  // operation forgot or left behind shows up as a difference. A failed ASSERT leaves just this
  // helper, so a caller that must stop has to ask HasFailure itself.
  CardFile rebuilt;
  rebuilt.cards = file.cards;
  testing::RecordingDialogs dialogs;
  ASSERT_TRUE(BuildPositionIndex(rebuilt, dialogs));
  ASSERT_TRUE(BuildLinkIndex(rebuilt, dialogs));

  EXPECT_EQ(Rows(file.linkIndex), Rows(rebuilt.linkIndex)) << step;

  std::vector<Row> entries = Rows(file.positionIndex);
  std::vector<Row> expected = Rows(rebuilt.positionIndex);
  ASSERT_EQ(entries.size(), expected.size()) << step;
  ASSERT_GE(entries.size(), 2u) << step;
  EXPECT_EQ(entries.front(), expected.front()) << step;
  EXPECT_EQ(entries.back(), expected.back()) << step;
  const int score = file.positionIndex.FieldIndex("Score");
  // Entries count from 1 and the sentinels stay out of the comparison: with five entries the pairs
  // are 2 and 3, then 3 and 4. Scores are compared as numbers, and equal neighbours are allowed.
  for (int entry = 3; entry < file.positionIndex.RecordCount(); ++entry) {
    EXPECT_LE(NumericValue(file.positionIndex.ValueAt(score, entry - 1)),
              NumericValue(file.positionIndex.ValueAt(score, entry)))
        << step << ", entry " << entry;
  }
  std::sort(entries.begin(), entries.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(entries, expected) << step;
}

// Record 1 and the last record hold the sentinels, so the loop runs from 2 to RecordCount() - 1
// and yields nothing for a file without cards.
std::vector<std::string> CardIds(const CardFile& file) {
  std::vector<std::string> ids;
  for (int record = 2; record < file.cards.RecordCount(); ++record) {
    ids.emplace_back(CardView(file.cards, record).Id());
  }
  return ids;
}

int CardCount(const CardFile& file) { return file.cards.RecordCount() - 2; }

// A card whose retention time lies beyond the position index's end sentinel: a build leaves
// it out of that index, and so must every operation.
constexpr long long kBeyondTheEndSentinel = 1000000000;

TEST(CardOperations, ARandomSequenceKeepsBothIndexesAsARebuildWouldMakeThem) {
  // Cards 1 and 3 share a Score, so the index has to cope with ties from the first step, and card
  // 4 is in the card table but not in the position index.
  CardFile file = CardFileBuilder({{1, "A", "a", 60},
                                   {2, "B", "b", 0},
                                   {3, "C", "c", 60},
                                   {4, "D", "d", kBeyondTheEndSentinel},
                                   {5, "E", "e", 1},
                                   {6, "F", "f", 180}})
                      .InMemory();
  // A fixed seed, together with plain modulo instead of a library distribution, whose results vary
  // between implementations, gives the same draws on each run.
  std::mt19937 random(20261218);
  const auto below = [&random](int bound) { return static_cast<int>(random() % bound); };
  long insertedCards = 0;
  std::vector<CardRecord> cutCards;
  std::vector<CardRecord> copies;
  for (int step = 0; step < 400; ++step) {
    const int count = CardCount(file);
    // Out-of-range records come up too: they must change nothing.
    const RecordNumber after(below(count + 3));
    // With 6 cards, after is drawn from 0 to 8, of which 1 to 7 are allowed, and card from 1 to 9,
    // of which 2 to 7 are cards.
    const RecordNumber card(below(count + 3) + 1);
    const int length = 1 + below(3);
    // The whole range has to consist of cards: with 6 cards, a length of 2 from record 7 would
    // reach record 8, the end sentinel, and has to be refused.
    const bool fits = card.Value() >= 2 && card.Value() + length - 1 <= count + 1;
    const bool insertable = after.Value() >= 1 && after.Value() <= count + 1;
    std::string name;
    bool done = false;
    // Cleared on each step, so that the flag reports this operation alone when it is compared with
    // done below.
    file.changed = false;
    switch (below(6)) {
      case 0:
        name = "insert after " + after.Text();
        done = InsertNewCard(file, after, insertedCards).has_value();
        EXPECT_EQ(done, insertable);
        break;
      case 1: {
        const RecordNumber to(below(count + 3) + 1);
        name = "move " + card.Text() + " to " + to.Text();
        const auto isCard = [count](RecordNumber r) {
          return r.Value() >= 2 && r.Value() <= count + 1;
        };
        const bool moved = MoveCard(file, card, to);
        EXPECT_EQ(moved, isCard(card) && isCard(to)) << name;
        // Moving a card onto its own record succeeds but must leave the file unmarked, so success
        // and change are kept apart here.
        done = moved && card != to;
        break;
      }
      case 2:
        name = "copy " + std::to_string(length) + " from " + card.Text();
        // A refused copy leaves the earlier copies in place for later pastes. done stays false,
        // since copying must not change the file.
        if (auto copied = CopyCards(file, card, length)) copies = *copied;
        EXPECT_FALSE(file.changed) << name;
        break;
      case 3:
        name = "paste copies after " + after.Text();
        // The copies are kept after pasting: each paste gives them new ids, so they can be pasted
        // again.
        done = PasteCopies(file, after, copies, insertedCards).has_value();
        EXPECT_EQ(done, insertable && !copies.empty()) << name;
        break;
      case 4:
        name = "cut " + std::to_string(length) + " from " + card.Text();
        if (auto cut = CutCards(file, card, length)) {
          cutCards = *cut;
          done = true;
        }
        EXPECT_EQ(done, fits) << name;
        break;
      case 5:
        name = "paste cut cards after " + after.Text();
        done = PasteCutCards(file, after, cutCards).has_value();
        EXPECT_EQ(done, insertable && !cutCards.empty()) << name;
        // Cut cards return with their old ids, so a second paste would put the same id into the
        // table twice. They are dropped after a refused paste as well.
        cutCards.clear();
        break;
    }
    EXPECT_EQ(file.changed, done) << name;
    ExpectIndexesAsRebuilt(file, "step " + std::to_string(step) + ": " + name);
    // Stops at the first failing step, because later steps would start from tables that are
    // already wrong.
    if (::testing::Test::HasFailure()) return;
  }
}

// One operation on a freshly built file. done stands for both what the operation reports and
// whether it marks the file as changed. The record numbers it uses include the start sentinel, so
// the first card is record 2.
struct EdgeCase {
  const char* name;
  std::vector<TestCard> cards;
  std::function<bool(CardFile&)> operation;
  bool done;
  std::vector<std::string> ids;  // of the cards afterwards, in card table order
};

TEST(CardOperations, EdgeCasesKeepTheTablesConsistent) {
  long inserted = 0;
  // The Scores put the cards in the order 2, 3, 1, so position index and card table differ in
  // order and a mix-up of the two would show.
  const std::vector<TestCard> three = {{1, "A", "a", 5}, {2, "B", "b", 1}, {3, "C", "c", 3}};
  const EdgeCase cases[] = {
      {"insert into an empty card file",
       {},
       [&](CardFile& f) { return InsertNewCard(f, RecordNumber(1), inserted).has_value(); },
       true,
       {"000001"}},
      {"insert before the start sentinel",
       three,
       [&](CardFile& f) { return InsertNewCard(f, RecordNumber(0), inserted).has_value(); },
       false,
       {"000001", "000002", "000003"}},
      {"insert after the end sentinel",
       three,
       [&](CardFile& f) { return InsertNewCard(f, RecordNumber(5), inserted).has_value(); },
       false,
       {"000001", "000002", "000003"}},
      {"insert before the first card",
       three,
       [&](CardFile& f) { return InsertNewCard(f, RecordNumber(1), inserted).has_value(); },
       true,
       {"000004", "000001", "000002", "000003"}},
      {"insert after the last card",
       three,
       [&](CardFile& f) { return InsertNewCard(f, RecordNumber(4), inserted).has_value(); },
       true,
       {"000001", "000002", "000003", "000004"}},
      {"move the first card to the end",
       three,
       [](CardFile& f) { return MoveCard(f, RecordNumber(2), RecordNumber(4)); },
       true,
       {"000002", "000003", "000001"}},
      {"move the last card to the front",
       three,
       [](CardFile& f) { return MoveCard(f, RecordNumber(4), RecordNumber(2)); },
       true,
       {"000003", "000001", "000002"}},
      {"move onto the end sentinel",
       three,
       [](CardFile& f) { return MoveCard(f, RecordNumber(2), RecordNumber(5)); },
       false,
       {"000001", "000002", "000003"}},
      {"cut the first card",
       three,
       [](CardFile& f) { return CutCards(f, RecordNumber(2), 1).has_value(); },
       true,
       {"000002", "000003"}},
      {"cut the last card",
       three,
       [](CardFile& f) { return CutCards(f, RecordNumber(4), 1).has_value(); },
       true,
       {"000001", "000002"}},
      {"cut every card",
       three,
       [](CardFile& f) { return CutCards(f, RecordNumber(2), 3).has_value(); },
       true,
       {}},
      {"cut past the last card",
       three,
       [](CardFile& f) { return CutCards(f, RecordNumber(3), 3).has_value(); },
       false,
       {"000001", "000002", "000003"}},
      {"cut from an empty card file",
       {},
       [](CardFile& f) { return CutCards(f, RecordNumber(2), 1).has_value(); },
       false,
       {}},
      {"paste the only card back into the emptied card file",
       {{7, "G", "g", 42}},
       [](CardFile& f) {
         const auto cut = CutCards(f, RecordNumber(2), 1);
         return cut && PasteCutCards(f, RecordNumber(1), *cut).has_value();
       },
       true,
       {"000007"}},
      {"paste two cut cards in front",
       three,
       [](CardFile& f) {
         // Cards 2 and 3 leave together, card 1 stays in record 2, and pasting after record 1 puts
         // both before it in their old order.
         const auto cut = CutCards(f, RecordNumber(3), 2);
         return cut && PasteCutCards(f, RecordNumber(1), *cut).has_value();
       },
       true,
       {"000002", "000003", "000001"}},
      {"paste copies at the end",
       three,
       [&](CardFile& f) {
         const auto copies = CopyCards(f, RecordNumber(2), 2);
         return copies && PasteCopies(f, RecordNumber(4), *copies, inserted).has_value();
       },
       true,
       {"000001", "000002", "000003", "000004", "000005"}},
      {"paste nothing",
       three,
       [&](CardFile& f) { return PasteCutCards(f, RecordNumber(2), {}).has_value(); },
       false,
       {"000001", "000002", "000003"}},
  };
  for (const EdgeCase& c : cases) {
    // Each case gets its own file, so new ids start at one above its highest; only inserted runs
    // on across the cases, and no expected id depends on it.
    CardFile file = CardFileBuilder(c.cards).InMemory();
    EXPECT_EQ(c.operation(file), c.done) << c.name;
    EXPECT_EQ(CardIds(file), c.ids) << c.name;
    EXPECT_EQ(file.changed, c.done) << c.name;
    ExpectIndexesAsRebuilt(file, c.name);
  }
}

TEST(CardOperations, InsertedCardsGetTheNextIdsAndOneMoreMinuteEach) {
  CardFile file = CardFileBuilder({{1}, {5}}).InMemory();
  long inserted = 0;
  // The highest id is 5 and the gap below it is not filled: the inserts get 6, 7 and 8. Each goes
  // directly after record 2 and pushes the earlier ones back, so they end up in falling order.
  for (int k = 0; k < 3; ++k) ASSERT_TRUE(InsertNewCard(file, RecordNumber(2), inserted));
  EXPECT_EQ(inserted, 3);
  EXPECT_EQ(file.highestCardId, 8);
  EXPECT_EQ(CardIds(file),
            (std::vector<std::string>{"000001", "000008", "000007", "000006", "000005"}));
  const CardView newest(file.cards, 3);
  // The third insert gets 3 * 60 = 180 seconds, the two before it 120 and 60.
  EXPECT_EQ(newest.Score(), "000000180");
  EXPECT_EQ(CardView(file.cards, 4).Score(), "000000120");
  EXPECT_EQ(CardView(file.cards, 5).Score(), "000000060");
  EXPECT_EQ(newest.Question(), "-");
  EXPECT_EQ(newest.Answer(), "-");
  EXPECT_EQ(newest.Topic(), "00");
  EXPECT_EQ(newest.TimeLearned(), "00");
  EXPECT_EQ(newest.TimeRow(), UnworkedTimeRow());
  EXPECT_EQ(newest.YesNoRow(), UnworkedYesNoRow());
  EXPECT_EQ(file.cards.RecordNo(), 3);
}

TEST(CardOperations, ACopyIsANewCardWhileACutCardKeepsItsIdentity) {
  CardFile file = CardFileBuilder({{1, "Frage", "Antwort", 86400}, {2}}).InMemory();
  // SetField writes to the current record, so the first card has to be selected beforehand.
  file.cards.GoTo(2);
  file.cards.SetField("Topic", std::string("7"));
  file.cards.SetField("YesNoRow", std::string("wf"));
  const auto copies = CopyCards(file, RecordNumber(2), 1);
  ASSERT_TRUE(copies);
  // Four cards count as inserted already, so the copy is the fifth and gets 5 * 60 = 300 seconds.
  long inserted = 4;
  ASSERT_EQ(PasteCopies(file, RecordNumber(3), *copies, inserted), RecordNumber(4));
  const CardView copy(file.cards, 4);
  EXPECT_EQ(copy.Id(), "000003");
  EXPECT_EQ(copy.Question(), "Frage");
  EXPECT_EQ(copy.Answer(), "Antwort");
  EXPECT_EQ(copy.Topic(), "00");
  EXPECT_EQ(copy.Score(), "000000300");
  EXPECT_EQ(copy.YesNoRow(), UnworkedYesNoRow());

  const auto cut = CutCards(file, RecordNumber(2), 1);
  ASSERT_TRUE(cut);
  // The highest id stays at 3 through the cut and the paste that follows, since the returning card
  // brings its own id.
  EXPECT_EQ(file.highestCardId, 3);
  EXPECT_EQ(file.cards.RecordNo(), 2);
  // The cut moved the other cards up by one, so record 3 is now the copy, the last card, and the
  // cut card returns behind it.
  ASSERT_EQ(PasteCutCards(file, RecordNumber(3), *cut), RecordNumber(4));
  const CardView moved(file.cards, 4);
  EXPECT_EQ(moved.Id(), "000001");
  EXPECT_EQ(moved.Topic(), "7");
  EXPECT_EQ(moved.Score(), "000086400");
  EXPECT_EQ(moved.YesNoRow(), "wf");
  EXPECT_EQ(file.highestCardId, 3);
  ExpectIndexesAsRebuilt(file, "copy and cut");
}

}  // namespace
}  // namespace karteo
