// SPDX-License-Identifier: GPL-3.0-or-later
// Saving never replaces a good table file with a partial one.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "storage/ttbo2.h"
#include "support/files_in.h"
#include "support/temp_dir.h"

namespace karteo {
namespace {

namespace fs = std::filesystem;
using testing::FilesIn;

// Checks what a table save leaves on disk, both when it succeeds and when a step fails. Most tests
// put this text at the target, fill a table through TextTable, call Save and then look at the
// target and its directory. SaveFaults makes a chosen step of Save fail, or rules out a temporary
// file. The later tests cover what a save keeps of the file it replaces and how it treats
// directories and symbolic links.
constexpr const char* kGoodFile = "A;B\r\nold;file\r\n";

// A table of `records` records whose text needs escaping; large enough tables span several
// save blocks.
TTbo2 TextTable(int records) {
  TTbo2 table;
  table.AddField("A");
  table.AddField("B");
  for (int r = 1; r <= records; ++r) {
    table.AppendRecord();
    table.Last();
    table.SetField("A", std::to_string(r));
    // The 200 x's give the records their bulk: 3000 of them come to about 690,000 bytes, more than
    // two blocks (524,288) and less than three (786,432).
    table.SetField("B", "line\nwith \\ and ; " + std::string(200, 'x'));
  }
  return table;
}

// The number of records sets how many writes a save makes: 2 records fit in one block, 3000 take
// three. failWriteNumber counts these writes from 1.
struct FaultCase {
  const char* name;
  int records;
  SaveFaults faults;
};

class SaveFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(SaveFaultTest, FailedSaveKeepsPreviousFileAndLeavesNoTemporaryFile) {
  const FaultCase& c = GetParam();
  testing::TempDir dir;
  const std::string path = dir.Write("cards.tbo", kGoodFile);
  TTbo2 table = TextTable(c.records);
  // Filling the table leaves its last record current, and a successful save does the same.
  // Starting from record 1 makes a wrongly moved current record visible.
  table.GoTo(1);
  EXPECT_FALSE(table.Save(path, nullptr, c.faults));
  EXPECT_EQ(testing::TempDir::Read(path), kGoodFile);
  // A temporary file left beside the target would show up here as a second name.
  EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"cards.tbo"});
  EXPECT_EQ(table.RecordNo(), 1) << "a failed save changes nothing";
}

// 3000 records of about 230 bytes need three blocks of 256 KiB.
INSTANTIATE_TEST_SUITE_P(
    Faults, SaveFaultTest,
    ::testing::Values(FaultCase{"OnlyWriteFails", 2, {.failWriteNumber = 1}},
                      FaultCase{"FirstOfManyWritesFails", 3000, {.failWriteNumber = 1}},
                      FaultCase{"MiddleWriteFails", 3000, {.failWriteNumber = 2}},
                      FaultCase{"LastWriteFails", 3000, {.failWriteNumber = 3}},
                      FaultCase{"RenameFails", 3000, {.failRename = true}},
                      FaultCase{"TargetNotWritable", 3000, {.targetNotWritable = true}}),
    [](const auto& info) { return std::string(info.param.name); });

// Backs up the fault cases above: if write 4 never comes, three writes are all that 3000 records
// need, and LastWriteFails really hits the last one.
TEST(TableSave, WriteNumberBeyondTheLastWriteSucceeds) {
  testing::TempDir dir;
  TTbo2 table = TextTable(3000);
  ASSERT_TRUE(table.Save(dir.File("cards.tbo"), nullptr, {.failWriteNumber = 4}));
  TTbo2 loaded;
  ASSERT_TRUE(loaded.Load(dir.File("cards.tbo")));
  EXPECT_EQ(loaded.RecordCount(), 3000);
  EXPECT_EQ(loaded.ValueAt(2, 3000), table.ValueAt(2, 3000));
}

TEST(TableSave, SuccessfulSaveReplacesFileAndMakesLastRecordCurrent) {
  testing::TempDir dir;
  const std::string path = dir.Write("cards.tbo", kGoodFile);
  TTbo2 table = TextTable(3);
  table.GoTo(1);
  ASSERT_TRUE(table.Save(path));
  EXPECT_EQ(table.RecordNo(), 3);
  EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"cards.tbo"});
  TTbo2 loaded;
  ASSERT_TRUE(loaded.Load(path));
  EXPECT_EQ(loaded.RecordCount(), 3);
  EXPECT_EQ(loaded.ValueAt(1, 1), "1");
}

TEST(TableSave, SaveIntoMissingDirectoryFails) {
  testing::TempDir dir;
  TTbo2 table = TextTable(1);
  EXPECT_FALSE(table.Save(dir.File("missing/cards.tbo")));
  EXPECT_FALSE(fs::exists(dir.path() / "missing"));
}

// The target name belongs to a directory with a file in it. The save has to fail without emptying
// or replacing it, and without leaving a temporary file next to it.
TEST(TableSave, SaveOverADirectoryFailsAndLeavesItAlone) {
  testing::TempDir dir;
  dir.Write("cards.tbo/inside.txt", "kept");
  TTbo2 table = TextTable(1);
  EXPECT_FALSE(table.Save(dir.File("cards.tbo")));
  EXPECT_EQ(testing::TempDir::Read(dir.File("cards.tbo/inside.txt")), "kept");
  EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"cards.tbo"});
}

TEST(TableSave, SaveKeepsPermissionsOfReplacedFile) {
  testing::TempDir dir;
  const std::string path = dir.Write("cards.tbo", kGoodFile);
  // Mode 0640 differs from the 0600 of a typical temporary file and from the usual 0644, so the
  // result must have been taken over from the old file.
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  TTbo2 table = TextTable(1);
  ASSERT_TRUE(table.Save(path));
  EXPECT_EQ(fs::status(path).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(TableSave, SaveKeepsOwnerAndGroupOfReplacedFile) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a test file another owner";
  testing::TempDir dir;
  const std::string path = dir.Write("cards.tbo", kGoodFile);
  // The ids need no accounts behind them, and differ from each other so that swapping owner and
  // group would show.
  ASSERT_EQ(::chown(path.c_str(), 4321, 4322), 0);
  TTbo2 table = TextTable(1);
  ASSERT_TRUE(table.Save(path));
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 4321u);
  EXPECT_EQ(info.st_gid, 4322u);
}

TEST(TableSave, SaveWhereNoTemporaryFileCanBeMadeRewritesTheFileInPlace) {
  testing::TempDir dir;
  // The extra 1000 bytes make the old file longer than the new one of about 230, so a rewrite that
  // did not cut the file would leave old text at its end.
  const std::string path = dir.Write("cards.tbo", std::string(1000, 'o') + kGoodFile);
  struct stat before {};
  ASSERT_EQ(::stat(path.c_str(), &before), 0);
  TTbo2 table = TextTable(1);
  ASSERT_TRUE(table.Save(path, nullptr, {.noTemporaryFile = true}));
  struct stat after {};
  ASSERT_EQ(::stat(path.c_str(), &after), 0);
  // The same inode proves that the existing file was written to; a rename would have put another
  // inode under the name.
  EXPECT_EQ(after.st_ino, before.st_ino);
  TTbo2 loaded;
  ASSERT_TRUE(loaded.Load(path));
  EXPECT_EQ(loaded.RecordCount(), 1) << "nothing of the longer old file is left";
  EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"cards.tbo"});
}

// The link itself is replaced by a regular file. Writing through it would have changed the file in
// "real", which must keep its old text.
TEST(TableSave, SaveReplacesASymbolicLinkAndLeavesItsTargetAlone) {
  testing::TempDir dir;
  const std::string real = dir.Write("real/cards.tbo", kGoodFile);
  const fs::path link = dir.path() / "link.tbo";
  fs::create_symlink(real, link);
  TTbo2 table = TextTable(1);
  ASSERT_TRUE(table.Save(link.string()));
  EXPECT_FALSE(fs::is_symlink(link));
  TTbo2 loaded;
  ASSERT_TRUE(loaded.Load(link.string()));
  EXPECT_EQ(loaded.ValueAt(1, 1), "1");
  EXPECT_EQ(testing::TempDir::Read(real), kGoodFile);
  EXPECT_EQ(FilesIn(dir.path() / "real"), std::vector<std::string>{"cards.tbo"});
}

}  // namespace
}  // namespace karteo
