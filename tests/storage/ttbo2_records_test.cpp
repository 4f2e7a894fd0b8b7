// SPDX-License-Identifier: GPL-3.0-or-later
// Record operations of the text table and the rules for its current record.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "storage/ttbo2.h"

namespace karteo {
namespace {

// A table with columns A and B and `count` records whose A holds "1", "2", ...
TTbo2 NumberedTable(int count) {
  TTbo2 table;
  table.AddField("A");
  table.AddField("B");
  for (int r = 1; r <= count; ++r) {
    table.AppendRecord();
    // SetField writes to the current record, and AppendRecord does not make the new one current. B
    // is left unwritten, so it reads as absent in the tests below.
    table.Last();
    table.SetField("A", std::to_string(r));
  }
  return table;
}

// The A values of all records, in order, read without moving the current record.
std::vector<std::string> Column(const TTbo2& table, int column = 1) {
  std::vector<std::string> values;
  // ValueAt reads an absent value as empty, so this list cannot tell the two apart; tests that
  // care use GetField.
  for (int r = 1; r <= table.RecordCount(); ++r) values.emplace_back(table.ValueAt(column, r));
  return values;
}

// One navigation step with its expected result. In the failing cases the current number is
// expected to stay as it was.
struct MoveCase {
  const char* name;
  int records;
  int start;  // GoTo before the move (0: leave as built, i.e. the last record)
  std::function<bool(TTbo2&)> move;
  bool succeeds;
  // The expected RecordNo after the move; 0 means that no record is current, as in an empty table.
  int current;
};

class MoveTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MoveTest, GivesResultAndCurrentRecord) {
  const MoveCase& c = GetParam();
  TTbo2 table = NumberedTable(c.records);
  if (c.start != 0) {
    ASSERT_TRUE(table.GoTo(c.start));
  }
  EXPECT_EQ(c.move(table), c.succeeds);
  EXPECT_EQ(table.RecordNo(), c.current);
}

// GoogleTest makes the case names part of the test names, so they must be unique and consist of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Navigation, MoveTest,
    ::testing::Values(
        MoveCase{"PriorOnFirstFails", 3, 1, [](TTbo2& t) { return t.Prior(); }, false, 1},
        MoveCase{"PriorGoesBack", 3, 3, [](TTbo2& t) { return t.Prior(); }, true, 2},
        MoveCase{"NextOnLastFails", 3, 3, [](TTbo2& t) { return t.Next(); }, false, 3},
        MoveCase{"NextGoesOn", 3, 1, [](TTbo2& t) { return t.Next(); }, true, 2},
        MoveCase{"NextOnEmptyFails", 0, 0, [](TTbo2& t) { return t.Next(); }, false, 0},
        MoveCase{"PriorOnEmptyFails", 0, 0, [](TTbo2& t) { return t.Prior(); }, false, 0},
        MoveCase{"FirstOnEmptyFails", 0, 0, [](TTbo2& t) { return t.First(); }, false, 0},
        MoveCase{"LastOnEmptyFails", 0, 0, [](TTbo2& t) { return t.Last(); }, false, 0},
        MoveCase{"FirstGoesToOne", 3, 2, [](TTbo2& t) { return t.First(); }, true, 1},
        MoveCase{"GoToZeroFails", 3, 2, [](TTbo2& t) { return t.GoTo(0); }, false, 2},
        MoveCase{"GoToBeyondFails", 3, 2, [](TTbo2& t) { return t.GoTo(4); }, false, 2},
        MoveCase{"GoToLastWorks", 3, 1, [](TTbo2& t) { return t.GoTo(3); }, true, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TableRecords, AppendRecordKeepsCurrentNumberAndAddsAbsentValues) {
  TTbo2 table = NumberedTable(2);
  table.GoTo(1);
  table.AppendRecord();
  EXPECT_EQ(table.RecordNo(), 1);
  ASSERT_EQ(table.RecordCount(), 3);
  table.Last();
  EXPECT_EQ(table.GetField("A"), std::nullopt);
  EXPECT_EQ(table.GetField("B"), std::nullopt);

  TTbo2 fresh;
  fresh.AddField("A");
  fresh.AppendRecord();
  EXPECT_EQ(fresh.RecordNo(), 0) << "a first record is not made current either";
}

// The new record takes over the current number and pushes the old record back by one: inserting at
// 3 leaves 3 on the empty record and moves "3" to record 4.
TEST(TableRecords, InsertRecordPutsEmptyRecordBeforeCurrent) {
  TTbo2 table = NumberedTable(4);
  table.GoTo(3);
  ASSERT_TRUE(table.InsertRecord());
  EXPECT_EQ(table.RecordNo(), 3);
  EXPECT_EQ(table.GetField("A"), std::nullopt);
  EXPECT_EQ(Column(table), (std::vector<std::string>{"1", "2", "", "3", "4"}));
  table.GoTo(4);
  EXPECT_EQ(table.GetField("A"), "3");
}

// An insert needs a current number between 1 and RecordCount. The three tables miss this in
// different ways: no records at all, records but number 0, and a number past the end.
TEST(TableRecords, InsertRecordWithoutValidCurrentRecordFailsAndChangesNothing) {
  TTbo2 empty = NumberedTable(0);
  EXPECT_FALSE(empty.InsertRecord());
  EXPECT_EQ(empty.RecordCount(), 0);

  TTbo2 noCurrent;  // records appended but never made current
  noCurrent.AddField("A");
  noCurrent.AppendRecord();
  noCurrent.AppendRecord();
  EXPECT_FALSE(noCurrent.InsertRecord());
  EXPECT_EQ(noCurrent.RecordCount(), 2);
  EXPECT_EQ(noCurrent.RecordNo(), 0);

  TTbo2 beyond = NumberedTable(3);  // current number left beyond the end
  beyond.DeleteRecordAt(3);
  // NumberedTable(3) leaves record 3 current and DeleteRecordAt does not adjust the number, so 3
  // now stands against two records.
  ASSERT_EQ(beyond.RecordNo(), 3);
  EXPECT_FALSE(beyond.InsertRecord());
  EXPECT_EQ(Column(beyond), (std::vector<std::string>{"1", "2"}));
}

// Deletes record `start` and expects `current` afterwards. The number stays and denotes the
// follower, unless the last record went: then it drops by one, from 3 to 2, or from 1 to 0 when
// nothing is left.
struct DeleteCase {
  const char* name;
  int records;
  int start;
  int current;
  std::vector<std::string> remaining;
};

class DeleteRecordTest : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(DeleteRecordTest, DeletesCurrentAndMovesCurrentRecord) {
  const DeleteCase& c = GetParam();
  TTbo2 table = NumberedTable(c.records);
  table.GoTo(c.start);
  EXPECT_TRUE(table.DeleteRecord());
  EXPECT_EQ(table.RecordNo(), c.current);
  EXPECT_EQ(Column(table), c.remaining);
}

INSTANTIATE_TEST_SUITE_P(
    Delete, DeleteRecordTest,
    ::testing::Values(DeleteCase{"LastMakesNewLastCurrent", 3, 3, 2, {"1", "2"}},
                      DeleteCase{"FirstMakesFollowerCurrent", 3, 1, 1, {"2", "3"}},
                      DeleteCase{"MiddleMakesFollowerCurrent", 3, 2, 2, {"1", "3"}},
                      DeleteCase{"OnlyRecordLeavesNoCurrent", 1, 1, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The failing call still has an effect: it makes the last record current. Repeating it after a
// failure would therefore delete that last record, so callers must not simply retry.
TEST(TableRecords, DeleteRecordWithoutCurrentRecordFailsAndMakesLastCurrent) {
  TTbo2 table;
  table.AddField("A");
  table.AppendRecord();
  table.AppendRecord();
  EXPECT_FALSE(table.DeleteRecord());
  EXPECT_EQ(table.RecordCount(), 2);
  EXPECT_EQ(table.RecordNo(), 2);

  TTbo2 beyond = NumberedTable(3);
  beyond.DeleteRecordAt(3);  // current number 3 now denotes no record
  EXPECT_FALSE(beyond.DeleteRecord());
  EXPECT_EQ(Column(beyond), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(beyond.RecordNo(), 2);
}

TEST(TableRecords, DeleteOfFirstRecordLeavesTableFullyUsable) {
  TTbo2 table = NumberedTable(3);
  table.GoTo(1);
  ASSERT_TRUE(table.DeleteRecord());
  EXPECT_EQ(table.GetField("A"), "2");
  // Two records are left. Next reaches record 2, the first Prior returns to 1 and the second has
  // nowhere to go.
  EXPECT_TRUE(table.Next());
  EXPECT_EQ(table.GetField("A"), "3");
  EXPECT_TRUE(table.Prior());
  EXPECT_FALSE(table.Prior());
  table.AppendRecord();
  table.Last();
  EXPECT_TRUE(table.SetField("A", "4"));
  EXPECT_EQ(Column(table), (std::vector<std::string>{"2", "3", "4"}));
}

// Starts with 1 2 3 4 and number 2. Deleting record 1 leaves 2 3 4, so number 2 reads "3".
// Deleting record 3 then removes "4", and the same call again fails because only two records
// remain.
TEST(TableRecords, DeleteRecordAtKeepsCurrentNumber) {
  TTbo2 table = NumberedTable(4);
  table.GoTo(2);
  ASSERT_TRUE(table.DeleteRecordAt(1));
  EXPECT_EQ(table.RecordNo(), 2);
  EXPECT_EQ(table.GetField("A"), "3") << "the number now denotes the record that followed";
  ASSERT_TRUE(table.DeleteRecordAt(3));
  EXPECT_FALSE(table.DeleteRecordAt(3));
  EXPECT_FALSE(table.DeleteRecordAt(0));
  EXPECT_EQ(Column(table), (std::vector<std::string>{"2", "3"}));
  table.GoTo(2);
  // Removing the last record while it is current leaves the number at 2 with one record in the
  // table. Unlike DeleteRecord, this call does not step back to the new last record.
  ASSERT_TRUE(table.DeleteRecordAt(2));
  EXPECT_EQ(table.RecordNo(), 2);
  EXPECT_EQ(table.GetField("A"), std::nullopt) << "no record is current any more";
}

// An absent value is std::nullopt and an empty one is an empty string. FieldView reads the absent
// value as "", so code that needs the difference has to use GetField.
TEST(TableFields, AbsentAndEmptyValuesAreDistinct) {
  TTbo2 table = NumberedTable(1);
  EXPECT_EQ(table.GetField("B"), std::nullopt);
  ASSERT_TRUE(table.SetField("B", std::string()));
  EXPECT_EQ(table.GetField("B"), std::string());
  ASSERT_TRUE(table.SetField("B", std::nullopt));
  EXPECT_EQ(table.GetField("B"), std::nullopt);
  EXPECT_EQ(table.FieldView("B"), "");
}

// Case and trailing spaces count in a column name. Two columns may share a name; a lookup by name
// then reaches the first, and the second is read by its index. Column numbers start at 1, which
// leaves 0 free as FieldIndex's answer for an unknown name.
TEST(TableFields, ColumnsAreMatchedExactlyAndFirstOfEqualNamesWins) {
  TTbo2 table;
  table.AddField("Score");
  table.AddField("Score");
  table.AppendRecord();
  table.Last();
  ASSERT_TRUE(table.SetField("Score", "7"));
  EXPECT_EQ(table.GetFieldByIndex(1), "7");
  EXPECT_EQ(table.GetFieldByIndex(2), std::nullopt);
  EXPECT_EQ(table.GetField("score"), std::nullopt);
  EXPECT_FALSE(table.SetField("score", "1"));
  EXPECT_EQ(table.FieldIndex("Score "), 0);
  EXPECT_EQ(table.FieldName(2), "Score");
  EXPECT_EQ(table.FieldName(0), std::nullopt);
  EXPECT_EQ(table.FieldName(3), std::nullopt);
}

TEST(TableFields, AccessWithoutCurrentRecordOrOutsideColumnsFails) {
  TTbo2 table;
  table.AddField("A");
  table.AppendRecord();
  // The appended record exists but is not current, so there is nothing to write to until Last is
  // called.
  EXPECT_FALSE(table.SetField("A", "x"));
  EXPECT_EQ(table.GetField("A"), std::nullopt);
  table.Last();
  EXPECT_FALSE(table.SetFieldByIndex(0, "x"));
  EXPECT_FALSE(table.SetFieldByIndex(2, "x"));
  EXPECT_EQ(table.GetFieldByIndex(2), std::nullopt);
  EXPECT_EQ(table.ValueAt(1, 2), "");
  EXPECT_EQ(table.GetField("A"), std::nullopt) << "failed writes changed nothing";
}

// A new column also gives the records already present an entry for it, which is why SetField
// succeeds on them. RecordTakesEntryCountOfBuffer shows a record that lacks such an entry.
TEST(TableFields, AddFieldGivesExistingRecordsAnAbsentValue) {
  TTbo2 table = NumberedTable(2);
  table.AddField("C");
  for (int r = 1; r <= 2; ++r) {
    table.GoTo(r);
    EXPECT_EQ(table.GetField("C"), std::nullopt);
    EXPECT_TRUE(table.SetField("C", "c"));
  }
  EXPECT_EQ(Column(table, 3), (std::vector<std::string>{"c", "c"}));
}

// GetValue takes the column first and then the record, and it moves the current record as a side
// effect. Loops that must keep their place use ValueAt instead, as Column does.
TEST(TableFields, GetValueMakesTheRecordCurrent) {
  TTbo2 table = NumberedTable(6);
  table.GoTo(2);
  EXPECT_EQ(table.GetValue(1, 5), "5");
  EXPECT_EQ(table.RecordNo(), 5);
  EXPECT_EQ(table.GetValue(2, 3), "") << "absent reads as empty";
  EXPECT_EQ(table.RecordNo(), 3);
  EXPECT_EQ(table.GetValue(1, 9), "");
  EXPECT_EQ(table.RecordNo(), 3) << "a missing record moves nothing";
  EXPECT_EQ(table.GetValue(7, 4), "");
  EXPECT_EQ(table.RecordNo(), 4) << "an unknown column still moves to the record";
}

// There are two buffers, numbered 0 and 1; other numbers are refused. Record 2 receives the values
// that record 1 had when it was copied, not the later "changed".
TEST(TableBuffers, CopyThroughBufferDuplicatesRecord) {
  TTbo2 table = NumberedTable(2);
  table.GoTo(1);
  table.SetField("B", "b1");
  ASSERT_TRUE(table.CopyToBuffer(0));
  table.SetField("A", "changed");  // the buffer holds a copy, not the record
  table.GoTo(2);
  ASSERT_TRUE(table.CopyFromBuffer(0));
  EXPECT_EQ(table.GetField("A"), "1");
  EXPECT_EQ(table.GetField("B"), "b1");
  EXPECT_TRUE(table.CopyToBuffer(1));
  EXPECT_FALSE(table.CopyToBuffer(2));
  EXPECT_FALSE(table.CopyFromBuffer(-1));
}

// No record is current after AppendRecord alone, so neither direction of the copy has a record to
// work on.
TEST(TableBuffers, BufferCopyFailsWithoutCurrentRecord) {
  TTbo2 table;
  table.AddField("A");
  table.AppendRecord();
  EXPECT_FALSE(table.CopyToBuffer(0));
  EXPECT_FALSE(table.CopyFromBuffer(0));
}

// Copying from a buffer replaces the record's entries as a whole, including their number. The
// buffer was filled while the table had two columns, so the three-entry record shrinks to two, and
// C can then be neither read nor written in it.
TEST(TableBuffers, RecordTakesEntryCountOfBuffer) {
  TTbo2 table = NumberedTable(1);
  table.CopyToBuffer(0);  // two entries
  table.AddField("C");
  table.AppendRecord();
  table.Last();
  table.SetField("C", "c");
  ASSERT_TRUE(table.CopyFromBuffer(0));
  EXPECT_EQ(table.GetField("A"), "1");
  EXPECT_EQ(table.GetField("C"), std::nullopt);
  EXPECT_FALSE(table.SetField("C", "c")) << "the record has no entry for the new column";
}

// Buffers outlive Clear, so a record copied before it can fill a record of the rebuilt table. The
// column names play no part in the buffer copy; the entries go back by position.
TEST(TableClear, RemovesColumnsAndRecordsButKeepsSeparatorAndBuffers) {
  TTbo2 table = NumberedTable(3);
  table.Separator = '\x0f';
  table.GoTo(2);
  table.CopyToBuffer(0);
  table.Clear();
  EXPECT_EQ(table.FieldCount(), 0);
  EXPECT_EQ(table.RecordCount(), 0);
  EXPECT_EQ(table.RecordNo(), 0);
  EXPECT_EQ(table.Separator, '\x0f');
  // Two columns again, to match the two entries that the buffer took from the old table.
  table.AddField("A");
  table.AddField("B");
  table.AppendRecord();
  table.Last();
  ASSERT_TRUE(table.CopyFromBuffer(0));
  EXPECT_EQ(table.GetField("A"), "2");
}

}  // namespace
}  // namespace karteo
