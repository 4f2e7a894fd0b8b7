// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/index_build.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "storage/index_order.h"
#include "support/card_file_builder.h"
#include "support/recording_dialogs.h"

namespace karteo {
namespace {

using testing::CardFileBuilder;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::RecordingDialogs;
using testing::Rows;

// The build as the card file format describes it, one insertion at a time into a plain list:
// the narrowing probes, the bounded scan, and the insertion before the first key that is not
// smaller.
std::vector<int> InsertOneByOne(const std::vector<std::int64_t>& keys, std::int64_t endKey) {
  struct Entry {
    std::int64_t key;
    int record;
  };
  std::vector<Entry> index = {{-1, -1}, {endKey, 999999}};  // index[p - 1] is record p
  // Counts the cards and both sentinels, so the cards are records 2 to n - 1 and record r has its
  // key at keys[r - 2].
  const int n = static_cast<int>(keys.size()) + 2;
  // The 1-based position of the end sentinel. It grows by one with each insertion, so the cards
  // entered so far stand at positions 2 to last - 1.
  int last = 2;
  // Walking from the last card to the first and inserting in front of equal keys leaves equal keys
  // in rising record order, except where a probe hits one in the middle of a run.
  for (int r = n - 1; r >= 2; --r) {
    const std::int64_t v = keys[static_cast<std::size_t>(r - 2)];
    // Starting at 2 keeps the start sentinel in front, even for keys of -1 or below.
    int lo = 2;
    int hi = last;
    // With last at 2 or 3 the half would be position 1, the start sentinel, so the first probe is
    // at least 2. With last at 6 it is 3.
    int probe = std::max(last / 2, 2);
    do {
      const std::int64_t w = index[static_cast<std::size_t>(probe - 1)].key;
      if (v < w) {
        hi = probe;
        probe = lo + (hi - lo) / 2;
      }
      if (w < v) {
        lo = probe;
        probe = lo + (hi - lo) / 2;
      }
      // An equal key ends the narrowing at once, and the card goes right before the entry that was
      // hit, which need not be the first of its run. IndexOrder must reproduce this order, so a
      // plain stable sort would not match.
      if (w == v) lo = hi = probe;
    } while (hi - lo > 9);
    for (int p = lo; p <= hi; ++p) {
      // A key equal to endKey still goes in, before the end sentinel. A greater one finds no
      // position, so the card is left out and last stays as it is.
      if (index[static_cast<std::size_t>(p - 1)].key >= v) {
        index.insert(index.begin() + (p - 1), Entry{v, r});
        ++last;
        break;
      }
    }
  }
  std::vector<int> order;
  // Runs over the cards only; the sentinels at positions 1 and last are not part of the order.
  for (int p = 2; p < last; ++p) order.push_back(index[static_cast<std::size_t>(p - 1)].record);
  return order;
}

struct RandomTables {
  const char* name;
  int keyRange;  // keys drawn from 0..keyRange-1, so small ranges give long runs of equal keys
  std::int64_t endKey;
  bool rising = false;  // keys mostly rising with the record number, as card IDs do
};

class IndexOrderTest : public ::testing::TestWithParam<RandomTables> {};

TEST_P(IndexOrderTest, MatchesInsertionOneByOneOnRandomTables) {
  const RandomTables& tables = GetParam();
  // The fixed seed yields the same tables in every run, so a table number in a failure message can
  // be found again.
  std::mt19937 engine(20240601);
  for (int table = 0; table < 600; ++table) {
    // 0 to 259 cards, which takes in the empty table as well as tables long enough for several
    // probes.
    const int cards = static_cast<int>(engine() % 260);
    std::vector<std::int64_t> keys(static_cast<std::size_t>(cards));
    std::int64_t previous = 0;
    for (std::int64_t& key : keys) {
      key = static_cast<std::int64_t>(engine() % static_cast<unsigned>(tables.keyRange));
      if (tables.rising) {
        // Each step adds 1 to 3. About one key in fifty is set back by 2: after 10, a draw of 5
        // raises previous to 13 and the key may become 11, so the rise is not perfect.
        previous += 1 + key % 3;
        key = engine() % 50 == 0 ? previous - 2 : previous;
      }
      // Now and then a key at or beyond the end sentinel, or below the start sentinel.
      if (engine() % 40 == 0) key = tables.endKey + static_cast<std::int64_t>(engine() % 3);
      // Runs last, so it can replace a key just set at the end sentinel. The values are 0, -1 and
      // -2: one equal to the start sentinel's key and one below it.
      if (engine() % 60 == 0) key = -static_cast<std::int64_t>(engine() % 3);
    }
    ASSERT_EQ(IndexOrder(keys, tables.endKey), InsertOneByOne(keys, tables.endKey))
        << tables.name << " table " << table << " with " << cards << " cards";
  }
}

INSTANTIATE_TEST_SUITE_P(KeyRanges, IndexOrderTest,
                         ::testing::Values(RandomTables{"few keys", 3, 999999999},
                                           RandomTables{"some keys", 25, 999999999},
                                           RandomTables{"many keys", 100000, 999999999},
                                           RandomTables{"link index", 30, 999999},
                                           RandomTables{"rising ids", 30, 999999, true}),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           // GoogleTest accepts no spaces in the names of parameterized tests.
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

TEST(IndexOrder, EqualKeyHitByAProbeTakesTheCardInFrontOfIt) {
  // Records 2..6. Record 3 goes before record 4 (both 0); record 2 is then placed by a probe
  // that lands on record 4, right after record 3.
  EXPECT_THAT(IndexOrder(std::vector<std::int64_t>{0, 0, 0, 1, 2}, 999999999),
              ElementsAre(3, 2, 4, 5, 6));
}

// The builds fill their tables a whole record at a time.
TEST(IndexTable, RecordAppendedInOneStepHoldsItsValuesAndTheRestAbsent) {
  TTbo2 table;
  for (const char* column : {"A", "B", "C"}) table.AddField(column);
  table.AppendRecord();
  table.GoTo(1);
  const std::vector<std::string_view> two = {"eins", ""};
  const std::vector<std::string_view> four = {"1", "2", "3", "4"};
  table.AppendRecord(two);
  table.AppendRecord(four);
  table.AppendRecord({});
  // Appending with values leaves the current record where it was, unlike appending an unworked
  // card, so the test has to go to each record it reads.
  EXPECT_EQ(table.RecordNo(), 1);
  EXPECT_EQ(table.RecordCount(), 4);
  table.GoTo(2);
  EXPECT_EQ(table.GetFieldByIndex(1), "eins");
  // A stored empty text and an absent field differ: the second value was given as "", the third
  // was not given at all and reads as nullopt.
  EXPECT_EQ(table.GetFieldByIndex(2), "");
  EXPECT_EQ(table.GetFieldByIndex(3), std::nullopt);
  table.GoTo(3);
  EXPECT_EQ(table.GetFieldByIndex(3), "3");
  // The table has three columns, so the fourth value is dropped.
  EXPECT_EQ(table.Record(3)->Count(), 3);
  table.GoTo(4);
  EXPECT_EQ(table.GetFieldByIndex(1), std::nullopt);
  // Setting the second field of a record appended without values must not make the third one
  // present.
  ASSERT_TRUE(table.SetFieldByIndex(2, "später"));
  EXPECT_EQ(table.GetFieldByIndex(2), "später");
  EXPECT_EQ(table.GetFieldByIndex(3), std::nullopt);
}

TEST(BuildPositionIndex, SortsByScoreWithSentinelsAndCopiedTexts) {
  CardFile cardFile =
      CardFileBuilder().AddScores({"000000005", "000000001", "000000003"}).InMemory();
  RecordingDialogs dialogs;
  ASSERT_TRUE(BuildPositionIndex(cardFile, dialogs));

  EXPECT_EQ(cardFile.positionIndex.Separator, 15);
  EXPECT_EQ(cardFile.positionIndex.FieldName(1), "BoxPos");
  EXPECT_EQ(cardFile.positionIndex.FieldName(2), "Score");
  EXPECT_EQ(cardFile.positionIndex.FieldName(3), "ID");
  using Row = std::vector<std::string>;
  // The first column is the record in the card table. Card 000002 is record 3 because the start
  // sentinel is record 1, and its lowest score, 1, puts it first. The score keeps its leading
  // zeros, as the text is copied from the card.
  EXPECT_THAT(Rows(cardFile.positionIndex),
              ElementsAre(Row{"-1", "-1", "@@"}, Row{"3", "000000001", "000002"},
                          Row{"4", "000000003", "000003"}, Row{"2", "000000005", "000001"},
                          Row{"999999", "999999999", "##"}));
}

TEST(BuildLinkIndex, SortsByIdAndMarksTheCardFileChanged) {
  CardFile cardFile = CardFileBuilder().AddIds({"000007", "000002", "000005"}).InMemory();
  cardFile.changed = false;
  RecordingDialogs dialogs;
  ASSERT_TRUE(BuildLinkIndex(cardFile, dialogs));

  using Row = std::vector<std::string>;
  EXPECT_THAT(Rows(cardFile.linkIndex),
              ElementsAre(Row{"-1", "-1"}, Row{"000002", "3"}, Row{"000005", "4"},
                          Row{"000007", "2"}, Row{"999999", "999999"}));
  // Only the link index build sets this; the position index build leaves it alone, as the next
  // test checks.
  EXPECT_TRUE(cardFile.changed);
}

TEST(BuildPositionIndex, LeavesTheChangedStateAlone) {
  CardFile cardFile = CardFileBuilder().AddCards(3).InMemory();
  cardFile.changed = false;
  RecordingDialogs dialogs;
  BuildPositionIndex(cardFile, dialogs);
  EXPECT_FALSE(cardFile.changed);
}

struct KeyLimit {
  const char* name;
  bool (*build)(CardFile&, Dialogs&);
  CardFileBuilder cards;
  std::vector<std::string> expectedIds;  // IDs entered, in index order
  // Also selects the index under test: 3 is the ID column of the position index, 1 that of the
  // link index.
  int idColumn;
};

class KeyLimitTest : public ::testing::TestWithParam<KeyLimit> {};

TEST_P(KeyLimitTest, CardsWithKeysAboveTheEndSentinelStayOut) {
  CardFile cardFile = GetParam().cards.InMemory();
  RecordingDialogs dialogs;
  ASSERT_TRUE(GetParam().build(cardFile, dialogs));
  std::vector<std::string> ids;
  const TTbo2& index = GetParam().idColumn == 3 ? cardFile.positionIndex : cardFile.linkIndex;
  // Leaves out the first and the last record, which are the sentinels.
  for (int record = 2; record < index.RecordCount(); ++record) {
    ids.emplace_back(index.ValueAt(GetParam().idColumn, record));
  }
  EXPECT_THAT(ids, ElementsAreArray(GetParam().expectedIds));
  EXPECT_TRUE(dialogs.Messages().empty());
}

// The limit itself is allowed: score 999999999 and ID 999999 equal the end sentinel's key and are
// entered last, while 1000000000 and 1000000 are one too high. Card 000002 is therefore missing
// from the first list.
INSTANTIATE_TEST_SUITE_P(
    Builds, KeyLimitTest,
    ::testing::Values(KeyLimit{"ScoreAboveLimit",
                               BuildPositionIndex,
                               CardFileBuilder().AddScores({"000000004", "1000000000", "999999999",
                                                            "000000002"}),
                               {"000004", "000001", "000003"},
                               3},
                      KeyLimit{"IdAboveLimit",
                               BuildLinkIndex,
                               CardFileBuilder().AddIds({"000002", "1000000", "999999", "000001"}),
                               {"000001", "000002", "999999"},
                               1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BuildIndexes, WithOnlySentinelsHoldJustTheirOwnSentinels) {
  CardFile cardFile = CardFileBuilder().AddCards(4).InMemory();
  // Replaces the four cards by a table that holds only the two sentinels.
  cardFile.cards = CardFileBuilder().CardTable();
  cardFile.changed = false;
  cardFile.indexTablesStale = true;
  RecordingDialogs dialogs;
  EXPECT_TRUE(BuildPositionIndex(cardFile, dialogs));
  EXPECT_TRUE(BuildLinkIndex(cardFile, dialogs));

  using Row = std::vector<std::string>;
  EXPECT_THAT(Rows(cardFile.positionIndex),
              ElementsAre(Row{"-1", "-1", "@@"}, Row{"999999", "999999999", "##"}));
  EXPECT_THAT(Rows(cardFile.linkIndex), ElementsAre(Row{"-1", "-1"}, Row{"999999", "999999"}));
  EXPECT_FALSE(cardFile.changed);
  // With no cards both builds succeed but stop short of their side effects: the stale flag stays
  // set, the link index does not mark the card file as changed, and no progress window is shown.
  EXPECT_TRUE(cardFile.indexTablesStale);
  EXPECT_EQ(dialogs.progress.showCount, 0);
}

TEST(BuildIndexes, ClearTheStaleFlagAndShowTheirProgress) {
  CardFile cardFile = CardFileBuilder().AddCards(250).InMemory();
  cardFile.indexTablesStale = true;
  cardFile.cards.GoTo(40);
  RecordingDialogs dialogs;
  RebuildIndexes(cardFile, dialogs);

  EXPECT_FALSE(cardFile.indexTablesStale);
  EXPECT_THAT(dialogs.progress.steps, ElementsAre("Index aufbauen", "Linkindex aufbauen"));
  EXPECT_EQ(dialogs.progress.status, "Speichertabelle");
  EXPECT_EQ(dialogs.progress.minimum, 1);
  EXPECT_EQ(dialogs.progress.maximum, 252);
  // The position is the maximum less the record number, as the walk runs downwards: record 200
  // gives 52 and record 100 gives 152, and no multiple of 100 follows.
  EXPECT_EQ(dialogs.progress.position, 252 - 100);  // the last multiple of 100 walked
  EXPECT_FALSE(dialogs.progress.visible);
  // The build walks the card table backwards down to the first card.
  EXPECT_EQ(cardFile.cards.RecordNo(), 2);
  EXPECT_EQ(cardFile.positionIndex.RecordCount(), 252);
  EXPECT_EQ(cardFile.linkIndex.RecordCount(), 252);
}

}  // namespace
}  // namespace karteo
