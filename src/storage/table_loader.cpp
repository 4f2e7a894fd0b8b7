#include "storage/table_loader.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "storage/table_scan.h"

namespace karteo {
namespace {

// The loader of the stored files kept a field in a buffer of 65,538 bytes, a column name in
// one of 65,536 (each with its terminating NUL); longer ones keep their first bytes.
constexpr std::size_t kFieldLimit = 65537;
constexpr std::size_t kNameLimit = 65535;

}  // namespace

TableLoader::TableLoader(TTbo2& table, ProgressCounter* progress)
    : table_(table),
      progress_(progress),
      base_(progress != nullptr ? progress->count : 0),
      separator_(table.Separator),
      special_('\r', '\n', '\\', table.Separator) {}

void TableLoader::Feed(const char* data, std::size_t size, std::uint64_t offset) {
  const char* p = data;
  const char* const end = data + size;
  if (!inRecords_) p = FeedNames(p, end);
  if (inRecords_) FeedRecords(p, end, data, offset);
}

void TableLoader::Finish(std::uint64_t size) {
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
      table_.columns_.Append(text_);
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

void Copy16(char* to, const char* from) {
#if defined(__SSE2__)
  _mm_storeu_si128(reinterpret_cast<__m128i*>(to),
                   _mm_loadu_si128(reinterpret_cast<const __m128i*>(from)));
#else
  std::memcpy(to, from, 16);
#endif
}

}  // namespace

bool TableLoader::LoadLine(const char* p, const char* end, const char** next) {
  // A line that is not complete in the block, or longer than a field may be, is left to
  // the byte-wise path, and so is an escape before a CR.
  const std::size_t window = std::min(static_cast<std::size_t>(end - p), kFieldLimit + 1);
  const int columns = table_.columns_.Count();
  char* const block = table_.arena_.Allocate(TTBOStringList::BlockSize(
      columns, window + static_cast<std::size_t>(columns) + 2 * kScanPadding));
  TTBOStringList record = TTBOStringList::InBlock(block, columns);
  char* const out = record.Text();
  // The line is copied 16 bytes at a time as it is scanned. Its separators stay as the
  // bytes between entries; a removed backslash or CR shifts the rest of the line, whose
  // bytes are then copied again. Line byte i goes to out[i - removed].
  std::size_t removed = 0;
  std::size_t taken = 0;  // bytes before this offset belong to an escape already handled
  int stored = 0;
  std::size_t textEnd = 0;  // end of the last field kept
  // Once every column has its field the rest of the line is dropped; its escapes are still
  // followed, since one of them may take the line feed.
  bool full = false;
  for (std::size_t base = 0; base < window; base += 16) {
    std::uint32_t mask = special_.Mask(p + base);
    if (window - base < 16) mask &= (1u << (window - base)) - 1;
    if (!full) {
      const std::size_t from = std::max(base, taken);  // an escape may have taken byte base
      Copy16(out + from - removed, p + from);
    }
    for (; mask != 0; mask &= mask - 1) {
      const std::size_t at = base + static_cast<std::size_t>(__builtin_ctz(mask));
      if (at < taken) continue;
      const char b = p[at];
      if (b == '\n') {
        if (!full) {
          textEnd = at - removed;
          record.SetEnd(++stored, textEnd, false);
        }
        CloseAbsentEntries(record, stored, textEnd);
        table_.arena_.Shrink(block, TTBOStringList::BlockSize(columns, record.TextSize()));
        table_.records_.records_.push_back(std::move(record));
        *next = p + at + 1;
        return true;
      }
      if (b == '\\') {
        if (at + 1 >= window || p[at + 1] == '\r') break;
        taken = at + 2;
        if (full) continue;
        const char escaped = p[at + 1];
        out[at - removed] = escaped == 'n' || escaped == 'N' ? '\n' : escaped;
        ++removed;
        Copy16(out + taken - removed, p + taken);
      } else if (full) {
        continue;
      } else if (b == '\r') {
        ++removed;
        Copy16(out + at + 1 - removed, p + at + 1);
      } else {
        textEnd = at - removed;
        record.SetEnd(++stored, textEnd, false);
        full = stored == columns;
      }
    }
    if (mask != 0) break;  // an escape the byte-wise path must resolve
  }
  table_.arena_.Shrink(block, 0);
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

void TableLoader::AppendName(char b) {
  if (text_.size() < kNameLimit) text_.push_back(b);
}

void TableLoader::AppendToField(const char* bytes, std::size_t size) {
  const std::size_t length = text_.size() - fieldStart_;
  if (length < kFieldLimit) text_.append(bytes, std::min(size, kFieldLimit - length));
}

void TableLoader::EndField() {
  if (static_cast<int>(ends_.size()) < table_.columns_.Count()) {
    ends_.push_back(static_cast<std::uint32_t>(text_.size()));
    text_.push_back(separator_);
    fieldStart_ = text_.size();
  } else {
    text_.resize(fieldStart_);
  }
}

void TableLoader::EndRecord() {
  const int columns = table_.columns_.Count();
  char* const block = table_.arena_.Allocate(
      TTBOStringList::BlockSize(columns, text_.size() + static_cast<std::size_t>(columns)));
  TTBOStringList record = TTBOStringList::InBlock(block, columns);
  if (!text_.empty()) std::memcpy(record.Text(), text_.data(), text_.size());
  const int stored = static_cast<int>(ends_.size());
  for (int i = 0; i < stored; ++i) record.SetEnd(i + 1, ends_[static_cast<std::size_t>(i)], false);
  CloseAbsentEntries(record, stored, stored == 0 ? 0 : ends_.back());
  table_.arena_.Shrink(block, TTBOStringList::BlockSize(columns, record.TextSize()));
  table_.records_.records_.push_back(std::move(record));
  text_.clear();
  ends_.clear();
  fieldStart_ = 0;
  inLine_ = false;
}

void TableLoader::CloseAbsentEntries(TTBOStringList& record, int stored, std::size_t end) const {
  const int columns = table_.columns_.Count();
  char* const out = record.Text();
  for (int j = stored + 1; j <= columns; ++j) {
    if (j > 1) out[end++] = separator_;
    record.SetEnd(j, end, true);
  }
}

void TableLoader::RecordEnded(std::uint64_t offset) {
  if (progress_ == nullptr) return;
  progress_->count = base_ + static_cast<long>(offset);
  if (progress_->display) progress_->ShowCount();
}

}  // namespace karteo
