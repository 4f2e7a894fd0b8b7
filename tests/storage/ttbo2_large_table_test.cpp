// SPDX-License-Identifier: GPL-3.0-or-later
// Tables long enough to span many of the record list's chunks: a seeded mix of inserts,
// deletions, moves and appends gives the same records as a plain vector, walking forwards,
// backwards and jumping.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "storage/ttbo2.h"

namespace karteo {
namespace {

// Runs random operations on a TTbo2 table and on a plain vector of strings and demands equal
// contents afterwards. Mirror holds both sides: Append changes the two together, while the tests
// make the other changes by hand, so each table change needs its counterpart on the vector. Expect
// then compares them. Records count from 1 and the vector from 0, so record r stands at values[r -
// 1]. The generators have fixed seeds, which makes a failure repeatable.
struct Mirror {
  TTbo2 table;
  std::vector<std::string> values;

  explicit Mirror(int records) {
    table.AddField("V");
    for (int i = 0; i < records; ++i) Append();
  }
  void Append() {
    const std::string value = std::to_string(next++);
    const std::string_view views[] = {value};
    table.AppendRecord(views);
    values.push_back(value);
  }
  // The count is checked first because the loops index the vector by the table's count. A failed
  // ASSERT leaves only this function; the calling test runs on.
  void Expect(std::mt19937& random) const {
    ASSERT_EQ(table.RecordCount(), static_cast<int>(values.size()));
    for (int record = 1; record <= table.RecordCount(); ++record) {
      ASSERT_EQ(table.ValueAt(1, record), values[static_cast<std::size_t>(record - 1)]) << record;
    }
    for (int record = table.RecordCount(); record >= 1; --record) {
      ASSERT_EQ(table.ValueAt(1, record), values[static_cast<std::size_t>(record - 1)]) << record;
    }
    for (int jump = 0; jump < 200 && !values.empty(); ++jump) {
      const int record = 1 + static_cast<int>(random() % values.size());
      ASSERT_EQ(table.ValueAt(1, record), values[static_cast<std::size_t>(record - 1)]) << record;
    }
  }
  int next = 0;
};

TEST(TTbo2LargeTableTest, InsertsDeletesAndMovesAsAPlainListWould) {
  std::mt19937 random(5);
  Mirror mirror(3000);
  for (int round = 0; round < 20; ++round) {
    for (int operation = 0; operation < 1000; ++operation) {
      const int count = mirror.table.RecordCount();
      // The count must stay above 0 for the modulus. One case in six deletes and two add, so the
      // 3000 records tend to grow.
      const int at = 1 + static_cast<int>(random() % static_cast<unsigned>(count));
      // Moves towards the front pile records into its chunk until it splits; deletions near
      // the end empty whole chunks.
      switch (random() % 6) {
        case 0: {
          ASSERT_TRUE(mirror.table.GoTo(at));
          ASSERT_TRUE(mirror.table.InsertRecord());
          const std::string value = "i" + std::to_string(mirror.next++);
          mirror.table.SetFieldByIndex(1, value);
          mirror.values.insert(mirror.values.begin() + (at - 1), value);
          break;
        }
        case 1: {
          // Picks one of the last five records: 2996 to 3000 when count is 3000.
          const int last = count - static_cast<int>(random() % 5);
          if (last < 1) break;
          ASSERT_TRUE(mirror.table.DeleteRecordAt(last));
          mirror.values.erase(mirror.values.begin() + (last - 1));
          break;
        }
        case 2:
          mirror.Append();
          break;
        default: {
          const int to = random() % 2 == 0
                             ? 1 + static_cast<int>(random() % 3)
                             : 1 + static_cast<int>(random() % static_cast<unsigned>(count));
          ASSERT_TRUE(mirror.table.MoveRecord(at, to));
          // The target number counts in the list without the moved record, hence erase first and
          // insert second. The copy is needed because the erase destroys the string.
          const std::string moving = mirror.values[static_cast<std::size_t>(at - 1)];
          mirror.values.erase(mirror.values.begin() + (at - 1));
          mirror.values.insert(mirror.values.begin() + (to - 1), moving);
        }
      }
    }
    mirror.Expect(random);
  }
}

TEST(TTbo2LargeTableTest, DeletingEveryRecordFromTheFrontLeavesAnEmptyTable) {
  std::mt19937 random(9);
  Mirror mirror(2000);
  while (mirror.table.RecordCount() > 0) {
    ASSERT_TRUE(mirror.table.First());
    ASSERT_TRUE(mirror.table.DeleteRecord());
    mirror.values.erase(mirror.values.begin());
    // Compares at 1940, 1843 and so on down to 0, which is 21 times instead of 2000.
    if (mirror.values.size() % 97 == 0) mirror.Expect(random);
  }
  EXPECT_FALSE(mirror.table.First());
  mirror.Append();
  mirror.Expect(random);
}

}  // namespace
}  // namespace karteo
