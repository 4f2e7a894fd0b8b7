// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a table in parts on several threads: the parts end only where a record line ends,
// and the table is the one the one-thread load gives, wherever the read segments end.
#include "storage/table_parallel_load.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/files.h"
#include "storage/ttbo2.h"
#include "support/logging_progress.h"
#include "support/temp_dir.h"
#include "table_contents.h"

namespace karteo {
namespace {

using testing::PositionLog;

// Checks the search for a cutting point on short byte strings first, then whole loads built on it.
// Random files are loaded once by Load and again through LoadInSegments with tiny segments, and
// ContentsOf makes the two tables comparable. The remaining tests cover a large saved table, the
// progress count, a first line spread over many segments and a read that fails.
struct LineEndCase {
  const char* name;
  std::string bytes;
  std::size_t end;
};

class EndOfLastRecordLineTest : public ::testing::TestWithParam<LineEndCase> {};

TEST_P(EndOfLastRecordLineTest, FindsTheLastLineFeedNoBackslashEscapes) {
  const LineEndCase& c = GetParam();
  EXPECT_EQ(EndOfLastRecordLine(c.bytes.data(), c.bytes.size()), c.end);
}

// The expected end is the offset just past the line feed, or 0 when no line ends. An odd number of
// backslashes before the line feed escapes it, and carriage returns in between do not break the
// run. In "a\n\\\r\\\r\nc" two backslashes cancel out, so the line feed at offset 6 counts and the
// end is 7.
INSTANTIATE_TEST_SUITE_P(
    Lines, EndOfLastRecordLineTest,
    ::testing::Values(LineEndCase{"NoLineFeed", "abc;def", 0}, LineEndCase{"Empty", "", 0},
                      LineEndCase{"PlainLineEnd", "a;b\r\nc;d", 5},
                      LineEndCase{"LastOfSeveral", "a\r\nb\r\nc", 6},
                      LineEndCase{"EscapedLineFeedIsNoEnd", "a\r\nb\\\nc", 3},
                      LineEndCase{"EscapedAcrossACarriageReturn", "a\r\nb\\\r\nc", 3},
                      LineEndCase{"TwoBackslashesEscapeEachOther", "a\r\nb\\\\\r\nc", 8},
                      LineEndCase{"ThreeBackslashesEscapeTheLineFeed", "a\nb\\\\\\\nc", 2},
                      LineEndCase{"BackslashesWithCarriageReturnsBetween", "a\n\\\r\\\r\nc", 7},
                      LineEndCase{"BackslashesFromTheLineStart", "\\\\\nc", 3},
                      LineEndCase{"OnlyEscapedLineFeeds", "\\\n\\\n", 0},
                      LineEndCase{"EndsWithALineFeed", "a;b\r\n", 5}),
    [](const auto& info) { return std::string(info.param.name); });

// A file of the bytes that the reading rules treat specially, mixed with plain ones.
std::string RandomTableFile(std::mt19937& random, char separator) {
  static const std::string kBytes = "aab\\\\\r\n\nnN\x1a";
  // The upper bound is inclusive: the index one past the last byte stands for the separator. That
  // makes twelve outcomes, with a, backslash and line feed twice as likely as the others.
  std::uniform_int_distribution<std::size_t> pick(0, kBytes.size());
  std::uniform_int_distribution<int> length(0, 300);
  // One drawn Ctrl-Z in 41 stays. Unfiltered, about every twelfth byte would be one, and most
  // files would end after a few fields.
  std::uniform_int_distribution<int> rare(0, 40);
  std::string file = "A" + std::string(1, separator) + "B" + std::string(1, separator) + "C\r\n";
  const int size = length(random);
  for (int i = 0; i < size; ++i) {
    const std::size_t k = pick(random);
    char b = k == kBytes.size() ? separator : kBytes[k];
    if (b == '\x1a' && rare(random) != 0) b = 'z';  // Ctrl-Z ends the file: seldom
    file += b;
  }
  return file;
}

TEST(ParallelTableLoad, GivesTheOneThreadTableWhereverTheSegmentsEnd) {
  // The fixed seed repeats the same files on each run, so a failing round can be run again.
  std::mt19937 random(2027);
  testing::TempDir dir;
  for (int round = 0; round < 30; ++round) {
    const char separator = round % 2 == 0 ? '\x0f' : ';';
    const std::string file = RandomTableFile(random, separator);
    const std::string path = dir.Write("t.tbo", file);
    TTbo2 whole;
    whole.Separator = separator;
    ASSERT_TRUE(whole.Load(path));
    const Contents expected = ContentsOf(whole);
    // The step grows with the size: 1, 2, 3, 4, 6, 8, 11, 14 and so on. Small segments, which cut
    // inside escapes and line ends most often, are tried densely without making the loop long.
    for (std::size_t segment = 1; segment <= file.size() + 1; segment += 1 + segment / 4) {
      for (int workers : {1, 3}) {
        SCOPED_TRACE(::testing::Message()
                     << "round " << round << ", segment " << segment << ", workers " << workers);
        TTbo2 inParts;
        inParts.Separator = separator;
        ASSERT_TRUE(LoadInSegments(inParts, path, segment, workers));
        ASSERT_EQ(ContentsOf(inParts), expected);
        // ContentsOf returns to the record that was current, so this still compares what the two
        // loads left.
        ASSERT_EQ(inParts.RecordNo(), whole.RecordNo());
      }
    }
  }
}

TEST(ParallelTableLoad, LargeCardTableLoadsAsItWasSaved) {
  // Larger than a segment many times over, so that Load itself takes the parallel way.
  TTbo2 saved;
  saved.Separator = '\x0f';
  for (const char* name : {"ID", "Question", "Answer"}) saved.AddField(name);
  for (int i = 0; i < 40'000; ++i) {
    saved.AppendRecord();
    // The setters below take no record number and write to the current record, so the new one must
    // be made current first.
    saved.Last();
    const std::string n = std::to_string(i);
    saved.SetFieldByIndex(1, n);
    // Line feed, backslash and separator all need escaping in the file. The run of 0 to 96 x
    // varies the line length, so segment ends fall at changing places within a record.
    saved.SetFieldByIndex(2, "Frage " + n + "\nmit \\ und \x0f und " + std::string(i % 97, 'x'));
    // Every fifth record leaves its third field absent. Record i = 997 gets 70,000 bytes there,
    // more than a loaded field keeps.
    if (i % 5 != 0)
      saved.SetFieldByIndex(
          3, std::string(i % 997 == 0 ? 70'000 : 40, static_cast<char>('a' + i % 26)));
  }
  testing::TempDir dir;
  const std::string path = dir.File("t.tbo");
  ASSERT_TRUE(saved.Save(path));
  // Without this check a changed size threshold could turn the test into a second one-thread test
  // unnoticed.
  ASSERT_GT(ParallelLoadShapeFor(*FileSize(path)).workers, 0);

  TTbo2 loaded;
  loaded.Separator = '\x0f';
  ProgressCounter counter;
  ASSERT_TRUE(loaded.Load(path, &counter));
  EXPECT_EQ(counter.count, static_cast<long>(*FileSize(path)));
  ASSERT_EQ(loaded.RecordCount(), saved.RecordCount());
  EXPECT_EQ(loaded.RecordNo(), loaded.RecordCount());
  for (int r = 1; r <= saved.RecordCount(); ++r) {
    for (int c = 1; c <= 3; ++c) {
      const std::string_view value = saved.ValueAt(c, r);
      // A value longer than a field may be keeps its first bytes.
      ASSERT_EQ(loaded.ValueAt(c, r), value.substr(0, 65537)) << r << ", " << c;
      // This holds for the fields never set as well: the saver writes their separator, so they
      // load as present and empty.
      ASSERT_TRUE(loaded.Record(r)->IsPresent(c));
    }
  }
}

TEST(ParallelTableLoad, BarMovesForwardToTheBytesBeforeCtrlZ) {
  std::string file = "A;B\r\n";
  // Each record covers two lines, because the backslash makes the first line feed part of the
  // value. A cut at that line feed would give more than 200 records.
  for (int i = 0; i < 200; ++i) file += std::to_string(i) + ";x\\\r\ny\r\n";
  const std::size_t ctrlZ = file.size();
  file +=
      "\x1a"
      "1;2\r\n";
  testing::TempDir dir;
  const std::string path = dir.Write("t.tbo", file);
  PositionLog bar;
  // The count starts at 100 as if earlier work had been done; the bar must show the running total
  // and not the bytes of this file alone.
  ProgressCounter counter{.count = 100, .display = true, .window = &bar};
  TTbo2 table;
  ASSERT_TRUE(LoadInSegments(table, path, 64, 2, &counter));
  EXPECT_EQ(table.RecordCount(), 200);
  EXPECT_EQ(counter.count, 100 + static_cast<long>(ctrlZ));
  // Calling back() on an empty vector is undefined, so the test has to stop here if the bar never
  // moved.
  ASSERT_FALSE(bar.positions.empty());
  EXPECT_TRUE(std::is_sorted(bar.positions.begin(), bar.positions.end()));
  EXPECT_EQ(bar.positions.back(), counter.count);
}

TEST(ParallelTableLoad, FirstLineLongerThanASegmentGivesEveryName) {
  std::string file;
  for (int i = 0; i < 1000; ++i) file += "Name" + std::to_string(i) + ";";
  file += "Last\r\n1;2\r\n";
  testing::TempDir dir;
  TTbo2 table;
  ASSERT_TRUE(LoadInSegments(table, dir.Write("t.tbo", file), 7, 2));
  ASSERT_EQ(table.FieldCount(), 1001);
  // The numbers in the names start at 0 and the columns at 1, so column 1000 holds Name999.
  EXPECT_EQ(*table.FieldName(1000), "Name999");
  EXPECT_EQ(*table.FieldName(1001), "Last");
  EXPECT_EQ(table.ValueAt(2, 1), "2");
}

TEST(ParallelTableLoad, FailedFirstReadLeavesTheTableAsItWas) {
  TTbo2 table;
  table.AddField("Kept");
  table.AppendRecord();
  testing::TempDir dir;
  // Reading a directory fails at once.
  const int fd = ::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(fd, 0);
  // The size is made up, since the failure has to come from the read itself. The old column and
  // record must survive it, so the table may not be cleared before the first bytes have arrived.
  EXPECT_FALSE(ParallelTableLoad::Run(table, fd, 1000, nullptr, {64, 2}));
  ::close(fd);
  EXPECT_EQ(table.FieldCount(), 1);
  EXPECT_EQ(table.RecordCount(), 1);
}

}  // namespace
}  // namespace karteo
