// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "storage/ttbo2.h"

namespace karteo {
namespace {

// A one-column table with the records "1" .. "count".
TTbo2 Numbered(int count) {
  TTbo2 table;
  table.AddField("N");
  for (int i = 1; i <= count; ++i) {
    table.AppendRecord();
    // AppendRecord does not move the current record, so without Last the number would not go into
    // the new record.
    table.Last();
    table.SetFieldByIndex(1, std::to_string(i));
  }
  return table;
}

// Joins the values without a separator, so the result is unambiguous only for up to nine records.
std::string Order(const TTbo2& table) {
  std::string order;
  for (int r = 1; r <= table.RecordCount(); ++r) order += std::string(table.ValueAt(1, r));
  return order;
}

TEST(MoveRecord, ShiftsTheRecordsBetweenByOne) {
  struct Case {
    int from;
    int to;
    bool moved;
    const char* order;
  } cases[] = {
      {5, 2, true, "15234"}, {2, 5, true, "13452"},  {3, 3, true, "12345"},
      {1, 5, true, "23451"}, {0, 2, false, "12345"}, {2, 6, false, "12345"},
  };
  for (const Case& c : cases) {
    TTbo2 table = Numbered(5);
    // The current number stays 4 whatever is moved, though the record under it may change: after
    // 5->2 the order is 15234 and record 4 holds "3".
    table.GoTo(4);
    EXPECT_EQ(table.MoveRecord(c.from, c.to), c.moved) << c.from << "->" << c.to;
    EXPECT_EQ(Order(table), c.order) << c.from << "->" << c.to;
    EXPECT_EQ(table.RecordNo(), 4) << c.from << "->" << c.to;
  }
}

}  // namespace
}  // namespace karteo
