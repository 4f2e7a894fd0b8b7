// SPDX-License-Identifier: GPL-3.0-or-later
// Saving in the table text format, through a file replacement: a failed save (full disk,
// vanished directory) never replaces a good file with a partial one.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "platform/files.h"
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
      errno = ENOSPC;  // the injected write fails as on a full disk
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

}  // namespace

bool TTbo2::Save(const std::string& path, ProgressCounter* progress, const SaveFaults& faults) {
  FileReplacement replacement(path, {.targetNotWritable = faults.targetNotWritable,
                                     .noTemporaryFile = faults.noTemporaryFile,
                                     .failRename = faults.failRename});
  const int fd = replacement.Descriptor();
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

  if (!out.Flush() || !replacement.Commit()) return false;
  // Saving visits every record in turn and leaves the last one current, as callers expect.
  if (RecordCount() > 0) current_ = RecordCount();
  return true;
}

}  // namespace karteo
