// Loading of the table text format: the file is read in large blocks and handed to the
// table loader.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "storage/table_loader.h"
#include "storage/ttbo2.h"

namespace karteo {
namespace {

// Small enough to stay in the processor's cache while the loader copies its lines out.
constexpr std::size_t kReadBlockSize = 256 * 1024;
// Ctrl-Z ends a text file, as it did for the programs that wrote the first card files.
constexpr char kEndOfFile = 26;

// read(2) that retries after a signal.
long ReadBlock(int fd, char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t n = ::read(fd, buffer, size);
    if (n >= 0 || errno != EINTR) return static_cast<long>(n);
  }
}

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

bool TTbo2::Load(const std::string& path, ProgressCounter* progress) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  FileCloser closer(fd);
  struct stat status {};
  if (::fstat(fd, &status) != 0 || S_ISDIR(status.st_mode)) return false;

  // Small files (most index tables) need no large block.
  const std::size_t blockSize =
      S_ISREG(status.st_mode) && static_cast<std::uint64_t>(status.st_size) < kReadBlockSize
          ? static_cast<std::size_t>(status.st_size) + 1
          : kReadBlockSize;
  const std::unique_ptr<char[]> block(new char[blockSize + kScanPadding]);
  std::memset(block.get() + blockSize, 0, kScanPadding);
  long size = ReadBlock(fd, block.get(), blockSize);
  if (size < 0) return false;
  Clear();
  if (S_ISREG(status.st_mode)) {
    // The records take about the file's bytes plus their entry offsets.
    const auto fileSize = static_cast<std::size_t>(status.st_size);
    arena_.Reserve(fileSize + fileSize / 8);
  }

  TableLoader loader(*this, progress);
  std::uint64_t offset = 0;
  while (size > 0) {
    std::size_t length = static_cast<std::size_t>(size);
    const void* endOfFile = std::memchr(block.get(), kEndOfFile, length);
    if (endOfFile != nullptr)
      length = static_cast<std::size_t>(static_cast<const char*>(endOfFile) - block.get());
    loader.Feed(block.get(), length, offset);
    offset += length;
    if (endOfFile != nullptr) break;
    size = ReadBlock(fd, block.get(), blockSize);
    if (size < 0) {
      Clear();
      return false;
    }
  }
  loader.Finish(offset);
  current_ = RecordCount();
  return true;
}

}  // namespace karteo
