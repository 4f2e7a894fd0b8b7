// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <limits>
#include <string_view>
#include <system_error>

namespace karteo {

namespace fs = std::filesystem;

namespace {

// The path itself when it exists, else its nearest existing parent (the current directory
// for a relative path none of whose parents exist).
fs::path NearestExisting(const std::string& path) {
  std::error_code error;
  fs::path current = fs::absolute(path.empty() ? fs::path(".") : fs::path(path), error);
  if (error) return fs::path("/");
  while (!fs::exists(current, error)) {
    if (!current.has_relative_path()) return current;
    current = current.parent_path();
  }
  return current;
}

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The directory that holds a path ("." for a bare name).
std::string ParentDirectory(const std::string& path) {
  const fs::path parent = fs::path(path).parent_path();
  return parent.empty() ? std::string(".") : parent.string();
}

// The temporary files of a replacement of target are named ".NAME.tmp-PID-COUNTER".
std::string TemporaryPrefix(const fs::path& target) {
  return "." + target.filename().string() + ".tmp-";
}

fs::path DirectoryHolding(const fs::path& target) {
  return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

// The process ID in the name of one of target's temporary files; 0 for any other name.
pid_t TemporaryFileOwner(const std::string& name, const std::string& prefix) {
  if (name.compare(0, prefix.size(), prefix) != 0) return 0;
  const std::string rest = name.substr(prefix.size());
  const std::size_t dash = rest.find('-');
  const auto digits = [](std::string_view text) {
    return !text.empty() && text.size() <= 18 &&
           text.find_first_not_of("0123456789") == std::string_view::npos;
  };
  if (dash == std::string::npos || !digits(std::string_view(rest).substr(0, dash)) ||
      !digits(std::string_view(rest).substr(dash + 1))) {
    return 0;
  }
  const long long pid = std::stoll(rest.substr(0, dash));
  return pid > 0 && pid <= std::numeric_limits<pid_t>::max() ? static_cast<pid_t>(pid) : 0;
}

bool ProcessRuns(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// Opens a new file beside target that nobody else uses; -1 when none can be created.
int CreateTemporaryBeside(const fs::path& target, fs::path& temporary) {
  static std::atomic<unsigned> counter{0};
  const fs::path directory = DirectoryHolding(target);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = directory / (TemporaryPrefix(target) + std::to_string(::getpid()) + "-" +
                             std::to_string(counter++));
    // 0666 lets the umask decide the permissions of a new file, as for any other file.
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor >= 0 || errno != EEXIST) return descriptor;
  }
  return -1;
}

// Gives a new file the owner and group of the file it replaces. Only root may hand a file to
// another owner, but the owner may still pass it to one of their groups; a file system
// without owners (a FAT stick) refuses both and still takes the file.
void KeepOwnerAndGroup(int descriptor, unsigned owner, unsigned group) {
  if (::fchown(descriptor, owner, group) == 0) return;
  if (::fchown(descriptor, static_cast<uid_t>(-1), group) == 0) return;
  // Neither is allowed: the file keeps the process's own owner and group.
}

}  // namespace

void RemoveStaleTemporaryFiles(const std::string& path) {
  const int savedErrno = errno;
  std::error_code error;
  const fs::path target(path);
  const std::string prefix = TemporaryPrefix(target);
  for (fs::directory_iterator entry(DirectoryHolding(target), error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    const pid_t owner = TemporaryFileOwner(name, prefix);
    // A file of a process that still runs may be a save in progress, this process's own too.
    if (owner == 0 || owner == ::getpid() || ProcessRuns(owner)) continue;
    std::error_code statusError;
    if (!fs::is_regular_file(entry->symlink_status(statusError)) || statusError) continue;
    ::unlink(entry->path().c_str());
  }
  errno = savedErrno;
}

std::optional<std::string> OwnedLinkTargetOf(const std::string& path) {
  struct stat link {};
  if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
  std::error_code error;
  const fs::path target = fs::canonical(path, error);
  struct stat file {};
  struct stat directory {};
  if (!error && ::stat(target.c_str(), &file) == 0 && S_ISREG(file.st_mode) &&
      ::stat(DirectoryHolding(target).c_str(), &directory) == 0 &&
      directory.st_uid == ::geteuid()) {
    return target.string();
  }
  errno = ELOOP;
  return std::nullopt;
}

namespace {

thread_local ReplaceFaults injectedFaults;

ReplaceFaults Combined(const ReplaceFaults& own) {
  return {.targetNotWritable = own.targetNotWritable || injectedFaults.targetNotWritable,
          .noTemporaryFile = own.noTemporaryFile || injectedFaults.noTemporaryFile,
          .failRename = own.failRename || injectedFaults.failRename,
          .failSync = own.failSync || injectedFaults.failSync};
}

}  // namespace

ScopedReplaceFaults::ScopedReplaceFaults(const ReplaceFaults& faults) : previous_(injectedFaults) {
  injectedFaults = Combined(faults);
}

ScopedReplaceFaults::~ScopedReplaceFaults() { injectedFaults = previous_; }

bool MayCreateFilesBeside(const std::string& path) {
  return ::faccessat(AT_FDCWD, ParentDirectory(path).c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

void SyncDirectoryOf(const std::string& path) {
  const int descriptor = ::open(ParentDirectory(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

bool FileExists(const std::string& path) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  return !error && fs::exists(status) && !fs::is_directory(status);
}

bool DirectoryExists(const std::string& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

std::optional<std::uint64_t> FileSize(const std::string& path) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return std::nullopt;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error) return std::nullopt;
  return static_cast<std::uint64_t>(size);
}

bool RemoveFile(const std::string& path) {
  std::error_code error;
  const fs::file_status status = fs::symlink_status(path, error);
  if (error || !fs::exists(status) || fs::is_directory(status)) return false;
  return fs::remove(path, error) && !error;
}

bool RenameFile(const std::string& from, const std::string& to) {
  std::error_code error;
  fs::rename(from, to, error);
  return !error;
}

bool MakeDirectory(const std::string& path) {
  std::error_code error;
  return fs::create_directory(path, error) && !error;
}

std::optional<std::uint64_t> FreeSpace(const std::string& path) {
  std::error_code error;
  const fs::space_info info = fs::space(NearestExisting(path), error);
  if (error) return std::nullopt;
  return static_cast<std::uint64_t>(info.available);
}

std::string MountPointOf(const std::string& path) {
  std::error_code error;
  fs::path current = fs::canonical(NearestExisting(path), error);
  if (error) return "/";
  struct stat info {};
  if (::stat(current.c_str(), &info) != 0) return "/";
  const dev_t device = info.st_dev;
  while (current.has_relative_path()) {
    const fs::path parent = current.parent_path();
    struct stat parentInfo {};
    if (::stat(parent.c_str(), &parentInfo) != 0 || parentInfo.st_dev != device) break;
    current = parent;
  }
  return current.string();
}

int OpenRegularFile(const std::string& path, std::uint64_t* size) {
  // Without O_NONBLOCK opening a FIFO waits for a writer that may never come.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return -1;
  struct stat info {};
  int error = 0;
  if (::fstat(descriptor, &info) != 0) {
    error = errno;
  } else if (S_ISDIR(info.st_mode)) {
    error = EISDIR;
  } else if (!S_ISREG(info.st_mode)) {
    error = ENODEV;
  } else {
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (flags < 0 || ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) error = errno;
  }
  if (error != 0) {
    ::close(descriptor);
    errno = error;
    return -1;
  }
  if (size != nullptr) *size = static_cast<std::uint64_t>(info.st_size);
  return descriptor;
}

bool IsReadableRegularFile(const std::string& path) {
  const int descriptor = OpenRegularFile(path);
  if (descriptor < 0) return false;
  ::close(descriptor);
  return true;
}

namespace {

// Up to `count` bytes from the descriptor's position, fewer at the end of the file; nothing
// on a read error. Closes the descriptor.
std::optional<std::string> ReadUpTo(int descriptor, std::uint64_t count) {
  std::string bytes(static_cast<std::size_t>(count), '\0');
  std::size_t have = 0;
  bool failed = false;
  while (have < bytes.size()) {
    const ssize_t got = ::read(descriptor, bytes.data() + have, bytes.size() - have);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      failed = got < 0;
      break;
    }
    have += static_cast<std::size_t>(got);
  }
  ::close(descriptor);
  if (failed) return std::nullopt;
  bytes.resize(have);
  return bytes;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path, std::uint64_t limit) {
  std::uint64_t size = 0;
  const int descriptor = OpenRegularFile(path, &size);
  if (descriptor < 0) return std::nullopt;
  if (size > limit) {
    ::close(descriptor);
    errno = EFBIG;
    return std::nullopt;
  }
  return ReadUpTo(descriptor, size);
}

std::optional<std::string> ReadFileStart(const std::string& path, std::size_t count) {
  std::uint64_t size = 0;
  const int descriptor = OpenRegularFile(path, &size);
  if (descriptor < 0) return std::nullopt;
  return ReadUpTo(descriptor, std::min<std::uint64_t>(size, count));
}

std::uint64_t LargestFileToHold() {
  const long pages = ::sysconf(_SC_PHYS_PAGES);
  const long pageSize = ::sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return std::numeric_limits<std::uint64_t>::max();
  return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
}

FileReplacement::FileReplacement(const std::string& path, const ReplaceFaults& faults)
    : target_(path), faults_(Combined(faults)) {
  if (target_.empty()) {
    errno = ENOENT;
    return;
  }
  // Decided on the name itself, never on what a link leads to: the rename below replaces the
  // name, so a link is replaced, and a device or a FIFO would be replaced by a regular file.
  struct stat existing {};
  if (::lstat(target_.c_str(), &existing) == 0) {
    if (S_ISDIR(existing.st_mode)) {
      errno = EISDIR;
      return;
    }
    if (!S_ISREG(existing.st_mode) && !S_ISLNK(existing.st_mode)) {
      errno = ENODEV;
      return;
    }
    replacing_ = S_ISREG(existing.st_mode);
  } else if (errno != ENOENT) {
    return;
  }
  if (replacing_) {
    // Asked with the effective IDs, as opening the file for writing would be.
    if (faults_.targetNotWritable) {
      errno = EACCES;
      return;
    }
    if (::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) return;
    owner_ = existing.st_uid;
    group_ = existing.st_gid;
    mode_ = existing.st_mode & 07777;
  }
  RemoveStaleTemporaryFiles(target_);
  fs::path temporary;
  if (faults_.noTemporaryFile) {
    errno = EACCES;
  } else {
    descriptor_ = CreateTemporaryBeside(target_, temporary);
  }
  if (descriptor_ >= 0) {
    temporary_ = temporary.string();
    return;
  }
  const bool directoryRefuses = errno == EACCES || errno == EPERM;
  if (replacing_ && directoryRefuses) OpenInPlace(existing);
}

void FileReplacement::OpenInPlace(const struct stat& existing) {
  // The name may have changed since it was looked at: the opened file itself must be the
  // regular file seen, and one with a second name (the automatic backup after a failed save
  // can be one) would lose that copy too.
  const int descriptor = ::open(target_.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return;
  struct stat opened {};
  if (::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_nlink != 1 ||
      opened.st_ino != existing.st_ino || opened.st_dev != existing.st_dev) {
    ::close(descriptor);
    errno = EACCES;
    return;
  }
  descriptor_ = descriptor;
}

FileReplacement::~FileReplacement() {
  // Callers tell the user why a replacement failed from errno; cleaning up must not change it.
  const int error = errno;
  if (descriptor_ >= 0) ::close(descriptor_);
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  errno = error;
}

bool FileReplacement::Commit() {
  if (descriptor_ < 0) return false;
  bool ok = true;
  if (temporary_.empty()) {
    // In place the old contents may be longer than the new ones.
    const off_t length = ::lseek(descriptor_, 0, SEEK_CUR);
    ok = length >= 0 && ::ftruncate(descriptor_, length) == 0;
  } else if (replacing_) {
    KeepOwnerAndGroup(descriptor_, owner_, group_);
    // After the owner: changing it clears the set-user-ID and set-group-ID bits. A file
    // system without permission bits (a FAT stick) refuses them and still takes the file.
    ::fchmod(descriptor_, mode_);
  }
  // A full disk may report only here; the first error is what the user is told.
  int error = ok ? 0 : errno;
  if (ok && (faults_.failSync || ::fsync(descriptor_) != 0)) {
    ok = false;
    error = faults_.failSync ? ENOSPC : errno;
  }
  if (::close(descriptor_) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (!ok) errno = error;
  descriptor_ = -1;
  if (temporary_.empty()) return ok;
  if (ok && faults_.failRename) {
    ok = false;
    errno = EIO;
  }
  ok = ok && ::rename(temporary_.c_str(), target_.c_str()) == 0;
  if (!ok) return false;  // the destructor removes the temporary file
  temporary_.clear();
  SyncDirectoryOf(target_);
  return true;
}

bool WriteFileSafely(const std::string& path, std::string_view bytes, const ReplaceFaults& faults) {
  FileReplacement replacement(path, faults);
  return replacement.Descriptor() >= 0 && WriteAll(replacement.Descriptor(), bytes) &&
         replacement.Commit();
}

bool CopyFileSafely(const std::string& from, const std::string& to, const ReplaceFaults& faults) {
  const int source = OpenRegularFile(from);
  if (source < 0) return false;
  FileReplacement replacement(to, faults);
  bool ok = replacement.Descriptor() >= 0;
  char buffer[65536];
  while (ok) {
    const ssize_t got = ::read(source, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      ok = got == 0;
      break;
    }
    ok =
        WriteAll(replacement.Descriptor(), std::string_view(buffer, static_cast<std::size_t>(got)));
  }
  ::close(source);
  return ok && replacement.Commit();
}

}  // namespace karteo
