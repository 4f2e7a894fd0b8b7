// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/non_regular_files.h"
#include "support/temp_dir.h"

namespace karteo {
namespace {

using testing::TempDir;

// Checks the small file operations: existence, size, removal, renaming, directories, reading, safe
// writing, free space and mount points. The fixture gives each test a fresh temporary directory
// with one five-byte file and one empty directory, so that most operations can be tried on a file,
// on a directory and on a missing name. The file holds a zero byte and a CR LF pair, which shows
// up any reading that treats it as text or as a C string.
class FilesTest : public ::testing::Test {
 protected:
  FilesTest() {
    // The length is given because the string would otherwise end at the zero byte, after "a".
    file_ = dir_.Write("karten.tbo", std::string("a\0b\r\n", 5));
    std::filesystem::create_directory(dir_.File("bilder"));
  }

  TempDir dir_;
  std::string file_;
};

// A directory has no size rather than size 0, so it cannot be taken for an empty file. The empty
// path counts as missing.
TEST_F(FilesTest, ExistenceAndSizeTellFilesFromDirectories) {
  const struct {
    std::string path;
    bool file;
    bool directory;
    std::optional<std::uint64_t> size;
  } cases[] = {
      {file_, true, false, 5},
      {dir_.File("bilder"), false, true, std::nullopt},
      {dir_.File("fehlt.tbo"), false, false, std::nullopt},
      {"", false, false, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FileExists(c.path), c.file) << c.path;
    EXPECT_EQ(DirectoryExists(c.path), c.directory) << c.path;
    EXPECT_EQ(FileSize(c.path), c.size) << c.path;
  }
}

TEST_F(FilesTest, RemoveFileRemovesFilesOnly) {
  EXPECT_TRUE(RemoveFile(file_));
  EXPECT_FALSE(std::filesystem::exists(file_));
  EXPECT_FALSE(RemoveFile(file_));
  EXPECT_FALSE(RemoveFile(dir_.File("bilder")));
  EXPECT_TRUE(std::filesystem::is_directory(dir_.File("bilder")));
}

// The old content of the target is lost, and a rename from a missing source must leave the target
// alone.
TEST_F(FilesTest, RenameReplacesAnExistingTarget) {
  const std::string target = dir_.Write("karten.tb~", "old backup");
  EXPECT_TRUE(RenameFile(file_, target));
  EXPECT_EQ(TempDir::Read(target), std::string("a\0b\r\n", 5));
  EXPECT_FALSE(FileExists(file_));
  EXPECT_FALSE(RenameFile(dir_.File("fehlt"), target));
}

// A directory that is already there counts as failure, and missing parents are not created along
// the way.
TEST_F(FilesTest, MakeDirectoryCreatesOnlyNewDirectories) {
  EXPECT_TRUE(MakeDirectory(dir_.File("videos")));
  EXPECT_TRUE(DirectoryExists(dir_.File("videos")));
  EXPECT_FALSE(MakeDirectory(dir_.File("videos")));
  EXPECT_FALSE(MakeDirectory(dir_.File("no/parent")));
}

TEST_F(FilesTest, ReadWholeFileGivesEveryByte) {
  EXPECT_EQ(ReadWholeFile(file_), std::string("a\0b\r\n", 5));
  std::string large(200000, 'x');
  for (std::size_t i = 0; i < large.size(); i += 97) large[i] = static_cast<char>(i % 256);
  EXPECT_EQ(ReadWholeFile(dir_.Write("large", large)), large);
  // An empty file gives an empty string; only a failure gives no value, so callers can tell the
  // two apart.
  EXPECT_EQ(ReadWholeFile(dir_.Write("empty", "")), "");
  EXPECT_EQ(ReadWholeFile(dir_.File("fehlt")), std::nullopt);
  EXPECT_EQ(ReadWholeFile(dir_.File("bilder")), std::nullopt);
}

// A plain open of, say, a FIFO without a writer blocks, so a mistake here would hang the test
// instead of failing it.
TEST_F(FilesTest, ReadWholeFileRefusesWhatIsNoRegularFileWithoutWaiting) {
  for (const testing::NonRegular kind : testing::AllNonRegularKinds()) {
    const std::string path = dir_.File(std::string("odd-") + testing::Describe(kind));
    testing::MakeNonRegular(path, kind);
    EXPECT_EQ(ReadWholeFile(path), std::nullopt) << testing::Describe(kind);
    EXPECT_FALSE(IsReadableRegularFile(path)) << testing::Describe(kind);
    EXPECT_EQ(OpenRegularFile(path), -1) << testing::Describe(kind);
  }
  EXPECT_TRUE(IsReadableRegularFile(file_));
}

// The limit is inclusive: the five bytes are refused at 4 and read at 5. Nothing is cut to fit.
TEST_F(FilesTest, ReadWholeFileRefusesAFileAboveItsLimit) {
  EXPECT_EQ(ReadWholeFile(file_, 4), std::nullopt);
  EXPECT_EQ(ReadWholeFile(file_, 5), std::string("a\0b\r\n", 5));
}

// The caller owns the descriptor and must close it. O_NONBLOCK must not be set on it, even if the
// opening itself made use of it.
TEST_F(FilesTest, OpenRegularFileGivesABlockingDescriptorAndTheSize) {
  std::uint64_t size = 0;
  const int descriptor = OpenRegularFile(file_, &size);
  ASSERT_GE(descriptor, 0);
  EXPECT_EQ(size, 5u);
  EXPECT_EQ(::fcntl(descriptor, F_GETFL) & O_NONBLOCK, 0);
  ::close(descriptor);
}

TEST_F(FilesTest, WriteFileSafelyReplacesOrCreatesAndFailsCleanly) {
  EXPECT_TRUE(WriteFileSafely(file_, "neu"));
  EXPECT_EQ(TempDir::Read(file_), "neu");
  EXPECT_TRUE(WriteFileSafely(dir_.File("neu.ini"), ""));
  EXPECT_TRUE(FileExists(dir_.File("neu.ini")));
  EXPECT_FALSE(WriteFileSafely(dir_.File("no/dir/x"), "x"));
  // A directory under the target name is neither replaced nor removed.
  EXPECT_FALSE(WriteFileSafely(dir_.File("bilder"), "x"));
  EXPECT_TRUE(DirectoryExists(dir_.File("bilder")));
}

TEST_F(FilesTest, FreeSpaceLooksAtTheNearestExistingParent) {
  const std::uint64_t expected = std::filesystem::space(dir_.path()).available;
  const std::optional<std::uint64_t> free = FreeSpace(dir_.File("not/yet/there.tbo"));
  ASSERT_TRUE(free.has_value());
  // Other programs write meanwhile; the same file system gives nearly the same number.
  const std::uint64_t slack = 64u << 20;
  // The numbers are unsigned, so the smaller is taken from the larger; the other way round the
  // difference would wrap to a huge value.
  EXPECT_LT(*free > expected ? *free - expected : expected - *free, slack);
}

dev_t DeviceOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info.st_dev;
}

// The path asked for does not exist, so the answer comes from its existing parents. The mount
// point must be a leading part of the canonical path and lie on the same device.
TEST_F(FilesTest, MountPointIsWhereTheFileSystemBegins) {
  EXPECT_EQ(MountPointOf("/"), "/");
  const std::string canonical = std::filesystem::canonical(dir_.path()).string();
  const std::string mount = MountPointOf(dir_.File("bilder/fehlt.jpg"));
  EXPECT_EQ(canonical.rfind(mount, 0), 0u) << mount << " is no parent of " << canonical;
  EXPECT_EQ(DeviceOf(mount), DeviceOf(canonical));
  if (mount != "/") {
    // One step up the device changes, so no higher directory would do. The root is left out
    // because its parent is itself.
    EXPECT_NE(DeviceOf(std::filesystem::path(mount).parent_path().string()), DeviceOf(mount));
  }
  // Only where /proc is a file system of its own can it be a mount point.
  if (DeviceOf("/proc") != DeviceOf("/")) {
    EXPECT_EQ(MountPointOf("/proc/self/status"), "/proc");
  }
}

}  // namespace
}  // namespace karteo
