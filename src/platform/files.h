// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct stat;

namespace karteo {

// Thin file helpers in place of the operating system calls the program uses. Paths are the
// host's (UTF-8, "/" separated). None of them throws.
bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
// Size in bytes, or nothing when the file does not exist.
std::optional<std::uint64_t> FileSize(const std::string& path);
bool RemoveFile(const std::string& path);
// Renames, replacing an existing target.
bool RenameFile(const std::string& from, const std::string& to);
// Creates one directory; false when it exists already or cannot be created.
bool MakeDirectory(const std::string& path);
// Free bytes on the file system that holds the path (or its nearest existing parent).
std::optional<std::uint64_t> FreeSpace(const std::string& path);
// The mount point of that file system, shown where a Windows message names a drive letter.
std::string MountPointOf(const std::string& path);
// The most the program reads of one file whose whole contents it holds in memory (settings,
// text attachments, pictures).
inline constexpr std::uint64_t kReadWholeFileLimit = std::uint64_t{256} << 20;
// Opens a file for reading only when it is a regular file. A FIFO, a device or a directory is
// refused without waiting for a writer and without reading from it: -1 with errno set
// (EISDIR for a directory, ENODEV for anything else that is no regular file). The descriptor
// blocks as usual and closes on exec; `size` receives the file's size at opening.
int OpenRegularFile(const std::string& path, std::uint64_t* size = nullptr);
// True when the path names a regular file (through symbolic links) that can be opened for
// reading.
bool IsReadableRegularFile(const std::string& path);
// The whole file as bytes, or nothing when it is no readable regular file, is larger than
// `limit`, or cannot be read. Bytes appended while reading are not taken.
std::optional<std::string> ReadWholeFile(const std::string& path,
                                         std::uint64_t limit = kReadWholeFileLimit);
// The first `count` bytes of a readable regular file (all of a shorter one), or nothing.
std::optional<std::string> ReadFileStart(const std::string& path, std::size_t count);
// The largest file the program may load into memory as a whole: the machine's physical
// memory. A larger one could only end in the process being killed.
std::uint64_t LargestFileToHold();
// True when the process may create files in the directory that holds this path.
bool MayCreateFilesBeside(const std::string& path);
// Makes a rename into the directory of this path durable; without it a crash may still undo
// the rename. Errors are ignored: the files are complete either way.
void SyncDirectoryOf(const std::string& path);

// Removes what replacements of this file left behind when their process ended mid-way (a
// crash, a kill): only the temporary files named as a FileReplacement names them, of processes
// that no longer run, in the directory that holds the path itself. Errors are ignored.
void RemoveStaleTemporaryFiles(const std::string& path);

// The file to write in place of a card table path: the path itself unless it is a symbolic
// link, a link only when it leads to a regular file in a directory that the process's user
// owns (the learner keeps the card table elsewhere). A link anywhere else, dangling or to
// something that is no regular file gives nothing, with errno ELOOP.
std::optional<std::string> OwnedLinkTargetOf(const std::string& path);

// What the file system refuses, injected by tests of a file replacement.
struct ReplaceFaults {
  bool targetNotWritable = false;  // the process may not write the existing target
  bool noTemporaryFile = false;    // the directory takes no new file, as a read-only one
  bool failRename = false;
  bool failSync = false;  // the new bytes do not reach the disk, as when it is full (ENOSPC)
};

// Makes every FileReplacement of this thread fail as given while it lives (as well as the
// faults a replacement is made with), so that a test can fail the writes of code that does not
// take faults itself: settings, pictures, exports.
class ScopedReplaceFaults {
 public:
  explicit ScopedReplaceFaults(const ReplaceFaults& faults);
  ~ScopedReplaceFaults();
  ScopedReplaceFaults(const ScopedReplaceFaults&) = delete;
  ScopedReplaceFaults& operator=(const ScopedReplaceFaults&) = delete;

 private:
  ReplaceFaults previous_;
};

// A new version of a file, written so that a failure never leaves a half-written file in its
// place: the bytes go to a temporary file beside it, which takes over the owner, group and
// permission bits of the file it replaces (as far as the process may) and is synced and then
// renamed over it. A card folder comes from others, so nothing is ever written through a
// name that is not a regular file: a symbolic link is itself replaced (its target stays as it
// is), and a directory, a device or a FIFO is refused (EISDIR, ENODEV). An existing file that
// the process may not write is refused, as a plain rewrite would be. When the directory takes
// no new file, an existing regular file is rewritten in place instead (callers keep a copy
// first), unless the file has further names that would change with it; that rewrite opens no
// link and checks the opened file itself.
class FileReplacement {
 public:
  explicit FileReplacement(const std::string& path, const ReplaceFaults& faults = {});
  // An unfinished replacement removes its temporary file; the old file stays. errno keeps the
  // cause of the failure.
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Where the new contents go; -1 when the file cannot be replaced.
  int Descriptor() const { return descriptor_; }
  // Puts the written bytes in place of the old file; false on any error.
  bool Commit();

 private:
  void OpenInPlace(const struct stat& existing);

  std::string target_;
  std::string temporary_;  // empty while rewriting in place
  int descriptor_ = -1;
  bool replacing_ = false;
  unsigned owner_ = 0;
  unsigned group_ = 0;
  unsigned mode_ = 0;
  ReplaceFaults faults_;
};

// Replaces the file's contents through a FileReplacement. False on any error, with the old
// file untouched unless it was rewritten in place.
bool WriteFileSafely(const std::string& path, std::string_view bytes,
                     const ReplaceFaults& faults = {});
// Replaces the contents of `to` with those of `from` the same way.
bool CopyFileSafely(const std::string& from, const std::string& to,
                    const ReplaceFaults& faults = {});

}  // namespace karteo
