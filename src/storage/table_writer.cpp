// Saving in the table text format. The table goes to a temporary file in the target's
// directory, which is synced and then renamed over the target, so that a failed save (full
// disk, vanished directory) never replaces a good file with a partial one.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "storage/table_scan.h"
#include "storage/ttbo2.h"

namespace karteo {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Buffers output and writes it in blocks of kSaveBlockSize; after the first failed write it
// drops everything.
class BlockWriter {
 public:
  BlockWriter(int fd, const SaveFaults& faults)
      : fd_(fd), faults_(faults), buffer_(new char[kSaveBlockSize]) {}

  bool ok() const { return ok_; }

  void Put(std::string_view bytes) {
    while (!bytes.empty() && ok_) {
      const std::size_t part = std::min(bytes.size(), kSaveBlockSize - used_);
      std::memcpy(buffer_.get() + used_, bytes.data(), part);
      used_ += part;
      bytes.remove_prefix(part);
      if (used_ == kSaveBlockSize) WriteBuffer();
    }
  }

  // Writes a value with line feed, backslash and separator escaped.
  void PutEscaped(std::string_view value, char separator, const SpecialBytes& special) {
    const char* p = value.data();
    const char* const end = p + value.size();
    for (const char* s = special.Find(p, end); s < end; s = special.Find(p, end)) {
      Put(std::string_view(p, static_cast<std::size_t>(s - p)));
      const char escaped[2] = {'\\', *s == '\n' ? 'n' : *s == '\\' ? '\\' : separator};
      Put(std::string_view(escaped, 2));
      p = s + 1;
    }
    Put(std::string_view(p, static_cast<std::size_t>(end - p)));
  }

  // Writes what is buffered; false when any write failed.
  bool Flush() {
    if (used_ > 0 && ok_) WriteBuffer();
    return ok_;
  }

 private:
  void WriteBuffer() {
    ++writes_;
    if (writes_ == faults_.failWriteNumber) {
      ok_ = false;
      return;
    }
    const char* data = buffer_.get();
    std::size_t left = used_;
    while (left > 0) {
      const ssize_t n = ::write(fd_, data, left);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        ok_ = false;
        return;
      }
      data += n;
      left -= static_cast<std::size_t>(n);
    }
    used_ = 0;
  }

  const int fd_;
  const SaveFaults& faults_;
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;
  int writes_ = 0;
  bool ok_ = true;
};

// The file that a save replaces: the target of a symbolic link rather than the link.
std::filesystem::path SaveTarget(const std::string& path) {
  std::filesystem::path target(path);
  std::error_code error;
  if (std::filesystem::is_symlink(target, error)) {
    std::filesystem::path resolved = std::filesystem::canonical(target, error);
    if (!error) return resolved;
  }
  return target;
}

// Creates a new hidden file beside the target with the default permissions; -1 on failure.
int CreateTemporaryFile(const std::filesystem::path& target, std::string& temporaryPath) {
  static unsigned serial = 0;
  std::filesystem::path directory = target.parent_path();
  if (directory.empty()) directory = ".";
  std::string stem(1, '.');
  stem += target.filename().string();
  stem += '.';
  stem += std::to_string(::getpid());
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = stem;
    name += '.';
    name += std::to_string(++serial);
    name += ".tmp";
    temporaryPath = (directory / name).string();
    const int fd = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Makes the rename itself durable; a failure here leaves a complete file either way.
void SyncDirectory(const std::filesystem::path& target) {
  std::filesystem::path directory = target.parent_path();
  if (directory.empty()) directory = ".";
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool TTbo2::Save(const std::string& path, ProgressCounter* progress, const SaveFaults& faults) {
  const std::filesystem::path target = SaveTarget(path);
  struct stat existing {};
  const bool replacing = ::stat(target.c_str(), &existing) == 0;
  if (replacing && S_ISDIR(existing.st_mode)) return false;

  std::string temporaryPath;
  const int fd = CreateTemporaryFile(target, temporaryPath);
  if (fd < 0) return false;

  const SpecialBytes special('\n', '\\', Separator, Separator);
  // Names are decoded on loading like values but split at every separator, so a line feed or
  // backslash in a name is escaped (ordinary names are written as they are); a separator in a
  // name cannot be written.
  const SpecialBytes specialInNames('\n', '\\', '\n', '\\');
  const int columns = FieldCount();
  const std::string_view separator(&Separator, 1);

  BlockWriter out(fd, faults);
  for (int c = 1; c <= columns; ++c) {
    if (c > 1) out.Put(separator);
    out.PutEscaped(columns_.View(c), Separator, specialInNames);
  }
  out.Put(kLineEnd);
  if (progress != nullptr) {
    progress->count += columns;
    progress->ShowCount();
  }
  for (int r = 1; r <= RecordCount() && out.ok(); ++r) {
    for (int c = 1; c <= columns; ++c) {
      if (c > 1) out.Put(separator);
      out.PutEscaped(ValueAt(c, r), Separator, special);
    }
    out.Put(kLineEnd);
    if (progress != nullptr) {
      progress->count += columns;
      progress->ShowCount();
    }
  }

  bool saved = out.Flush();
  if (saved && replacing) ::fchmod(fd, existing.st_mode & 07777);  // best effort, as a copy
  saved = saved && ::fsync(fd) == 0;
  saved = ::close(fd) == 0 && saved;
  saved = saved && !faults.failRename && ::rename(temporaryPath.c_str(), target.c_str()) == 0;
  if (!saved) {
    ::unlink(temporaryPath.c_str());
    return false;
  }
  SyncDirectory(target);
  // Saving visits every record in turn and leaves the last one current, as callers expect.
  if (RecordCount() > 0) current_ = RecordCount();
  return true;
}

}  // namespace karteo
