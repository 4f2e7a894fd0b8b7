// Loading of the table text format. The file is read in large blocks and parsed by a small
// state machine that keeps its state across block boundaries, so a field may span blocks.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "storage/ttbo2.h"

namespace karteo {
namespace {

constexpr std::size_t kReadBlockSize = 1024 * 1024;
// The loader of the stored files kept a field in a buffer of 65,538 bytes, a column name in
// one of 65,536 (each with its terminating NUL); longer ones keep their first bytes.
constexpr std::size_t kFieldLimit = 65537;
constexpr std::size_t kNameLimit = 65535;
// Ctrl-Z ends a text file, as it did for the programs that wrote the first card files.
constexpr char kEndOfFile = 26;

// Turns the bytes of a table file (without anything from the first Ctrl-Z on) into column
// names and records, handed to a sink:
//   void AddColumn(std::string_view name); int ColumnCount() const; void BeginRecord();
//   void StoreField(int column, std::string_view value); void RecordEnded(uint64_t offset);
template <typename Sink>
class TableParser {
 public:
  TableParser(char separator, Sink& sink) : separator_(separator), sink_(sink) {
    special_.fill(false);
    for (char c : {'\r', '\n', '\\', separator}) special_[static_cast<unsigned char>(c)] = true;
  }

  // Parses the next bytes of the file; offset is the file position of data[0].
  void Feed(const char* data, std::size_t size, std::uint64_t offset) {
    const char* p = data;
    const char* const end = data + size;
    if (!inRecords_) p = FeedNames(p, end);
    if (inRecords_) FeedRecords(p, end, data, offset);
  }

 private:
  const char* FeedNames(const char* p, const char* end) {
    while (p < end) {
      const char b = *p++;
      if (b == '\r') continue;
      if (b == separator_ || b == '\n') {
        if (escape_) AppendLimited('\\', kNameLimit);
        escape_ = false;
        sink_.AddColumn(piece_);
        piece_.clear();
        if (b == '\n') {
          inRecords_ = true;
          return p;
        }
        continue;
      }
      if (escape_) {
        escape_ = false;
        if (b == 'n') {
          AppendLimited('\n', kNameLimit);
        } else if (b == '\\') {
          AppendLimited('\\', kNameLimit);
        } else {
          AppendLimited('\\', kNameLimit);
          AppendLimited(b, kNameLimit);
        }
      } else if (b == '\\') {
        escape_ = true;
      } else {
        AppendLimited(b, kNameLimit);
      }
    }
    return p;
  }

  void FeedRecords(const char* p, const char* end, const char* data, std::uint64_t offset) {
    while (p < end) {
      if (!inLine_) {
        if (*p == '\r') {
          ++p;
          continue;
        }
        inLine_ = true;
        field_ = 0;
        sink_.BeginRecord();
      }
      if (escape_) {
        const char b = *p++;
        if (b == '\r') continue;  // dropped before the escape is looked at
        escape_ = false;
        AppendLimited(b == 'n' || b == 'N' ? '\n' : b, kFieldLimit);
        continue;
      }
      const char* run = p;
      while (p < end && !special_[static_cast<unsigned char>(*p)]) ++p;
      AppendLimited(run, static_cast<std::size_t>(p - run), kFieldLimit);
      if (p == end) break;
      const char b = *p++;
      if (b == '\r') continue;
      if (b == separator_) {
        StoreField();
      } else if (b == '\n') {
        StoreField();
        inLine_ = false;
        sink_.RecordEnded(offset + static_cast<std::uint64_t>(p - data));
      } else {
        escape_ = true;
      }
    }
  }

  void StoreField() {
    ++field_;
    if (field_ <= sink_.ColumnCount()) sink_.StoreField(field_, piece_);
    piece_.clear();
  }

  void AppendLimited(char b, std::size_t limit) {
    if (piece_.size() < limit) piece_.push_back(b);
  }
  void AppendLimited(const char* bytes, std::size_t size, std::size_t limit) {
    if (piece_.size() < limit) piece_.append(bytes, std::min(size, limit - piece_.size()));
  }

  const char separator_;
  Sink& sink_;
  std::array<bool, 256> special_;
  std::string piece_;  // the name or field being read, escapes resolved
  bool inRecords_ = false;
  bool escape_ = false;
  bool inLine_ = false;
  int field_ = 0;  // fields of the current record line ended so far
};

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
  const std::unique_ptr<char[]> block(new char[blockSize]);
  long size = ReadBlock(fd, block.get(), blockSize);
  if (size < 0) return false;
  Clear();

  // The sink fills this table directly; a local class shares the member function's access.
  struct Sink {
    TTbo2& table;
    ProgressCounter* progress;
    long base;
    void AddColumn(std::string_view name) { table.columns_.Append(std::string(name)); }
    int ColumnCount() const { return table.columns_.Count(); }
    void BeginRecord() {
      TTBOStringList& record = table.records_.records_.emplace_back();
      record.entries_.resize(static_cast<std::size_t>(ColumnCount()));
    }
    void StoreField(int column, std::string_view value) {
      table.records_.records_.back().entries_[static_cast<std::size_t>(column - 1)].emplace(value);
    }
    void RecordEnded(std::uint64_t offset) {
      if (progress == nullptr) return;
      progress->count = base + static_cast<long>(offset);
      if (progress->display) progress->ShowCount();
    }
  } sink{*this, progress, progress != nullptr ? progress->count : 0};

  TableParser<Sink> parser(Separator, sink);
  std::uint64_t offset = 0;
  while (size > 0) {
    std::size_t length = static_cast<std::size_t>(size);
    const void* endOfFile = std::memchr(block.get(), kEndOfFile, length);
    if (endOfFile != nullptr)
      length = static_cast<std::size_t>(static_cast<const char*>(endOfFile) - block.get());
    parser.Feed(block.get(), length, offset);
    offset += length;
    if (endOfFile != nullptr) break;
    size = ReadBlock(fd, block.get(), blockSize);
    if (size < 0) {
      Clear();
      return false;
    }
  }
  // A column name or field still pending at the end of the file is dropped with the parser.
  current_ = RecordCount();
  if (progress != nullptr) {
    progress->count = sink.base + static_cast<long>(offset);
    if (progress->display) progress->ShowCount();
  }
  return true;
}

}  // namespace karteo
