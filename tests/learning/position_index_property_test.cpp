// SPDX-License-Identifier: GPL-3.0-or-later
// Both position index updates against a plain reading of the placement rule, on indexes as a
// card file may bring them: in order, out of order, with a card entered twice or not at all,
// with Scores and BoxPos in other text forms than the program writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "cards/history_rows.h"
#include "learning/position_index.h"
#include "support/recording_dialogs.h"

namespace karteo {
namespace {

using testing::RecordingDialogs;

long long Number(const TTbo2& index, std::string_view column) {
  return ParseDecimal(index.FieldView(column));
}

// The rule step by step, on the table's cursor: walk from the first record with "next"; the
// card's entry sets u (-1 when its Score already equals s); the first record of a Score of
// at least s is overwritten when it is the old entry, else a record is inserted there; an old
// entry behind it is looked for to the end; u > 0 is then deleted.
void ReferenceUpdate(TTbo2& index, int r, const std::string& id, long long s, Dialogs& dialogs) {
  int u = 0;
  bool placed = false;
  index.First();
  while (index.Next()) {
    if (Number(index, "BoxPos") == r) u = Number(index, "Score") == s ? -1 : index.RecordNo();
    if (s > Number(index, "Score")) continue;
    if (u == -1) return;
    if (u == index.RecordNo()) {
      u = -1;
    } else {
      index.InsertRecord();
    }
    index.SetField("Score", FormatScore(s));
    index.SetField("BoxPos", std::to_string(r));
    index.SetField("ID", id);
    placed = true;
    break;
  }
  if (!placed) return;  // see WalkingUpdateKeepsTheEntryOfAnIndexWithoutEndSentinel
  if (u >= 0) {
    while (index.Next()) {
      if (Number(index, "BoxPos") == r) u = index.RecordNo();
    }
  }
  if (u > 0 && !index.DeleteRecordAt(u)) dialogs.InfoBox("Fehler Index-Update");
}

std::vector<std::string> Contents(const TTbo2& index) {
  std::vector<std::string> rows;
  for (int record = 1; record <= index.RecordCount(); ++record) {
    std::string row;
    for (int column = 1; column <= index.FieldCount(); ++column) {
      row += std::string(index.ValueAt(column, record)) + "|";
    }
    rows.push_back(row);
  }
  return rows;
}

TTbo2 IndexOf(const std::vector<std::vector<std::string>>& entries) {
  TTbo2 index;
  index.Separator = 15;
  for (const char* column : {"BoxPos", "Score", "ID"}) index.AddField(column);
  auto append = [&index](const std::vector<std::string>& values) {
    const std::vector<std::string_view> views(values.begin(), values.end());
    index.AppendRecord(views);
  };
  append({"-1", "-1", "@@"});
  for (const auto& entry : entries) append(entry);
  append({"999999", "999999999", "##"});
  return index;
}

struct RandomIndex {
  TTbo2 index;
  std::vector<long long> cardScores;  // by card record: the Score the card says it has
};

// Cards 2..cards+1 with scores among few values (many ties). Half of the indexes are in
// order with one entry per card; the others are shuffled, miss entries, repeat cards, and
// hold Scores that differ from the card's or are written in other forms.
RandomIndex MakeIndex(std::mt19937& generator, int cards) {
  RandomIndex made;
  made.cardScores.assign(static_cast<std::size_t>(cards) + 2, 0);
  for (int record = 2; record < cards + 2; ++record) {
    made.cardScores[static_cast<std::size_t>(record)] = generator() % 5 * 100;
  }
  const bool messy = generator() % 2 == 0;
  std::vector<std::pair<long long, std::vector<std::string>>> entries;
  for (int record = 2; record < cards + 2; ++record) {
    const int copies = messy ? static_cast<int>(generator() % 4 == 0 ? 0 : 1 + generator() % 2) : 1;
    for (int copy = 0; copy < copies; ++copy) {
      long long score = made.cardScores[static_cast<std::size_t>(record)];
      if (messy && generator() % 4 == 0) score = generator() % 5 * 100;
      std::string scoreText = FormatScore(score);
      if (messy && generator() % 6 == 0) scoreText = std::to_string(score);
      std::string boxPos = std::to_string(record);
      if (messy && generator() % 8 == 0) boxPos = "0" + boxPos;
      char id[16];
      std::snprintf(id, sizeof id, "%06d", record - 1);
      entries.push_back({score, {boxPos, scoreText, id}});
    }
  }
  if (messy) {
    std::shuffle(entries.begin(), entries.end(), generator);
  } else {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& left, const auto& right) { return left.first < right.first; });
  }
  std::vector<std::vector<std::string>> rows;
  for (auto& entry : entries) rows.push_back(std::move(entry.second));
  made.index = IndexOf(rows);
  return made;
}

TEST(UpdatePositionIndex, BothUpdatesPlaceTheCardAsTheRuleDoesOnAnyIndex) {
  std::mt19937 generator(20261218);
  RecordingDialogs dialogs;
  for (int round = 0; round < 400; ++round) {
    const int cards = 1 + static_cast<int>(generator() % 12);
    RandomIndex made = MakeIndex(generator, cards);
    TTbo2 reference = made.index;
    TTbo2 walked = made.index;
    TTbo2& searched = made.index;
    PositionIndexOrder order;  // one learning session per index
    for (int step = 0; step < 12; ++step) {
      const int record = 2 + static_cast<int>(generator() % static_cast<unsigned>(cards));
      const long long retention = generator() % 6 * 100;
      char id[16];
      std::snprintf(id, sizeof id, "%06d", record - 1);
      long long& cardScore = made.cardScores[static_cast<std::size_t>(record)];

      ReferenceUpdate(reference, record, id, retention, dialogs);
      UpdatePositionIndex(walked, record, id, retention, dialogs);
      UpdatePositionIndex(searched, order, record, id, retention, cardScore, dialogs);
      cardScore = retention;

      ASSERT_EQ(Contents(walked), Contents(reference)) << "round " << round << " step " << step;
      ASSERT_EQ(Contents(searched), Contents(reference)) << "round " << round << " step " << step;
    }
  }
  EXPECT_TRUE(dialogs.events.empty());
}

TEST(UpdatePositionIndex, AnIndexOutOfOrderIsNotSearched) {
  // Scores 500, 100, 900: the binary search would put a card of 300 before 900; the rule
  // takes the first entry of at least 300, the one of 500.
  const TTbo2 unordered = IndexOf({{"2", "000000500", "000001"},
                                   {"3", "000000100", "000002"},
                                   {"4", "000000900", "000003"},
                                   {"5", "000000000", "000004"}});
  struct Case {
    const char* name;
    int record;
    long long previous;
    long long retention;
    std::vector<std::string> order;  // BoxPos from record 2 on
  } cases[] = {
      {"a card moving back", 5, 0, 300, {"5", "2", "3", "4", "999999"}},
      {"a card moving forward", 4, 900, 200, {"4", "2", "3", "5", "999999"}},
      {"a card staying", 2, 500, 400, {"2", "3", "4", "5", "999999"}},
  };
  for (const Case& c : cases) {
    TTbo2 index = unordered;
    RecordingDialogs dialogs;
    PositionIndexOrder order;
    UpdatePositionIndex(index, order, c.record, "x", c.retention, c.previous, dialogs);
    std::vector<std::string> boxPositions;
    for (int record = 2; record <= index.RecordCount(); ++record) {
      boxPositions.emplace_back(index.ValueAt(index.FieldIndex("BoxPos"), record));
    }
    EXPECT_EQ(boxPositions, c.order) << c.name;
  }
}

TEST(UpdatePositionIndex, WalkingUpdateKeepsTheEntryOfAnIndexWithoutEndSentinel) {
  // No entry of at least the new Score: the card keeps its entry rather than leaving the
  // index (where it would never be chosen again).
  TTbo2 index = IndexOf({{"2", "000000100", "000001"}});
  index.DeleteRecordAt(index.RecordCount());
  const std::vector<std::string> before = Contents(index);
  RecordingDialogs dialogs;
  PositionIndexOrder order;
  UpdatePositionIndex(index, 2, "000001", 500, dialogs);
  EXPECT_EQ(Contents(index), before);
  UpdatePositionIndex(index, order, 2, "000001", 500, 100, dialogs);
  EXPECT_EQ(Contents(index), before);
}

TEST(PositionIndexOrder,
     CardNineHundredNinetyNineThousandNineHundredNinetyNineIsNotTheEndSentinel) {
  // From 999,999 cards on a card record has the end sentinel's BoxPos: the index is in order
  // all the same, and the card's update leaves the sentinel alone.
  TTbo2 index = IndexOf({{"999999", "000000100", "999998"}, {"3", "000000200", "000002"}});
  PositionIndexOrder order;
  EXPECT_TRUE(order.IsOrdered(index));
  RecordingDialogs dialogs;
  UpdatePositionIndex(index, order, 999999, "999998", 500, 100, dialogs);
  EXPECT_EQ(Contents(index),
            (std::vector<std::string>{"-1|-1|@@|", "3|000000200|000002|",
                                      "999999|000000500|999998|", "999999|999999999|##|"}));
  EXPECT_TRUE(order.IsOrdered(index));
}

TEST(PositionIndexOrder, IsCheckedAgainAfterForgetOrWhenTheRecordCountChanged) {
  TTbo2 index = IndexOf({{"2", "000000100", "000001"}, {"3", "000000200", "000002"}});
  PositionIndexOrder order;
  EXPECT_TRUE(order.IsOrdered(index));
  index.GoTo(2);
  index.SetField("Score", std::string("000000300"));
  EXPECT_TRUE(order.IsOrdered(index));  // kept: only the session changes the index
  order.Forget();
  EXPECT_FALSE(order.IsOrdered(index));

  TTbo2 twice = IndexOf({{"2", "000000100", "000001"}, {"2", "000000200", "000001"}});
  order.Forget();
  EXPECT_FALSE(order.IsOrdered(twice));  // a card entered twice
  twice.DeleteRecordAt(3);
  EXPECT_TRUE(order.IsOrdered(twice));
}

}  // namespace
}  // namespace karteo
