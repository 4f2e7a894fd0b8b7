// SPDX-License-Identifier: GPL-3.0-or-later
// The table text format: what the loader makes of a file and what the saver writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "storage/ttbo2.h"
#include "support/logging_progress.h"
#include "support/non_regular_files.h"
#include "support/temp_dir.h"
#include "table_contents.h"

namespace karteo {
namespace {

using testing::PositionLog;

// A table filled with the given columns and records.
TTbo2 TableWith(const Contents& contents, char separator) {
  TTbo2 table;
  table.Separator = separator;
  for (const auto& c : contents.columns) table.AddField(c);
  for (const auto& r : contents.records) {
    table.AppendRecord();
    // SetFieldByIndex writes to the current record, so the appended one is made current first. As
    // a result the last record is current in the table returned, which some tests rely on.
    table.Last();
    // Fields are numbered from 1 while the vector starts at 0. A record shorter than the columns
    // leaves its remaining fields unset.
    for (std::size_t c = 0; c < r.size(); ++c) table.SetFieldByIndex(static_cast<int>(c) + 1, r[c]);
  }
  return table;
}

// The file holds raw bytes; the expected contents list the column names first and then the
// records.
struct LoadCase {
  const char* name;
  std::string file;
  Contents expected;
};

class LoadTest : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadTest, ReadsFileByTheReadingRules) {
  const LoadCase& c = GetParam();
  testing::TempDir dir;
  // The separator is left at its default, which the cases take to be the semicolon.
  TTbo2 table;
  ASSERT_TRUE(table.Load(dir.Write("t.tbo", c.file)));
  EXPECT_EQ(ContentsOf(table), c.expected);
  EXPECT_EQ(table.RecordNo(), table.RecordCount()) << "the last record is current";
  // Large files are parsed in parts on several threads: wherever the parts end, the table is
  // the same.
  for (std::size_t segment = 1; segment <= c.file.size() + 1; ++segment) {
    SCOPED_TRACE(segment);
    TTbo2 inParts;
    // The file written above is read again. Sizes from 1 to one more than the file length put a
    // segment end at each byte and also cover a file that fits into a single segment.
    ASSERT_TRUE(LoadInSegments(inParts, dir.File("t.tbo"), segment, 2));
    EXPECT_EQ(ContentsOf(inParts), c.expected);
    EXPECT_EQ(inParts.RecordNo(), inParts.RecordCount());
  }
}

const auto kAbsent = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Format, LoadTest,
    ::testing::Values(
        LoadCase{"EmptyFileGivesEmptyTable", "", {}},
        LoadCase{"FirstLineWithoutLineFeedLosesLastName", "A;B", {{"A"}, {}}},
        LoadCase{"LoneNameWithoutLineFeedGivesNoColumn", "A", {}},
        LoadCase{"EmptyFirstLineGivesOneUnnamedColumn", "\r\n1\r\n", {{""}, {{"1"}}}},
        LoadCase{"CarriageReturnsDroppedEverywhere",
                 "A\r;B\r\nx\ry;z\r\r\n\r1;\\\r\r\n2\r\n",
                 {{"A", "B"}, {{"xy", "z"}, {"1", "\n2"}}}},
        LoadCase{"CtrlZEndsTheFile",
                 "A;B\r\n1;2\r\n\x1a"
                 "3;4\r\n",
                 {{"A", "B"}, {{"1", "2"}}}},
        LoadCase{"CtrlZInsideRecordKeepsEndedFields",
                 "A;B\r\n1;2\x1a;3\r\n",
                 {{"A", "B"}, {{"1", kAbsent}}}},
        LoadCase{"CtrlZInFirstLineDropsPendingName", "A;B\x1a;C\r\n", {{"A"}, {}}},
        LoadCase{"LastLineWithoutLineFeedDropsTextAfterLastSeparator",
                 "A;B;C\r\n1;2;3",
                 {{"A", "B", "C"}, {{"1", "2", kAbsent}}}},
        LoadCase{"LastLineWithoutSeparatorKeepsAnAbsentRecord",
                 "A;B\r\n1;2\r\nxyz",
                 {{"A", "B"}, {{"1", "2"}, {kAbsent, kAbsent}}}},
        LoadCase{"TrailingCarriageReturnMakesNoRecord", "A\r\n1\r\n\r", {{"A"}, {{"1"}}}},
        LoadCase{"SurplusFieldsAreDropped", "A;B\r\n1;2;3;4\r\n", {{"A", "B"}, {{"1", "2"}}}},
        LoadCase{"SurplusFieldsOfUnfinishedLastLineAreDropped",
                 "A;B\r\n1;2;3;4",
                 {{"A", "B"}, {{"1", "2"}}}},
        LoadCase{"SurplusFieldsAfterEscapedLineFeedAreDropped",
                 "A\r\nx\\\r\ny;z;w\r\n",
                 {{"A"}, {{"x\ny"}}}},
        LoadCase{"EscapedLineFeedInSurplusFieldContinuesTheLine",
                 "A\r\n1;x\\\r\ny\r\n2\r\n",
                 {{"A"}, {{"1"}, {"2"}}}},
        LoadCase{"MissingFieldsStayAbsent",
                 "A;B;C\r\n1\r\n",
                 {{"A", "B", "C"}, {{"1", kAbsent, kAbsent}}}},
        LoadCase{"EmptyLineGivesEmptyFirstField",
                 "A;B\r\n\r\n1;2\r\n",
                 {{"A", "B"}, {{"", kAbsent}, {"1", "2"}}}},
        LoadCase{"EmptyFieldsArePresent", "A;B;C\r\n;;\r\n", {{"A", "B", "C"}, {{"", "", ""}}}},
        LoadCase{"RecordEscapesAreResolved",
                 "A;B\r\n\\n\\N\\\\\\;x\\q;y\r\n",
                 {{"A", "B"}, {{"\n\n\\;xq", "y"}}}},
        LoadCase{"EscapedLineFeedContinuesTheField",
                 "A;B\r\na\\\r\nb;c\r\n",
                 {{"A", "B"}, {{"a\nb", "c"}}}},
        LoadCase{"BackslashDoesNotProtectSeparatorInFirstLine",
                 "a\\nb;c\\;\\\\d;x\\q;\\N\r\n",
                 {{"a\nb", "c\\", "\\d", "x\\q", "\\N"}, {}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TableFormat, LoadUsesTheTablesSeparator) {
  testing::TempDir dir;
  TTbo2 table;
  table.Separator = '\x0f';
  // With byte 0F as separator the semicolon is ordinary text, in names as well as values. The
  // backslash before the second 0F of the record makes that byte part of the value, so the line
  // has two fields and not three.
  ASSERT_TRUE(table.Load(dir.Write("t.tbo",
                                   "ID\x0fQ;A\r\n000001\x0f"
                                   "a;b\\\x0f"
                                   "c\r\n")));
  EXPECT_EQ(ContentsOf(table), (Contents{{"ID", "Q;A"},
                                         {{"000001",
                                           "a;b\x0f"
                                           "c"}}}));
}

TEST(TableFormat, LoadReplacesColumnsAddedBefore) {
  testing::TempDir dir;
  TTbo2 table;
  // The old column and its record must both go: a load that merely added to the table would show
  // two columns here.
  table.AddField("Old");
  table.AppendRecord();
  ASSERT_TRUE(table.Load(dir.Write("t.tbo", "New\r\nv\r\n")));
  EXPECT_EQ(ContentsOf(table), (Contents{{"New"}, {{"v"}}}));
}

TEST(TableFormat, LoadOfMissingFileOrDirectoryFailsAndKeepsTable) {
  testing::TempDir dir;
  const Contents before{{"A"}, {{"1"}, {"2"}}};
  TTbo2 table = TableWith(before, ';');
  // TableWith leaves record 2 current. Moving to record 1 lets the last check notice a failed load
  // that changes the position but keeps the contents.
  table.GoTo(1);
  EXPECT_FALSE(table.Load(dir.File("missing.tbo")));
  EXPECT_FALSE(table.Load(dir.path().string()));
  EXPECT_EQ(ContentsOf(table), before);
  EXPECT_EQ(table.RecordNo(), 1);
}

TEST(TableFormat, LoadOfAFileThatIsNoRegularFileFailsAtOnceAndKeepsTable) {
  testing::TempDir dir;
  const Contents before{{"A"}, {{"1"}}};
  TTbo2 table = TableWith(before, ';');
  // Opening such a file can block, as a named pipe without a writer does by default, and then the
  // test would hang instead of failing. One table serves all kinds, so each failed load must leave
  // it intact for the next.
  for (const testing::NonRegular kind : testing::AllNonRegularKinds()) {
    const std::string path = dir.File(std::string(testing::Describe(kind)) + ".tbo");
    testing::MakeNonRegular(path, kind);
    EXPECT_FALSE(table.Load(path)) << testing::Describe(kind);
    EXPECT_EQ(ContentsOf(table), before) << testing::Describe(kind);
  }
}

TEST(TableFormat, LoadOfAFileLargerThanTheMachineCanHoldFailsWithoutReadingIt) {
  testing::TempDir dir;
  // The file begins with a valid table and grows to 2^43 bytes, which is 8 TiB. The load therefore
  // has to fail because of the size and not because of the format.
  const std::string path = dir.Write("riesig.tbo", "A;B\r\n1;2\r\n");
  // Sparse: it takes no disk space, and far more than any test machine's memory.
  std::filesystem::resize_file(path, std::uintmax_t{1} << 43);
  const Contents before{{"A"}, {{"1"}}};
  TTbo2 table = TableWith(before, ';');
  EXPECT_FALSE(table.Load(path));
  EXPECT_EQ(ContentsOf(table), before);
}

TEST(TableFormat, OverlongFieldKeepsItsFirstBytesAndLoadingGoesOn) {
  // Names and values have different limits: a value may keep two bytes more than a name.
  const std::size_t kFieldLimit = 65537;
  const std::size_t kNameLimit = 65535;
  const std::string longName(kNameLimit + 10, 'n');
  // The limit applies to the bytes after escapes are resolved. The 65,536 v are followed by \n,
  // two bytes in the file but one in the value, which is the 65,537th and last one kept; xyz is
  // dropped.
  const std::string longValue = std::string(kFieldLimit - 1, 'v') + "\\nxyz";
  testing::TempDir dir;
  TTbo2 table;
  ASSERT_TRUE(
      table.Load(dir.Write("t.tbo", longName + ";B\r\n" + longValue + ";after\r\n2;3\r\n")));
  EXPECT_EQ(*table.FieldName(1), longName.substr(0, kNameLimit));
  EXPECT_EQ(*table.FieldName(2), "B");
  ASSERT_EQ(table.RecordCount(), 2);
  EXPECT_EQ(table.ValueAt(1, 1), std::string(kFieldLimit - 1, 'v') + "\n");
  // The dropped rest is still read up to its separator, so the next value lands in column 2 and
  // not in column 1.
  EXPECT_EQ(table.ValueAt(2, 1), "after");
  EXPECT_EQ(table.ValueAt(1, 2), "2");
}

TEST(TableFormat, FirstLineOfVeryManyNamesGivesEveryColumn) {
  // An index file of 1.5 MB with 200,000 names in its first line once took a minute.
  std::string file;
  for (int i = 1; i <= 200'000; ++i) file += "Spalte" + std::to_string(i) + ";";
  // The last name is followed by a separator, so the line end closes one more, empty name. That is
  // why 200,001 columns are expected.
  file += "\r\n1;2\r\n";
  testing::TempDir dir;
  TTbo2 table;
  ASSERT_TRUE(table.Load(dir.Write("t.tbo", file)));
  ASSERT_EQ(table.FieldCount(), 200'001);
  EXPECT_EQ(*table.FieldName(200'000), "Spalte200000");
  EXPECT_EQ(*table.FieldName(200'001), "");
  EXPECT_EQ(table.FieldIndex("Spalte123456"), 123'456);
  ASSERT_EQ(table.RecordCount(), 1);
  EXPECT_EQ(table.ValueAt(2, 1), "2");
  // The record ends after two values; the other 199,999 fields must stay absent rather than become
  // empty.
  EXPECT_FALSE(table.Record(1)->IsPresent(3));
}

// The loader reads in large blocks; escapes, line ends and Ctrl-Z must not care where a
// block ends. Builds a file in which `tail` starts at byte offset `at`.
std::string FileWithTailAt(std::size_t at, const std::string& tail) {
  // The offset must be at least 5, the length of this first line. Each filler record adds 1001
  // bytes and is added only while that many still fit, so the file never grows past the offset and
  // the subtraction below cannot wrap around.
  std::string file = "A;B\r\n";
  while (file.size() + 1000 < at) file += std::string(997, 'a') + ";b\r\n";
  // The gap of at most 1000 bytes is filled with c, which opens a new record whose first field
  // runs on into the tail.
  file += std::string(at - file.size(), 'c');
  return file + tail;
}

TEST(TableFormat, EscapesAndLineEndsAcrossReadBlocksAreResolved) {
  const std::size_t kBlock = 1024 * 1024;
  // The two escapes and the CR LF take six bytes. Starting them from six bytes before the block
  // end to one byte after it puts the boundary in front of, behind and between all of them.
  for (std::size_t at = kBlock - 6; at <= kBlock + 1; ++at) {
    SCOPED_TRACE(at);
    testing::TempDir dir;
    TTbo2 table;
    ASSERT_TRUE(table.Load(dir.Write("t.tbo", FileWithTailAt(at, "\\n\\;\r\nx;y\r\n\x1az\r\n"))));
    // The text after Ctrl-Z makes no record, so x;y is the last one and the record with the
    // escapes comes just before it.
    const int last = table.RecordCount();
    // The number of c before the escapes changes with the offset, from 518 upwards, so only the
    // last three bytes are compared.
    EXPECT_EQ(table.ValueAt(1, last - 1).substr(table.ValueAt(1, last - 1).size() - 3), "c\n;");
    // The semicolon in that line is escaped, so the second field was never begun. ValueAt gives an
    // empty text for such an absent field.
    EXPECT_EQ(table.ValueAt(2, last - 1), "") << "a CR LF across blocks still ends the line";
    EXPECT_EQ(table.ValueAt(1, last), "x");
    EXPECT_EQ(table.ValueAt(2, last), "y");
  }
}

// Lines are scanned in pieces of a few bytes; escapes and stray CRs must give the same
// values wherever they fall.
TEST(TableFormat, EscapesAtEveryOffsetOfALineAreResolved) {
  // Each pair holds the spelling in the file and the value it reads as. A stray carriage return
  // reads as nothing, and a backslash before a real line feed keeps that line feed in the value.
  const std::vector<std::pair<std::string, std::string>> escapes = {
      {"\\n", "\n"}, {"\\\\", "\\"}, {"\\;", ";"}, {"\r", ""}, {"\\\n", "\n"}};
  for (const auto& [written, read] : escapes) {
    std::string file = "A;B\r\n";
    std::vector<Record> expected;
    // Offsets up to 70 put the escape on both sides of the loader's 32-byte scan blocks.
    for (std::size_t at = 0; at < 70; ++at) {
      const std::string head(at, 'x');
      // The escape stands once inside a field and twice directly before the line end. With the
      // doubled backslash this puts four before the CR LF: they must read as two and still let the
      // line end.
      file += head + written + "y;" + written + written + "\r\n";
      expected.push_back({head + read + "y", read + read});
    }
    testing::TempDir dir;
    TTbo2 table;
    ASSERT_TRUE(table.Load(dir.Write("t.tbo", file)));
    EXPECT_EQ(ContentsOf(table), (Contents{{"A", "B"}, expected})) << written;
  }
}

TEST(TableFormat, SaveWritesNamesEscapedValuesAndCrLf) {
  testing::TempDir dir;
  TTbo2 table = TableWith({{"ID", "Question"},
                           {{"@@", kAbsent},
                            {"000001",
                             "a\nb\\c\x0f"
                             "d\re"}}},
                          '\x0f');
  ASSERT_TRUE(table.Save(dir.File("t.tbo")));
  // An absent value is written like an empty one, with nothing after the separator. The carriage
  // return inside the value goes out unescaped, which is why it is lost when the file is loaded
  // again.
  EXPECT_EQ(testing::TempDir::Read(dir.File("t.tbo")),
            "ID\x0fQuestion\r\n"
            "@@\x0f\r\n"
            "000001\x0f"
            "a\\nb\\\\c\\\x0f"
            "d\re\r\n");
}

TEST(TableFormat, SaveOfTableWithoutColumnsWritesEmptyLines) {
  testing::TempDir dir;
  TTbo2 table;
  ASSERT_TRUE(table.Save(dir.File("empty.tbo")));
  // The line for the names is written even when there are none, so two records without fields give
  // three line ends.
  EXPECT_EQ(testing::TempDir::Read(dir.File("empty.tbo")), "\r\n");
  table.AppendRecord();
  table.AppendRecord();
  ASSERT_TRUE(table.Save(dir.File("records.tbo")));
  EXPECT_EQ(testing::TempDir::Read(dir.File("records.tbo")), "\r\n\r\n\r\n");
}

class RoundTripTest : public ::testing::TestWithParam<char> {};

TEST_P(RoundTripTest, SavedTableLoadsBackWithAbsentAsEmptyAndWithoutCarriageReturns) {
  const char separator = GetParam();
  // The last name ends in a real backslash and an n, which must not come back as a line feed. No
  // name contains the separator, because the first line has no way to escape it.
  const Contents written{
      {"ID", "Text", "Re\\st\nof \\n"},
      {{"1", "line\nbreak \\ back\\nslash ; semi \x0f fifteen \\", kAbsent},
       {"", "crlf\r\ntyped", "\\N"},
       {"\n", "\\", std::string(1, separator) + "\\" + std::string(1, separator)}}};
  // Just two things differ from what was written: the absent value returns as an empty one, and
  // the carriage return in the second record is gone.
  const Contents expected{
      {"ID", "Text", "Re\\st\nof \\n"},
      {{"1", "line\nbreak \\ back\\nslash ; semi \x0f fifteen \\", ""},
       {"", "crlf\ntyped", "\\N"},
       {"\n", "\\", std::string(1, separator) + "\\" + std::string(1, separator)}}};
  testing::TempDir dir;
  TTbo2 table = TableWith(written, separator);
  ASSERT_TRUE(table.Save(dir.File("t.tbo")));
  TTbo2 loaded;
  // The file does not say which separator it was written with, so the loading table has to be
  // given the same one.
  loaded.Separator = separator;
  ASSERT_TRUE(loaded.Load(dir.File("t.tbo")));
  EXPECT_EQ(ContentsOf(loaded), expected);
}

INSTANTIATE_TEST_SUITE_P(Separators, RoundTripTest, ::testing::Values('\x0f', ';'));

TEST(TableProgress, LoadCountsBytesAndMovesBarAfterEachRecordWhenDisplayed) {
  testing::TempDir dir;
  const std::string path = dir.Write("t.tbo", "A;B\r\n1;2\r\n33;4\r\n5");
  for (bool display : {true, false}) {
    SCOPED_TRACE(display);
    PositionLog bar;
    ProgressCounter counter{.count = 0, .display = display, .window = &bar};
    TTbo2 table;
    ASSERT_TRUE(table.Load(path, &counter));
    EXPECT_EQ(counter.count, 17);
    // The names take 5 bytes and do not move the bar. The records end at 10 and 16, and the
    // unfinished last line brings it to 17, the file's length.
    EXPECT_EQ(bar.positions, (display ? std::vector<long>{10, 16, 17} : std::vector<long>{}));
  }
}

TEST(TableProgress, LoadStopsCountingAtCtrlZ) {
  testing::TempDir dir;
  ProgressCounter counter;
  TTbo2 table;
  ASSERT_TRUE(table.Load(dir.Write("t.tbo",
                                   "A\r\n1\r\n\x1a"
                                   "2\r\n"),
                         &counter));
  // The two lines before Ctrl-Z have three bytes each; neither Ctrl-Z nor what follows it is
  // counted.
  EXPECT_EQ(counter.count, 6);
}

TEST(TableProgress, SaveCountsNamesAndValuesAndAlwaysMovesBar) {
  testing::TempDir dir;
  TTbo2 table = TableWith({{"A", "B"}, {{"1", "2"}, {"3", kAbsent}}}, ';');
  PositionLog bar;
  ProgressCounter counter{.count = 5, .display = false, .window = &bar};
  ASSERT_TRUE(table.Save(dir.File("t.tbo"), &counter));
  EXPECT_EQ(counter.count, 11);
  // Saving counts one for each name or value, not bytes, and an absent value counts too. From 5
  // the two names lead to 7 and the two records to 9 and 11. Unlike in a load, the bar moves
  // although display is false.
  EXPECT_EQ(bar.positions, (std::vector<long>{7, 9, 11}));
}

}  // namespace
}  // namespace karteo
