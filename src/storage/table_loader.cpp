// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/table_loader.h"

#include <algorithm>
#include <cstring>

#include "storage/table_scan.h"

namespace karteo {
namespace {

// A column name was kept in a buffer of 65,536 bytes with its terminating NUL, a field in one
// of kLongestFieldValue + 1; longer ones keep their first bytes.
constexpr std::size_t kFieldLimit = kLongestFieldValue;
constexpr std::size_t kNameLimit = 65535;

}  // namespace

TableLoader::TableLoader(TTbo2& table, ProgressCounter* progress)
    : columnsOut_(&table.columns_),
      records_(table.records_),
      arena_(table.arena_),
      columns_(0),
      progress_(progress),
      base_(progress != nullptr ? progress->count : 0),
      separator_(table.Separator),
      special_('\r', '\n', '\\', table.Separator),
      scan_(table.Separator),
      fastLines_(table.Separator != '\r' && table.Separator != '\n' && table.Separator != '\\') {}

TableLoader::TableLoader(int columns, char separator, TTBOList& records, TableArena& arena)
    : columnsOut_(nullptr),
      records_(records),
      arena_(arena),
      columns_(columns),
      progress_(nullptr),
      base_(0),
      separator_(separator),
      special_('\r', '\n', '\\', separator),
      scan_(separator),
      fastLines_(separator != '\r' && separator != '\n' && separator != '\\'),
      fieldEnds_(static_cast<std::size_t>(columns) + 4),
      inRecords_(true) {}

std::size_t TableLoader::FeedNames(const char* data, std::size_t size) {
  if (inRecords_) return 0;
  return static_cast<std::size_t>(FeedNames(data, data + size) - data);
}

void TableLoader::Feed(const char* data, std::size_t size, std::uint64_t offset) {
  const char* p = data;
  const char* const end = data + size;
  if (!inRecords_) p = FeedNames(p, end);
  if (inRecords_) FeedRecords(p, end, data, offset);
}

void TableLoader::Finish(std::uint64_t size) {
  if (!inRecords_) CommitNames();  // the name still pending is dropped
  if (inLine_) {
    text_.resize(fieldStart_);
    if (!text_.empty()) text_.pop_back();  // the byte after the last kept field
    EndRecord();
  }
  if (progress_ != nullptr) {
    progress_->count = base_ + static_cast<long>(size);
    if (progress_->display) progress_->ShowCount();
  }
}

const char* TableLoader::FeedNames(const char* p, const char* end) {
  while (p < end) {
    const char b = *p++;
    if (b == '\r') continue;
    if (b == separator_ || b == '\n') {
      if (escape_) AppendName('\\');
      escape_ = false;
      names_.push_back(text_);
      text_.clear();
      if (b == '\n') {
        CommitNames();
        inRecords_ = true;
        fieldEnds_.resize(static_cast<std::size_t>(columns_) + 4);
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

void TableLoader::FeedRecords(const char* p, const char* end, const char* data,
                              std::uint64_t offset) {
  while (p < end) {
    if (!inLine_) {
      if (*p == '\r') {
        ++p;
        continue;
      }
      const char* next = nullptr;
      if (LoadLine(p, end, &next)) {
        p = next;
        RecordEnded(offset + static_cast<std::uint64_t>(p - data));
        continue;
      }
      inLine_ = true;
    }
    p = FeedLineBytes(p, end, data, offset);
  }
}

namespace {

constexpr int kWidth = RecordLineBytes::kWidth;

// Appends to ends[n..] the text offset base + i of every bit i of `separators`; n stops at
// `limit`. Four entries are written whether or not as many bits are set, so ends must hold
// limit + 4 entries; the common case thus takes no branch per separator.
void AddFieldEnds(std::uint32_t separators, std::uint32_t base, std::uint32_t* ends, int& n,
                  int limit) {
  // A sentinel bit past the mask bits, which stays, gives offset base + kWidth for the
  // entries not needed.
  constexpr std::uint64_t kSentinel = std::uint64_t{1} << kWidth;
  std::uint64_t bits = separators | kSentinel;
  std::uint32_t* const to = ends + n;
  int found = 0;
  for (int k = 0; k < 4; ++k) {
    const int at = __builtin_ctzll(bits);
    to[k] = base + static_cast<std::uint32_t>(at);
    found += at < kWidth;
    bits = (bits & (bits - 1)) | kSentinel;
  }
  n = std::min(n + found, limit);
  for (bits &= ~kSentinel; bits != 0 && n < limit; bits &= bits - 1) {
    ends[n++] = base + static_cast<std::uint32_t>(__builtin_ctzll(bits));
  }
}

}  // namespace

bool TableLoader::LoadLine(const char* p, const char* end, const char** next) {
  // A line that is not complete in the block, or longer than a field may be, is left to
  // the byte-wise path, and so is an escape before a CR.
  if (!fastLines_) return false;
  const std::size_t window = std::min(static_cast<std::size_t>(end - p), kFieldLimit + 1);
  const int columns = columns_;
  char* const block = arena_.Allocate(TTBOStringList::BlockSize(
      columns, window + static_cast<std::size_t>(columns) + 2 * kScanPadding));
  TTBOStringList record = TTBOStringList::InBlock(block, columns);
  char* const out = record.Text();
  const RecordLineBytes scan = scan_;  // a local copy stays in registers
  std::uint32_t* const ends = fieldEnds_.data();
  int stored = 0;
  // The line is copied kWidth bytes at a time as it is scanned. Its separators stay as the
  // bytes between entries; past a removed CR or a resolved escape the copy starts again
  // from there. Line byte in goes to out[o]. Once every column has its field, the surplus
  // fields are still copied (the window has room) but not kept.
  std::size_t in = 0;
  std::size_t o = 0;
  for (;;) {
    if (in >= window) break;
    RecordLineBytes::Masks masks = scan.CopyAndFind(p + in, out + o);
    if (window - in < static_cast<std::size_t>(kWidth)) {
      const std::uint32_t inside = (1u << (window - in)) - 1;
      masks.separators &= inside;
      masks.others &= inside;
    }
    if (masks.others == 0) {
      if (window - in < static_cast<std::size_t>(kWidth)) break;
      if (masks.separators != 0)
        AddFieldEnds(masks.separators, static_cast<std::uint32_t>(o), ends, stored, columns);
      in += kWidth;
      o += kWidth;
      continue;
    }
    const int k = __builtin_ctz(masks.others);
    AddFieldEnds(masks.separators & ((1u << k) - 1), static_cast<std::uint32_t>(o), ends, stored,
                 columns);
    const std::size_t at = in + static_cast<std::size_t>(k);
    const char b = p[at];
    // A CR is dropped; mostly it is the one before the line feed.
    const bool lineEnd = b == '\n' || (b == '\r' && at + 1 < window && p[at + 1] == '\n');
    if (lineEnd) {
      if (stored < columns) ends[stored++] = static_cast<std::uint32_t>(o) + k;
      const std::size_t text =
          record.EndEntries(std::span<const std::uint32_t>(ends, stored), separator_);
      arena_.Shrink(block, TTBOStringList::BlockSize(columns, text));
      records_.PushBack(std::move(record));
      *next = p + at + (b == '\n' ? 1 : 2);
      return true;
    }
    if (b == '\r') {
      in = at + 1;
      o += static_cast<std::size_t>(k);
      continue;
    }
    if (at + 1 >= window || p[at + 1] == '\r') break;  // an escape the byte-wise path resolves
    const char escaped = p[at + 1];
    out[o + k] = escaped == 'n' || escaped == 'N' ? '\n' : escaped;
    in = at + 2;
    o += static_cast<std::size_t>(k) + 1;
  }
  arena_.Shrink(block, 0);
  return false;
}

const char* TableLoader::FeedLineBytes(const char* p, const char* end, const char* data,
                                       std::uint64_t offset) {
  while (p < end) {
    if (escape_) {
      const char b = *p++;
      if (b == '\r') continue;  // dropped before the escape is looked at
      escape_ = false;
      const char literal = b == 'n' || b == 'N' ? '\n' : b;
      AppendToField(&literal, 1);
      continue;
    }
    const char* run = p;
    p = special_.Find(p, end);
    AppendToField(run, static_cast<std::size_t>(p - run));
    if (p == end) break;
    const char b = *p++;
    if (b == '\r') continue;
    if (b == separator_) {
      EndField();
    } else if (b == '\n') {
      EndField();
      if (!text_.empty()) text_.pop_back();
      EndRecord();
      RecordEnded(offset + static_cast<std::uint64_t>(p - data));
      return p;
    } else {
      escape_ = true;
    }
  }
  return p;
}

void TableLoader::CommitNames() {
  const std::vector<std::string_view> views(names_.begin(), names_.end());
  columns_ = static_cast<int>(views.size());
  if (columnsOut_ != nullptr) *columnsOut_ = TTBOStringList::Of(views, columns_);
  names_.clear();
}

void TableLoader::AppendName(char b) {
  if (text_.size() < kNameLimit) text_.push_back(b);
}

void TableLoader::AppendToField(const char* bytes, std::size_t size) {
  const std::size_t length = text_.size() - fieldStart_;
  if (length < kFieldLimit) text_.append(bytes, std::min(size, kFieldLimit - length));
}

void TableLoader::EndField() {
  if (static_cast<int>(ends_.size()) < columns_) {
    ends_.push_back(static_cast<std::uint32_t>(text_.size()));
    text_.push_back(separator_);
    fieldStart_ = text_.size();
  } else {
    text_.resize(fieldStart_);
  }
}

void TableLoader::EndRecord() {
  const int columns = columns_;
  char* const block = arena_.Allocate(
      TTBOStringList::BlockSize(columns, text_.size() + static_cast<std::size_t>(columns)));
  TTBOStringList record = TTBOStringList::InBlock(block, columns);
  if (!text_.empty()) std::memcpy(record.Text(), text_.data(), text_.size());
  const std::size_t text = record.EndEntries(ends_, separator_);
  arena_.Shrink(block, TTBOStringList::BlockSize(columns, text));
  records_.PushBack(std::move(record));
  text_.clear();
  ends_.clear();
  fieldStart_ = 0;
  inLine_ = false;
}

void TableLoader::RecordEnded(std::uint64_t offset) {
  if (progress_ == nullptr) return;
  progress_->count = base_ + static_cast<long>(offset);
  if (progress_->display) progress_->ShowCount();
}

}  // namespace karteo
