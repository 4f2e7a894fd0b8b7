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
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The first byte at or after p that is one of the four bytes the record syntax looks at.
class SpecialByteFinder {
 public:
  explicit SpecialByteFinder(char separator) : separator_(separator) {
    special_.fill(false);
    for (char c : {'\r', '\n', '\\', separator}) special_[static_cast<unsigned char>(c)] = true;
  }

  const char* Find(const char* p, const char* end) const {
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i separator = _mm_set1_epi8(separator_);
    while (end - p >= 16) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      const __m128i hits = _mm_or_si128(
          _mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf)),
          _mm_or_si128(_mm_cmpeq_epi8(bytes, backslash), _mm_cmpeq_epi8(bytes, separator)));
      const int mask = _mm_movemask_epi8(hits);
      if (mask != 0) return p + __builtin_ctz(static_cast<unsigned>(mask));
      p += 16;
    }
#endif
    while (p < end && !special_[static_cast<unsigned char>(*p)]) ++p;
    return p;
  }

 private:
  char separator_;
  std::array<bool, 256> special_;
};

// Turns the bytes of a table file (without anything from the first Ctrl-Z on) into column
// names and records, handed to a sink:
//   void AddColumn(std::string_view name); int ColumnCount() const;
//   void AddRecord(const uint32_t* ends, int present, std::string_view text);
//   void RecordEnded(uint64_t offset);
// A record is handed over as the text of its stored fields and their end offsets.
template <typename Sink>
class TableParser {
 public:
  TableParser(char separator, Sink& sink)
      : separator_(separator), finder_(separator), sink_(sink) {}

  // Parses the next bytes of the file; offset is the file position of data[0].
  void Feed(const char* data, std::size_t size, std::uint64_t offset) {
    const char* p = data;
    const char* const end = data + size;
    if (!inRecords_) p = FeedNames(p, end);
    if (inRecords_) FeedRecords(p, end, data, offset);
  }

  // The file has ended: a record line without line feed keeps the fields a separator ended;
  // a pending field or column name is dropped.
  void Finish() {
    if (!inLine_) return;
    text_.resize(fieldStart_);
    EndRecord();
  }

 private:
  const char* FeedNames(const char* p, const char* end) {
    while (p < end) {
      const char b = *p++;
      if (b == '\r') continue;
      if (b == separator_ || b == '\n') {
        if (escape_) AppendName('\\');
        escape_ = false;
        sink_.AddColumn(text_);
        text_.clear();
        if (b == '\n') {
          inRecords_ = true;
          return p;
        }
        continue;
      }
      if (escape_) {
        escape_ = false;
        if (b == 'n') {
          AppendName('\n');
        } else if (b == '\\') {
          AppendName('\\');
        } else {
          AppendName('\\');
          AppendName(b);
        }
      } else if (b == '\\') {
        escape_ = true;
      } else {
        AppendName(b);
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
      }
      if (escape_) {
        const char b = *p++;
        if (b == '\r') continue;  // dropped before the escape is looked at
        escape_ = false;
        const char literal = b == 'n' || b == 'N' ? '\n' : b;
        AppendToField(&literal, 1);
        continue;
      }
      const char* run = p;
      p = finder_.Find(p, end);
      AppendToField(run, static_cast<std::size_t>(p - run));
      if (p == end) break;
      const char b = *p++;
      if (b == '\r') continue;
      if (b == separator_) {
        EndField();
      } else if (b == '\n') {
        EndField();
        EndRecord();
        sink_.RecordEnded(offset + static_cast<std::uint64_t>(p - data));
      } else {
        escape_ = true;
      }
    }
  }

  void AppendName(char b) {
    if (text_.size() < kNameLimit) text_.push_back(b);
  }

  void AppendToField(const char* bytes, std::size_t size) {
    const std::size_t length = text_.size() - fieldStart_;
    if (length < kFieldLimit) text_.append(bytes, std::min(size, kFieldLimit - length));
  }

  // A separator or line feed ended a field: kept when its column exists, dropped otherwise.
  void EndField() {
    if (static_cast<int>(ends_.size()) < sink_.ColumnCount()) {
      ends_.push_back(static_cast<std::uint32_t>(text_.size()));
      fieldStart_ = text_.size();
    } else {
      text_.resize(fieldStart_);
    }
  }

  void EndRecord() {
    sink_.AddRecord(ends_.data(), static_cast<int>(ends_.size()), text_);
    text_.clear();
    ends_.clear();
    fieldStart_ = 0;
    inLine_ = false;
  }

  const char separator_;
  const SpecialByteFinder finder_;
  Sink& sink_;
  // The column name, or the stored fields of the record line, being read; escapes resolved.
  std::string text_;
  std::vector<std::uint32_t> ends_;  // end offsets in text_ of the stored fields
  std::size_t fieldStart_ = 0;       // where the field being read begins in text_
  bool inRecords_ = false;
  bool escape_ = false;
  bool inLine_ = false;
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
    void AddRecord(const std::uint32_t* ends, int present, std::string_view text) {
      table.records_.records_.push_back(
          TTBOStringList::Assemble(ends, present, ColumnCount(), text));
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
  parser.Finish();
  current_ = RecordCount();
  if (progress != nullptr) {
    progress->count = sink.base + static_cast<long>(offset);
    if (progress->display) progress->ShowCount();
  }
  return true;
}

}  // namespace karteo
