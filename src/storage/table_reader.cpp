// SPDX-License-Identifier: GPL-3.0-or-later
// Loading of the table text format: the file is read in large blocks and handed to the
// table loader; a large file is parsed on several threads while it is read.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "platform/files.h"
#include "storage/table_loader.h"
#include "storage/table_parallel_load.h"
#include "storage/ttbo2.h"

namespace karteo {
namespace {

// Small enough to stay in the processor's cache while the loader copies its lines out.
constexpr std::size_t kReadBlockSize = 256 * 1024;
// Ctrl-Z ends a text file, as it did for the programs that wrote the first card files.
constexpr char kEndOfFile = 26;

class FileCloser {
 public:
  explicit FileCloser(int fd) : fd_(fd) {}
  ~FileCloser() { ::close(fd_); }
  FileCloser(const FileCloser&) = delete;
  FileCloser& operator=(const FileCloser&) = delete;

 private:
  int fd_;
};

}  // namespace

long ReadTableBytes(int fd, char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t n = ::read(fd, buffer, size);
    if (n >= 0 || errno != EINTR) return static_cast<long>(n);
  }
}

bool TTbo2::Load(const std::string& path, ProgressCounter* progress) {
  // Only a regular file: a FIFO would wait for a writer, a device such as /dev/zero would
  // never end.
  std::uint64_t fileSize = 0;
  const int fd = OpenRegularFile(path, &fileSize);
  if (fd < 0) return false;
  FileCloser closer(fd);
  if (fileSize > LargestFileToHold()) {
    errno = EFBIG;
    return false;
  }
  const ParallelLoadShape shape = ParallelLoadShapeFor(fileSize);
  if (shape.workers > 0) return ParallelTableLoad::Run(*this, fd, fileSize, progress, shape);

  // Small files (most index tables) need no large block.
  const std::size_t blockSize =
      fileSize < kReadBlockSize ? static_cast<std::size_t>(fileSize) + 1 : kReadBlockSize;
  const std::unique_ptr<char[]> block(new char[blockSize + kScanPadding]);
  std::memset(block.get() + blockSize, 0, kScanPadding);
  // Bytes appended while the file is read are not taken, so a file that another program keeps
  // writing ends too.
  std::uint64_t left = fileSize;
  long size = ReadTableBytes(fd, block.get(),
                             static_cast<std::size_t>(std::min<std::uint64_t>(blockSize, left)));
  if (size < 0) return false;
  left -= static_cast<std::uint64_t>(size);
  Clear();
  // The records take about the file's bytes plus their entry offsets.
  const auto reserve = static_cast<std::size_t>(fileSize);
  arena_.Reserve(reserve + reserve / 8);

  TableLoader loader(*this, progress);
  std::uint64_t offset = 0;
  while (size > 0) {
    std::size_t length = static_cast<std::size_t>(size);
    const void* endOfFile = std::memchr(block.get(), kEndOfFile, length);
    if (endOfFile != nullptr)
      length = static_cast<std::size_t>(static_cast<const char*>(endOfFile) - block.get());
    loader.Feed(block.get(), length, offset);
    offset += length;
    if (endOfFile != nullptr || left == 0) break;
    size = ReadTableBytes(fd, block.get(),
                          static_cast<std::size_t>(std::min<std::uint64_t>(blockSize, left)));
    if (size < 0) {
      Clear();
      return false;
    }
    left -= static_cast<std::uint64_t>(size);
  }
  loader.Finish(offset);
  current_ = RecordCount();
  return true;
}

}  // namespace karteo
