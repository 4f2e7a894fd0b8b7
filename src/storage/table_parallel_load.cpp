// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/table_parallel_load.h"

#include <sched.h>
#include <sys/mman.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <utility>
#include <vector>

#include "storage/table_loader.h"

namespace karteo {
namespace {

// Below this a file loads on one thread in a few milliseconds.
constexpr std::uint64_t kParallelFrom = 2 * 1024 * 1024;
constexpr int kMostWorkers = 8;
constexpr std::size_t kSmallestSegment = 512 * 1024;
constexpr std::size_t kLargestSegment = 2 * 1024 * 1024;
// Ctrl-Z ends a text file, as in the one-thread load.
constexpr char kEndOfFile = 26;

int ProcessorsToRunOn() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (::sched_getaffinity(0, sizeof(set), &set) != 0) return 1;
  return std::max(1, CPU_COUNT(&set));
}

// Memory for one segment, mapped and unmapped whole: heap blocks of this size, once freed,
// would stay resident in the process after the load.
class SegmentBuffer {
 public:
  SegmentBuffer() = default;
  explicit SegmentBuffer(std::size_t size) : size_(size) {
    void* mapped =
        ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    data_ = static_cast<char*>(mapped);
  }
  ~SegmentBuffer() {
    if (data_ != nullptr) ::munmap(data_, size_);
  }
  SegmentBuffer(SegmentBuffer&& other) noexcept
      : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}
  SegmentBuffer& operator=(SegmentBuffer&& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    return *this;
  }
  SegmentBuffer(const SegmentBuffer&) = delete;
  SegmentBuffer& operator=(const SegmentBuffer&) = delete;

  char* data() const { return data_; }
  std::size_t size() const { return size_; }

 private:
  char* data_ = nullptr;
  std::size_t size_ = 0;
};

// One segment's record lines and what a worker made of them.
struct Part {
  SegmentBuffer bytes;    // the segment with what the last one left over in front
  std::size_t begin = 0;  // the record lines are bytes[begin, end)
  std::size_t end = 0;
  bool last = false;          // the file ends with these bytes, maybe within a line
  std::uint64_t fileEnd = 0;  // the file position after them
  TTBOList records;
  TableArena arena;
  std::exception_ptr error;
  bool done = false;
};

}  // namespace

ParallelLoadShape ParallelLoadShapeFor(std::uint64_t fileSize) {
  const int processors = ProcessorsToRunOn();
  if (fileSize < kParallelFrom || processors < 2) return {};
  ParallelLoadShape shape;
  shape.workers = std::min(processors, kMostWorkers);
  shape.segmentBytes = std::clamp<std::size_t>(
      static_cast<std::size_t>(fileSize / (static_cast<std::uint64_t>(shape.workers) * 8)),
      kSmallestSegment, kLargestSegment);
  return shape;
}

std::size_t EndOfLastRecordLine(const char* data, std::size_t size) {
  std::size_t end = size;
  while (end > 0) {
    const void* found = ::memrchr(data, '\n', end);
    if (found == nullptr) return 0;
    const std::size_t lineFeed = static_cast<std::size_t>(static_cast<const char*>(found) - data);
    // The backslashes just before it, CRs dropped: an odd number escapes the line feed. The byte
    // before them is no escape, or it is the start of a line, where no escape is pending.
    std::size_t before = lineFeed;
    std::size_t backslashes = 0;
    while (before > 0 && (data[before - 1] == '\\' || data[before - 1] == '\r')) {
      backslashes += data[before - 1] == '\\';
      --before;
    }
    if (backslashes % 2 == 0) return lineFeed + 1;
    end = before;
  }
  return 0;
}

namespace {

// The workers and the parts in file order. The reading thread adds parts and joins the parsed
// ones to the table in order; a part's bytes go back to a pool for the next segment, so the
// load holds at most a few segments besides the table.
class Pipeline {
 public:
  Pipeline(TTbo2& table, int workers, std::size_t inFlight)
      : columns_(table.FieldCount()), separator_(table.Separator), inFlight_(inFlight) {
    threads_.reserve(static_cast<std::size_t>(workers));
    for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { Work(); });
  }
  ~Pipeline() { Stop(); }
  Pipeline(const Pipeline&) = delete;
  Pipeline& operator=(const Pipeline&) = delete;

  SegmentBuffer TakeBuffer() {
    std::lock_guard lock(mutex_);
    if (pool_.empty()) return {};
    SegmentBuffer buffer = std::move(pool_.back());
    pool_.pop_back();
    return buffer;
  }

  void GiveBuffer(SegmentBuffer buffer) {
    std::lock_guard lock(mutex_);
    pool_.push_back(std::move(buffer));
  }

  void Add(std::unique_ptr<Part> part) {
    std::unique_lock lock(mutex_);
    // At most inFlight_ parts wait for their turn: the next one to join must be done first.
    wake_.wait(lock, [this] { return parts_.size() < inFlight_ || parts_.front()->done; });
    parts_.push_back(std::move(part));
    queue_.push_back(parts_.back().get());
    work_.notify_one();
  }

  // Hands every part that is parsed and has all before it joined to `join`, in file order; with
  // `all`, waits for every part. A worker's error is raised here.
  template <typename JoinPart>
  void Join(bool all, JoinPart join) {
    std::unique_lock lock(mutex_);
    for (;;) {
      if (all) wake_.wait(lock, [this] { return parts_.empty() || parts_.front()->done; });
      if (parts_.empty() || !parts_.front()->done) return;
      std::unique_ptr<Part> part = std::move(parts_.front());
      parts_.pop_front();
      wake_.notify_all();
      lock.unlock();
      if (part->error) {
        Stop();
        std::rethrow_exception(part->error);
      }
      join(*part);
      lock.lock();
      pool_.push_back(std::move(part->bytes));
    }
  }

  // Ends the workers; parts not yet parsed are dropped.
  void Stop() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
      queue_.clear();
    }
    work_.notify_all();
    threads_.clear();
  }

 private:
  void Work() {
    for (;;) {
      Part* part = nullptr;
      {
        std::unique_lock lock(mutex_);
        work_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        part = queue_.front();
        queue_.pop_front();
      }
      Parse(*part);
      {
        std::lock_guard lock(mutex_);
        part->done = true;
      }
      wake_.notify_all();
    }
  }

  void Parse(Part& part) const {
    try {
      const std::size_t size = part.end - part.begin;
      // About the bytes plus the entry offsets of short records; pages not written stay unused.
      part.arena.Reserve(size + size / 2 + 4096);
      TableLoader loader(columns_, separator_, part.records, part.arena);
      loader.Feed(part.bytes.data() + part.begin, size, 0);
      if (part.last) loader.Finish(size);
    } catch (...) {
      part.error = std::current_exception();
    }
  }

  const int columns_;
  const char separator_;
  const std::size_t inFlight_;
  std::mutex mutex_;
  std::condition_variable work_;             // a part to parse, or stopping
  std::condition_variable wake_;             // a part parsed or joined
  std::deque<std::unique_ptr<Part>> parts_;  // added, not yet joined, in file order
  std::deque<Part*> queue_;                  // added, not yet taken by a worker
  std::vector<SegmentBuffer> pool_;
  bool stopping_ = false;
  std::vector<std::jthread> threads_;  // last: they end before the rest goes
};

}  // namespace

bool ParallelTableLoad::Run(TTbo2& table, int fd, std::uint64_t fileSize, ProgressCounter* progress,
                            const ParallelLoadShape& shape) {
  const long base = progress != nullptr ? progress->count : 0;
  TableLoader names(table, progress);
  std::unique_ptr<Pipeline> pipeline;
  auto progressed = [&](std::uint64_t fileEnd) {
    if (progress == nullptr) return;
    progress->count = base + static_cast<long>(fileEnd);
    if (progress->display) progress->ShowCount();
  };
  auto join = [&](Part& part) {
    table.records_.Splice(std::move(part.records));
    table.arena_.Take(std::move(part.arena));
    progressed(part.fileEnd);
  };

  std::vector<char> carry;     // the start of a record line that the last segment left over
  std::uint64_t position = 0;  // the file position of the next segment's first byte
  std::uint64_t left = fileSize;
  bool cleared = false;
  for (;;) {
    // A line longer than a segment makes the next read as long as what is carried over, so
    // that the carried bytes are copied a few times only.
    const auto wanted = static_cast<std::size_t>(
        std::min<std::uint64_t>(std::max(shape.segmentBytes, carry.size()), left));
    SegmentBuffer bytes = pipeline ? pipeline->TakeBuffer() : SegmentBuffer();
    const std::size_t size = carry.size() + wanted + kScanPadding;
    // Room for a carried-over line besides the segment, so that the buffers go round the pool.
    if (bytes.size() < size)
      bytes = SegmentBuffer(std::max(size, shape.segmentBytes * 5 / 4 + kScanPadding));
    if (!carry.empty()) std::memcpy(bytes.data(), carry.data(), carry.size());
    const long read = wanted == 0 ? 0 : ReadTableBytes(fd, bytes.data() + carry.size(), wanted);
    if (read < 0) {
      pipeline.reset();
      // As the one-thread load: a table is unchanged when the first read fails.
      if (cleared) table.Clear();
      return false;
    }
    if (!cleared) table.Clear();
    cleared = true;
    left -= static_cast<std::uint64_t>(read);
    const std::uint64_t start = position - carry.size();  // the file position of bytes[0]
    std::size_t length = carry.size() + static_cast<std::size_t>(read);
    bool last = read == 0 || left == 0;
    const void* endOfFile =
        std::memchr(bytes.data() + carry.size(), kEndOfFile, static_cast<std::size_t>(read));
    if (endOfFile != nullptr) {
      length = static_cast<std::size_t>(static_cast<const char*>(endOfFile) - bytes.data());
      last = true;
    }
    position = start + length;
    carry.clear();

    std::size_t begin = 0;
    if (!names.InRecords()) {
      begin = names.FeedNames(bytes.data(), length);
      if (!names.InRecords()) {
        if (last) break;
        continue;
      }
      // Two parts per worker: a worker that the system holds back for a moment does not stop
      // the reading at once.
      pipeline = std::make_unique<Pipeline>(table, shape.workers,
                                            static_cast<std::size_t>(shape.workers) * 2);
    }
    const std::size_t end =
        last ? length : begin + EndOfLastRecordLine(bytes.data() + begin, length - begin);
    carry.assign(bytes.data() + end, bytes.data() + length);
    auto part = std::make_unique<Part>();
    part->bytes = std::move(bytes);
    part->begin = begin;
    part->end = end;
    part->last = last;
    part->fileEnd = start + end;
    if (end > begin || last) {
      pipeline->Add(std::move(part));
    } else {
      pipeline->GiveBuffer(std::move(part->bytes));
    }
    pipeline->Join(last, join);
    if (last) break;
  }
  if (!names.InRecords()) {
    names.Finish(position);
  } else {
    pipeline.reset();
    progressed(position);
  }
  table.current_ = table.RecordCount();
  return true;
}

}  // namespace karteo
