// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/ttbo2.h"

#include <algorithm>
#include <utility>

namespace karteo {

namespace {

// Loading fills chunks to this size; an insert splits a chunk that grows beyond the limit.
constexpr std::size_t kChunkFill = 256;
// A chunk that reaches 513 records is split into 256 and 257, so both halves have room for further
// inserts.
constexpr std::size_t kChunkLimit = 512;

}  // namespace

// Positions count from 1, and null is returned outside 1..Count(). The pointer should not be kept
// across a change of the list, which can move records.
const TTBOStringList* TTBOList::At(int position) const {
  if (position < 1 || position > Count()) return nullptr;
  const Place place = Locate(position);
  return &chunks_[static_cast<std::size_t>(place.chunk)][static_cast<std::size_t>(place.offset)];
}

TTBOStringList* TTBOList::At(int position) {
  if (position < 1 || position > Count()) return nullptr;
  const Place place = Locate(position);
  return &chunks_[static_cast<std::size_t>(place.chunk)][static_cast<std::size_t>(place.offset)];
}

// Finds the chunk and the offset in it for a position in 1..Count(). Walking through records in
// order is answered from the cached chunk or its neighbours; other jumps search the tree in sums_.
// Even this const method updates the cache and may rebuild the sums, so threads sharing a list
// must be synchronized.
TTBOList::Place TTBOList::Locate(int position) const {
  const int chunks = static_cast<int>(chunks_.size());
  auto sizeOf = [this](int chunk) {
    return static_cast<int>(chunks_[static_cast<std::size_t>(chunk)].size());
  };
  if (cachedChunk_ >= 0) {
    const int end = cachedStart_ + sizeOf(cachedChunk_);
    if (position >= cachedStart_ && position < end) {
      return {cachedChunk_, position - cachedStart_};
    }
    if (position >= end && cachedChunk_ + 1 < chunks && position < end + sizeOf(cachedChunk_ + 1)) {
      ++cachedChunk_;
      cachedStart_ = end;
      return {cachedChunk_, position - cachedStart_};
    }
    if (position < cachedStart_ && cachedChunk_ > 0 &&
        position >= cachedStart_ - sizeOf(cachedChunk_ - 1)) {
      --cachedChunk_;
      cachedStart_ -= sizeOf(cachedChunk_);
      return {cachedChunk_, position - cachedStart_};
    }
  }
  if (!sumsValid_) RebuildSums();
  // Descend the tree to the last chunk whose predecessors hold fewer records than position.
  int chunk = 0;
  // With chunks of 256, 256 and 100 records, position 300 skips sums_[2] (512), takes sums_[1]
  // (256) and leaves 44. The result is chunk 1, offset 43, and the cached start is 300 - 44 + 1 =
  // 257.
  int remaining = position;
  int step = 1;
  while (step * 2 <= chunks) step *= 2;
  for (; step > 0; step /= 2) {
    const int next = chunk + step;
    if (next <= chunks && sums_[static_cast<std::size_t>(next)] < remaining) {
      chunk = next;
      remaining -= sums_[static_cast<std::size_t>(next)];
    }
  }
  cachedChunk_ = chunk;
  cachedStart_ = position - remaining + 1;
  return {chunk, remaining - 1};
}

// Builds a binary indexed tree in one pass: each node, once complete, is added to its parent,
// found by adding the index's lowest set bit. Chunks of 256, 256 and 100 give sums_[1] = 256,
// sums_[2] = 512 and sums_[3] = 100.
void TTBOList::RebuildSums() const {
  const std::size_t chunks = chunks_.size();
  sums_.assign(chunks + 1, 0);
  for (std::size_t i = 1; i <= chunks; ++i) {
    sums_[i] += static_cast<int>(chunks_[i - 1].size());
    const std::size_t parent = i + (i & (~i + 1));
    if (parent <= chunks) sums_[parent] += sums_[i];
  }
  sumsValid_ = true;
}

void TTBOList::AddToSums(int chunk, int delta) {
  // Stale sums need no update, as the next tree search counts the chunks afresh.
  if (!sumsValid_) return;
  const std::size_t chunks = chunks_.size();
  // Tree nodes count from 1. With three chunks, a change in chunk 0 touches nodes 1 and 2 and
  // stops at 4.
  for (std::size_t i = static_cast<std::size_t>(chunk) + 1; i <= chunks; i += i & (~i + 1)) {
    sums_[i] += delta;
  }
}

void TTBOList::Clear() {
  chunks_.clear();
  count_ = 0;
  sums_.clear();
  sumsValid_ = true;
  cachedChunk_ = -1;
}

// The cache can stay: growth at the end does not move the start of an existing chunk. A new chunk
// changes the tree's shape, so the sums are rebuilt on demand.
void TTBOList::PushBack(TTBOStringList record) {
  if (chunks_.empty() || chunks_.back().size() >= kChunkFill) {
    chunks_.emplace_back().reserve(kChunkFill);
    sumsValid_ = false;
  } else {
    AddToSums(static_cast<int>(chunks_.size()) - 1, 1);
  }
  chunks_.back().push_back(std::move(record));
  ++count_;
}

// Joins whole chunks without moving single records. Blocks in an arena are not copied, so that
// arena must outlive the joined list.
void TTBOList::Splice(TTBOList&& tail) {
  if (tail.count_ == 0) return;
  chunks_.reserve(chunks_.size() + tail.chunks_.size());
  for (Chunk& chunk : tail.chunks_) chunks_.push_back(std::move(chunk));
  count_ += tail.count_;
  sumsValid_ = false;
  cachedChunk_ = -1;
  tail.Clear();
}

// Position must be at least 1; one past the end appends. The record already at that position and
// those after it move up by one.
void TTBOList::Insert(int position, TTBOStringList record) {
  if (position > count_) {
    PushBack(std::move(record));
    return;
  }
  const Place place = Locate(position);
  Chunk& chunk = chunks_[static_cast<std::size_t>(place.chunk)];
  chunk.insert(chunk.begin() + place.offset, std::move(record));
  ++count_;
  cachedChunk_ = -1;
  if (chunk.size() <= kChunkLimit) {
    AddToSums(place.chunk, 1);
    return;
  }
  Chunk second(std::make_move_iterator(chunk.begin() + kChunkLimit / 2),
               std::make_move_iterator(chunk.end()));
  chunk.erase(chunk.begin() + kChunkLimit / 2, chunk.end());
  // This can relocate the chunks, so the reference chunk must not be used from here on.
  chunks_.insert(chunks_.begin() + place.chunk + 1, std::move(second));
  sumsValid_ = false;
}

// Position must be in 1..Count(), which the callers check through At. An emptied chunk is dropped,
// so the chunk indexes behind it change and the sums have to be rebuilt.
TTBOStringList TTBOList::Remove(int position) {
  const Place place = Locate(position);
  Chunk& chunk = chunks_[static_cast<std::size_t>(place.chunk)];
  TTBOStringList record = std::move(chunk[static_cast<std::size_t>(place.offset)]);
  chunk.erase(chunk.begin() + place.offset);
  --count_;
  cachedChunk_ = -1;
  if (chunk.empty()) {
    chunks_.erase(chunks_.begin() + place.chunk);
    sumsValid_ = false;
  } else {
    AddToSums(place.chunk, -1);
  }
  return record;
}

TTBOStringList* TTbo2::CurrentRecord() { return records_.At(current_); }
const TTBOStringList* TTbo2::CurrentRecord() const { return records_.At(current_); }

void TTbo2::Clear() {
  columns_.Clear();
  records_.Clear();
  // Records made by AppendRecord with values point into the arena, so they are dropped before its
  // memory goes.
  arena_.Release();
  current_ = 0;
}

// Every existing record gets an absent entry too, which keeps its entry count in step with the
// columns. Records in the arena are rebuilt on the heap by this.
void TTbo2::AddField(std::string_view name) {
  columns_.Append(std::string(name));
  records_.ForEach([](TTBOStringList& record) { record.Append(std::nullopt); });
}

FieldValue TTbo2::FieldName(int column) const { return columns_.Get(column); }

// The first of several equal names wins. The 0 for an unknown name is outside the column range, so
// the ByIndex methods turn it down without a check of their own here.
int TTbo2::FieldIndex(std::string_view name) const {
  for (int c = 1; c <= FieldCount(); ++c) {
    if (columns_.View(c) == name) return c;
  }
  return 0;
}

void TTbo2::AppendRecord() { records_.PushBack(TTBOStringList::Absent(FieldCount())); }

void TTbo2::AppendRecord(std::span<const std::string_view> values) {
  records_.PushBack(TTBOStringList::Of(values, FieldCount(), &arena_));
}

// valueBytes is the total for all the records together. With 3 fields a record needs 16 bytes of
// header, 2 between entries and 3 for alignment, so 100 records reserve 2100 bytes plus
// valueBytes.
void TTbo2::ReserveAppendedRecords(int records, std::size_t valueBytes) {
  const int count = FieldCount();
  if (records <= 0 || count == 0) return;
  // Each block: its header, a byte between entries, and at most 3 bytes of alignment.
  constexpr std::size_t kAlignment = 3;
  const std::size_t perRecord =
      TTBOStringList::BlockSize(count, static_cast<std::size_t>(count) - 1) + kAlignment;
  arena_.Reserve(static_cast<std::size_t>(records) * perRecord + valueBytes);
}

// The blank record takes the current position and so becomes current, with the former current
// record right after it.
bool TTbo2::InsertRecord() {
  if (CurrentRecord() == nullptr) return false;
  records_.Insert(current_, TTBOStringList::Absent(FieldCount()));
  return true;
}

bool TTbo2::DeleteRecord() {
  if (CurrentRecord() == nullptr) {
    current_ = RecordCount();
    return false;
  }
  records_.Remove(current_);
  // The record after the deleted one becomes current; when the last was deleted, the new last one
  // does, or 0 in an empty table.
  if (current_ > RecordCount()) current_ = RecordCount();
  return true;
}

bool TTbo2::DeleteRecordAt(int record) {
  if (records_.At(record) == nullptr) return false;
  records_.Remove(record);
  return true;
}

bool TTbo2::MoveRecord(int from, int to) {
  if (records_.At(from) == nullptr || records_.At(to) == nullptr) return false;
  // The removal happens first, so the target counts in the shortened list. Moving 2 to 5 among
  // five records inserts at 5 into four, which appends.
  if (from != to) records_.Insert(to, records_.Remove(from));
  return true;
}

// A position out of range leaves the current record unchanged.
bool TTbo2::GoTo(int record) {
  if (records_.At(record) == nullptr) return false;
  current_ = record;
  return true;
}

bool TTbo2::First() { return GoTo(1); }

// In an empty table this asks for record 0, which GoTo refuses.
bool TTbo2::Last() { return GoTo(RecordCount()); }

bool TTbo2::Prior() {
  if (RecordCount() == 0 || current_ < 2) return false;
  --current_;
  return true;
}

bool TTbo2::Next() {
  if (RecordCount() == 0 || current_ >= RecordCount()) return false;
  ++current_;
  return true;
}

FieldValue TTbo2::GetField(std::string_view column) const {
  return GetFieldByIndex(FieldIndex(column));
}

bool TTbo2::SetField(std::string_view column, const FieldValue& value) {
  return SetFieldByIndex(FieldIndex(column), value);
}

// The empty result covers an absent entry as well as a missing record or column.
FieldValue TTbo2::GetFieldByIndex(int column) const {
  const TTBOStringList* record = CurrentRecord();
  if (record == nullptr || column < 1 || column > FieldCount()) return std::nullopt;
  return record->Get(column);
}

bool TTbo2::SetFieldByIndex(int column, const FieldValue& value) {
  TTBOStringList* record = CurrentRecord();
  if (record == nullptr || column < 1 || column > FieldCount()) return false;
  return record->Set(column, value);
}

std::string_view TTbo2::FieldView(std::string_view column) const {
  return FieldViewByIndex(FieldIndex(column));
}

std::string_view TTbo2::FieldViewByIndex(int column) const { return ValueAt(column, current_); }

std::string_view TTbo2::ValueAt(int column, int record) const {
  const TTBOStringList* entries = records_.At(record);
  if (entries == nullptr || column < 1 || column > FieldCount()) return {};
  return entries->View(column);
}

// Also makes the record current, unlike ValueAt; a record out of range gives an empty string and
// moves nothing.
std::string TTbo2::GetValue(int column, int record) {
  if (!GoTo(record)) return {};
  return std::string(ValueAt(column, record));
}

bool TTbo2::CopyToBuffer(int buffer) {
  const TTBOStringList* record = CurrentRecord();
  if (record == nullptr || (buffer != 0 && buffer != 1)) return false;
  // The assignment makes a heap copy, so the buffer stays valid after Clear releases the arena.
  buffers_[buffer] = *record;
  return true;
}

bool TTbo2::CopyFromBuffer(int buffer) {
  TTBOStringList* record = CurrentRecord();
  if (record == nullptr || (buffer != 0 && buffer != 1)) return false;
  *record = buffers_[buffer];
  return true;
}

}  // namespace karteo
