// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file: refused where the process may not write it, in place where its directory
// takes no new file, and with the owner, group and permission bits of the file it replaces.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/files_in.h"
#include "support/non_regular_files.h"
#include "support/temp_dir.h"

namespace karteo {
namespace {

namespace fs = std::filesystem;
using testing::FilesIn;
using testing::TempDir;

// Checks how a file is replaced as a whole: the new bytes arrive completely or the old ones stay,
// and no temporary file is left behind. Most tests write a file with these old bytes into a fresh
// temporary directory, call WriteFileSafely or CopyFileSafely, and then compare content, inode,
// owner or directory listing. Failures that are hard to bring about for real are injected as
// ReplaceFaults, passed with the call or set for a scope. Tests that need real permissions depend
// on whether root runs them.
constexpr const char* kOldBytes = "alter, längerer Inhalt";

// Follows symbolic links, as stat does. The check is an EXPECT because an ASSERT can only stand in
// a function that returns void.
struct stat StatOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info;
}

// Root passes over permission bits, so tests that count on a refusal by the system skip themselves
// for it, and tests that give files away need it.
bool IsRoot() { return ::geteuid() == 0; }

// One injected fault and its outcome. inPlace is compared only when written is true.
struct ReplaceCase {
  const char* name;
  ReplaceFaults faults;
  bool written;
  bool inPlace;  // the file keeps its inode
};

class FileReplacementTest : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(FileReplacementTest, WritesOrKeepsTheOldFileWhole) {
  const ReplaceCase& c = GetParam();
  TempDir dir;
  const std::string path = dir.Write("kartei.idt", kOldBytes);
  // The inode tells the two ways of writing apart: a rename puts a new inode under the name, a
  // rewrite in place keeps the old one.
  const ino_t inode = StatOf(path).st_ino;

  EXPECT_EQ(WriteFileSafely(path, "neu", c.faults), c.written);

  EXPECT_EQ(TempDir::Read(path), c.written ? "neu" : kOldBytes);
  if (c.written) {
    EXPECT_EQ(StatOf(path).st_ino == inode, c.inPlace);
  }
  // Holds for the failed cases too: after a failed rename the temporary file must be gone.
  EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"kartei.idt"});
}

// The names become part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileReplacementTest,
    ::testing::Values(
        ReplaceCase{"ReplacesThroughANewFile", {}, true, false},
        ReplaceCase{"RefusesAFileItMayNotWrite", {.targetNotWritable = true}, false, false},
        ReplaceCase{
            "RewritesInPlaceWhereNoNewFileCanBeMade", {.noTemporaryFile = true}, true, true},
        ReplaceCase{"KeepsTheOldFileWhenTheRenameFails", {.failRename = true}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Both names share one inode, so a rewrite in place would change the content under the second name
// as well. A backup made as a hard link would be lost with the original.
TEST(FileReplacement, NeverRewritesInPlaceAFileWithASecondName) {
  TempDir dir;
  const std::string path = dir.Write("kartei.tbo", kOldBytes);
  fs::create_hard_link(path, dir.File("kartei.tb~"));
  EXPECT_FALSE(WriteFileSafely(path, "neu", {.noTemporaryFile = true}));
  EXPECT_EQ(TempDir::Read(path), kOldBytes);
  EXPECT_EQ(TempDir::Read(dir.File("kartei.tb~")), kOldBytes);
}

// The rewrite in place is a way out for existing files only; it must not create the file, not even
// an empty one.
TEST(FileReplacement, WithoutANewFileAMissingFileCannotBeWritten) {
  TempDir dir;
  EXPECT_FALSE(WriteFileSafely(dir.File("neu.row"), "neu", {.noTemporaryFile = true}));
  EXPECT_FALSE(fs::exists(dir.File("neu.row")));
}

TEST(FileReplacement, KeepsThePermissionBitsOfTheReplacedFile) {
  TempDir dir;
  const std::string path = dir.Write("kartei.row", kOldBytes);
  // Bits that no usual umask gives a new file.
  ASSERT_EQ(::chmod(path.c_str(), 0604), 0);
  ASSERT_TRUE(WriteFileSafely(path, "neu"));
  // The mask 07777 drops the file type from st_mode and keeps the permission, set-ID and sticky
  // bits.
  EXPECT_EQ(StatOf(path).st_mode & 07777, 0604u);
}

TEST(FileReplacement, KeepsTheOwnerAndGroupOfTheReplacedFile) {
  if (!IsRoot()) GTEST_SKIP() << "only root can give a test file another owner";
  TempDir dir;
  const std::string path = dir.Write("kartei.tbo", kOldBytes);
  // Two different numbers, so that owner and group mixed up would show.
  ASSERT_EQ(::chown(path.c_str(), 4321, 4322), 0);
  ASSERT_TRUE(WriteFileSafely(path, "neu"));
  EXPECT_EQ(StatOf(path).st_uid, 4321u);
  EXPECT_EQ(StatOf(path).st_gid, 4322u);
  EXPECT_EQ(TempDir::Read(path), "neu");
}

TEST(FileReplacement, RefusesAFileWithoutWritePermission) {
  if (IsRoot()) {
    GTEST_SKIP() << "root may write a file without write permission; the refusal itself is "
                    "covered through the injected permission query";
  }
  TempDir dir;
  const std::string path = dir.Write("kartei.row", kOldBytes);
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  EXPECT_FALSE(WriteFileSafely(path, "neu"));
  EXPECT_EQ(TempDir::Read(path), kOldBytes);
}

// Mode 0555 still lets the directory be listed and its files be opened, but no entry can be added
// or renamed. The file itself stays writable, so only the rewrite in place is left, and the inode
// must stay the same.
TEST(FileReplacement, RewritesInPlaceInADirectoryWithoutWritePermission) {
  if (IsRoot()) {
    GTEST_SKIP() << "root may create files in a directory without write permission; the "
                    "in-place rewrite itself is covered through the injected failure";
  }
  TempDir dir;
  const std::string path = dir.Write("nur-lesen/kartei.tbo", kOldBytes);
  const std::string directory = dir.File("nur-lesen");
  ASSERT_EQ(::chmod(directory.c_str(), 0555), 0);
  const ino_t inode = StatOf(path).st_ino;
  // The result and the listing are collected first and checked only after the directory is
  // writable again, so that it can be cleaned up whatever the checks say.
  const bool written = WriteFileSafely(path, "neu");
  const std::vector<std::string> files = FilesIn(directory);
  ::chmod(directory.c_str(), 0755);
  EXPECT_TRUE(written);
  EXPECT_EQ(TempDir::Read(path), "neu");
  EXPECT_EQ(StatOf(path).st_ino, inode);
  EXPECT_EQ(files, std::vector<std::string>{"kartei.tbo"});
}

// The ID of a process that has ended.
pid_t EndedProcess() {
  // The child leaves through _exit so that it neither runs the exit handlers nor flushes the
  // buffers it shares with the test program. Waiting for it matters: until it is reaped, its ID
  // still belongs to a zombie process.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

// A directory lists its entries in no fixed order, so they are sorted before a comparison.
std::vector<std::string> SortedFilesIn(const fs::path& directory) {
  std::vector<std::string> names = FilesIn(directory);
  std::sort(names.begin(), names.end());
  return names;
}

// A temporary file is named after its target, the process that made it and a number. For process
// 5000 that is ".kartei.tbo.tmp-5000-0". It is stale only when the whole pattern fits and that
// process no longer runs; each name in the kept list breaks one of these conditions.
TEST(FileReplacement, RemovesOnlyTheStaleTemporaryFilesOfItsOwnFile) {
  TempDir dir;
  const std::string target = dir.Write("kartei.tbo", kOldBytes);
  const std::string ended = std::to_string(EndedProcess());
  const std::string own = std::to_string(::getpid());
  const std::string stale = ".kartei.tbo.tmp-" + ended + "-0";
  const std::vector<std::string> kept = {
      ".kartei.tbo.tmp-" + own + "-7",    // this process's own, maybe in use
      ".kartei.tbo.tmp-1-3",              // of a process that runs
      ".kartei.tbo.tmp-x-1",              // not the pattern
      ".kartei.tbo.tmp-" + ended,         // not the pattern
      ".andere.tbo.tmp-" + ended + "-0",  // another file's
      "kartei.tbo.tmp-" + ended + "-0",   // without the leading dot
  };
  dir.Write(stale, "halb");
  for (const std::string& name : kept) dir.Write(name, "x");
  // Only regular files are removed, never a directory or a link under such a name.
  const std::string staleDirectory = ".kartei.tbo.tmp-" + ended + "-1";
  const std::string staleLink = ".kartei.tbo.tmp-" + ended + "-2";
  fs::create_directory(dir.File(staleDirectory));
  // The link points to the card file itself, so a cleanup that followed it would be seen as well.
  fs::create_symlink("kartei.tbo", dir.File(staleLink));

  RemoveStaleTemporaryFiles(target);

  std::vector<std::string> expected = kept;
  // The expected listing is everything but the stale file: the kept names, the target, the
  // directory and the link.
  expected.insert(expected.end(), {"kartei.tbo", staleDirectory, staleLink});
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(SortedFilesIn(dir.path()), expected);

  // The next replacement of the file cleans up as well.
  dir.Write(stale, "halb");
  ASSERT_TRUE(WriteFileSafely(target, "neu"));
  // The same listing again shows two things: the stale file is gone, and the replacement left no
  // temporary file of its own.
  EXPECT_EQ(SortedFilesIn(dir.path()), expected);
}

TEST(FileReplacement, CopyFileSafelyCopiesEveryByteOrKeepsTheTarget) {
  TempDir dir;
  std::string large(300000, 'x');
  // 89 is odd, so i % 256 runs through all 256 byte values, zero and line ends included, within
  // the first 256 steps. The size makes a copy that stops early or works in blocks wrongly show
  // up.
  for (std::size_t i = 0; i < large.size(); i += 89) large[i] = static_cast<char>(i % 256);
  const std::string source = dir.Write("kartei.tbo", large);
  const std::string target = dir.Write("kartei.tb~", kOldBytes);
  ASSERT_TRUE(CopyFileSafely(source, target));
  EXPECT_EQ(TempDir::Read(target), large);
  EXPECT_FALSE(CopyFileSafely(dir.File("fehlt.tbo"), target));
  // From here on each copy must fail, and the target must still hold the bytes of the one copy
  // that succeeded.
  EXPECT_FALSE(CopyFileSafely(source, target, {.targetNotWritable = true}));
  EXPECT_EQ(TempDir::Read(target), large);
  // A source that is no regular file is neither waited on nor copied without end.
  for (const testing::NonRegular kind : testing::AllNonRegularKinds()) {
    const std::string odd = dir.File(testing::Describe(kind));
    testing::MakeNonRegular(odd, kind);
    EXPECT_FALSE(CopyFileSafely(odd, target)) << testing::Describe(kind);
    EXPECT_EQ(TempDir::Read(target), large) << testing::Describe(kind);
  }
}

// A card folder from someone else: a name the program writes may be anything.
TEST(FileReplacement, NeverWritesThroughALinkNorOntoADeviceOrFifo) {
  for (const testing::ForeignName kind : testing::MakeableForeignNames()) {
    TempDir dir;
    const std::string path = dir.File("kartei.row");
    const std::string outside = dir.File("anderswo");
    testing::MakeForeignName(path, kind, outside);
    // Links and the other two kinds part ways here: a link is only a name and may be replaced,
    // while a FIFO or device is refused and stays.
    const bool isLink =
        kind != testing::ForeignName::kFifo && kind != testing::ForeignName::kDevice;

    // Cleared so that the ENODEV checked below can only come from this call.
    errno = 0;
    const bool written = WriteFileSafely(path, "neu");

    EXPECT_EQ(written, isLink) << testing::Describe(kind);
    if (isLink) {
      // The link itself is replaced by the new file.
      EXPECT_EQ(TempDir::Read(path), "neu") << testing::Describe(kind);
    } else {
      EXPECT_EQ(errno, ENODEV) << testing::Describe(kind);
      EXPECT_TRUE(testing::StillForeign(path, kind)) << testing::Describe(kind);
    }
    EXPECT_TRUE(testing::OutsideUntouched(outside)) << testing::Describe(kind);
    // Where no new file can be made, nothing is rewritten in place through a link either.
    const std::string again = dir.File("kartei.idt");
    // A second name is needed because the first one may be a regular file by now. Without a
    // temporary file the link cannot be replaced, and writing through it is not allowed, so the
    // links fail here too.
    testing::MakeForeignName(again, kind, outside);
    EXPECT_FALSE(WriteFileSafely(again, "neu", {.noTemporaryFile = true}))
        << testing::Describe(kind);
    EXPECT_TRUE(testing::StillForeign(again, kind)) << testing::Describe(kind);
    EXPECT_TRUE(testing::OutsideUntouched(outside)) << testing::Describe(kind);
  }
}

// A link to a regular file gives the resolved path; a path that is no link, or does not exist,
// comes back unchanged. No result, with errno ELOOP, means that the link must not be followed.
TEST(FileReplacement, ACardTableLinkIsFollowedOnlyToARegularFileOfTheUsersOwn) {
  TempDir dir;
  const std::string own = dir.Write("eigene/kartei.tbo", kOldBytes);
  fs::create_symlink(own, dir.File("link.tbo"));
  // The expected path is made canonical too, since the temporary directory may itself lie behind a
  // link.
  EXPECT_EQ(OwnedLinkTargetOf(dir.File("link.tbo")), fs::canonical(own).string());
  EXPECT_EQ(OwnedLinkTargetOf(dir.File("eigene/kartei.tbo")), dir.File("eigene/kartei.tbo"));
  EXPECT_EQ(OwnedLinkTargetOf(dir.File("fehlt.tbo")), dir.File("fehlt.tbo"));
  for (const testing::ForeignName kind :
       {testing::ForeignName::kDanglingLink, testing::ForeignName::kLinkToDevice}) {
    const std::string path = dir.File(std::string(testing::Describe(kind)) + ".tbo");
    testing::MakeForeignName(path, kind, dir.File("anderswo"));
    errno = 0;
    EXPECT_EQ(OwnedLinkTargetOf(path), std::nullopt) << testing::Describe(kind);
    EXPECT_EQ(errno, ELOOP) << testing::Describe(kind);
  }
  if (IsRoot()) {
    // Only root can make a directory of another user's to link into.
    const std::string foreign = dir.Write("fremd/kartei.tbo", kOldBytes);
    // Only the directory changes hands; the file in it still belongs to root. The refusal
    // therefore rests on the owner of the directory.
    ASSERT_EQ(::chown(dir.File("fremd").c_str(), 4321, 4321), 0);
    fs::create_symlink(foreign, dir.File("fremd.tbo"));
    EXPECT_EQ(OwnedLinkTargetOf(dir.File("fremd.tbo")), std::nullopt);
  }
}

TEST(FileReplacement, InjectedFaultsFailEveryReplacementOfTheThreadWhileTheyLast) {
  TempDir dir;
  const std::string path = dir.Write("kartei.ini", kOldBytes);
  {
    // The object needs a name: an unnamed temporary would be destroyed at the end of this
    // statement and the faults with it.
    const ScopedReplaceFaults fullDisk({.failSync = true});
    errno = 0;
    EXPECT_FALSE(WriteFileSafely(path, "neu"));
    EXPECT_EQ(errno, ENOSPC);
    {
      // The inner object takes over until its block ends; its destructor must then restore the
      // outer faults rather than clear them all, which the write after the block shows.
      const ScopedReplaceFaults noRename({.failRename = true});
      EXPECT_FALSE(WriteFileSafely(path, "neu"));
    }
    EXPECT_FALSE(WriteFileSafely(path, "neu")) << "the outer faults are back";
  }
  EXPECT_EQ(TempDir::Read(path), kOldBytes);
  EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"kartei.ini"});
  // With both objects gone the same call succeeds, so no fault outlives its scope.
  EXPECT_TRUE(WriteFileSafely(path, "neu"));
  EXPECT_EQ(TempDir::Read(path), "neu");
}

}  // namespace
}  // namespace karteo
