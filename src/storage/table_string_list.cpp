// SPDX-License-Identifier: GPL-3.0-or-later
// The block layout of TTBOStringList. Data() is null for a list without entries; otherwise it
// holds the entry count n (uint32), then the end offset of every entry (uint32, relative to
// the text that follows, with kAbsent set for an absent entry), then the text. Entry 1 begins
// at offset 0, every further entry one byte after the end of the one before: that byte
// separates entries (in a loaded record it is the separator from the file, so loading moves
// no field bytes). The text is as long as the end of entry n.
#include <algorithm>
#include <cassert>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "storage/ttbo2.h"

namespace karteo {
namespace {

// The flag takes the top bit of an end word, which leaves 31 bits for the offset.
constexpr std::uint32_t kAbsent = 0x80000000u;
constexpr std::uint32_t kOffsetMask = ~kAbsent;
constexpr std::size_t kWord = sizeof(std::uint32_t);

// Index 0 is the entry count and index i the end word of entry i. The copy through memcpy reads a
// word out of char storage without breaking the aliasing rules.
std::uint32_t WordAt(const char* data, std::size_t index) {
  std::uint32_t word;
  std::memcpy(&word, data + index * kWord, kWord);
  return word;
}

void SetWord(char* data, std::size_t index, std::uint32_t word) {
  std::memcpy(data + index * kWord, &word, kWord);
}

std::size_t HeaderSize(int count) { return kWord * (1 + static_cast<std::size_t>(count)); }

// An offset above kOffsetMask would spill into the absent flag, so it throws here before it can be
// stored.
std::uint32_t CheckedOffset(std::size_t offset) {
  if (offset > kOffsetMask) throw std::length_error("record too long");
  return static_cast<std::uint32_t>(offset);
}

struct Span {
  std::size_t begin;
  std::size_t end;
  bool absent;
};

// Entry `position` (1..count) of a list's block.
Span EntrySpan(const char* data, int position) {
  const std::uint32_t end = WordAt(data, static_cast<std::size_t>(position));
  // The previous end is masked because that entry may itself be absent. With the entries "ab", ""
  // and "c" the ends are 2, 3 and 5, so entry 2 spans [3, 3) and entry 3 spans [4, 5).
  const std::size_t begin =
      position == 1 ? 0 : (WordAt(data, static_cast<std::size_t>(position) - 1) & kOffsetMask) + 1;
  return {begin, end & kOffsetMask, (end & kAbsent) != 0};
}

}  // namespace

// Frees an owned block; a block inside an arena is left to the arena.
TTBOStringList::~TTBOStringList() { Adopt(nullptr, false); }

TTBOStringList::TTBOStringList(const TTBOStringList& other) { *this = other; }

// The copy gets a heap block of its own even when the source lies in an arena, so it outlives that
// arena. The new block is filled before the old one is given up, so a failed allocation leaves
// this list as it was.
TTBOStringList& TTBOStringList::operator=(const TTBOStringList& other) {
  if (this == &other) return *this;
  if (other.Data() == nullptr) {
    Adopt(nullptr, false);
    return *this;
  }
  const std::size_t size = BlockSize(other.Count(), other.TextSize());
  char* copy = new char[size];
  std::memcpy(copy, other.Data(), size);
  Adopt(copy, true);
  return *this;
}

// The ownership bit travels with the address, so exactly one list frees the block; the source is
// left as an empty list.
TTBOStringList::TTBOStringList(TTBOStringList&& other) noexcept
    : block_(std::exchange(other.block_, 0)) {}

TTBOStringList& TTBOStringList::operator=(TTBOStringList&& other) noexcept {
  // Without this test a self-move would free the block and then lose it.
  if (this != &other) {
    Adopt(nullptr, false);
    block_ = std::exchange(other.block_, 0);
  }
  return *this;
}

// Takes over a block and frees the previous one if it was owned. The caller must have finished
// reading the old block.
void TTBOStringList::Adopt(char* block, bool owned) {
  if (Owned()) delete[] Data();
  const auto address = reinterpret_cast<std::uintptr_t>(block);
  // Arena blocks are aligned for 32-bit words and new[] blocks further, so the lowest bit is free.
  assert((address & kOwnedBit) == 0);
  block_ = address | (owned ? kOwnedBit : 0);
}

// A list without entries has no block at all, hence size 0 and not the size of a lone count word.
std::size_t TTBOStringList::BlockSize(int count, std::size_t text) {
  return count == 0 ? 0 : HeaderSize(count) + text;
}

int TTBOStringList::Count() const {
  return Data() == nullptr ? 0 : static_cast<int>(WordAt(Data(), 0));
}

// The last entry may be absent, so its flag has to be masked off.
std::size_t TTBOStringList::TextSize() const {
  const int count = Count();
  return count == 0 ? 0 : WordAt(Data(), static_cast<std::size_t>(count)) & kOffsetMask;
}

bool TTBOStringList::IsPresent(int position) const {
  return position >= 1 && position <= Count() && !EntrySpan(Data(), position).absent;
}

// Gives an empty view for an absent entry as for an empty one; IsPresent tells them apart. The
// view points into the block and ends with it.
std::string_view TTBOStringList::View(int position) const {
  const int count = Count();
  if (position < 1 || position > count) return {};
  const Span span = EntrySpan(Data(), position);
  return std::string_view(Data() + HeaderSize(count) + span.begin, span.end - span.begin);
}

FieldValue TTBOStringList::Get(int position) const {
  if (!IsPresent(position)) return std::nullopt;
  return std::string(View(position));
}

bool TTBOStringList::Set(int position, const FieldValue& value) {
  if (position < 1 || position > Count()) return false;
  Replace(position, value);
  return true;
}

void TTBOStringList::Append(const FieldValue& value) { Replace(Count() + 1, value); }

// Position may be 1 to Count() + 1, the last meaning a new entry. A value of another length needs
// a new heap block, so a record from an arena leaves it here, while the arena keeps the old bytes.
void TTBOStringList::Replace(int position, const FieldValue& value) {
  const int count = Count();
  const std::string_view bytes = value ? std::string_view(*value) : std::string_view();
  const std::uint32_t flag = value ? 0 : kAbsent;
  const std::size_t textSize = TextSize();
  const char* text = count == 0 ? nullptr : Data() + HeaderSize(count);
  // The bytes [begin, end) of the old text give way to the value.
  Span old{};
  if (position <= count) {
    old = EntrySpan(Data(), position);
  } else {
    // An appended entry begins one byte past the old text, leaving room for the separator; the
    // first entry of an empty list begins at 0 and needs none.
    old = {count == 0 ? 0 : textSize + 1, textSize, true};
  }
  if (position <= count && old.end - old.begin == bytes.size()) {  // same length: in place
    if (!bytes.empty()) {
      std::memcpy(Data() + HeaderSize(count) + old.begin, bytes.data(), bytes.size());
    }
    // The flag is rewritten too: an absent entry and an empty one have the same length, so
    // changing one into the other comes through here.
    SetWord(Data(), static_cast<std::size_t>(position), static_cast<std::uint32_t>(old.end) | flag);
    return;
  }

  const int newCount = position > count ? count + 1 : count;
  const std::size_t keptBefore = std::min(old.begin, textSize);
  const std::size_t keptAfter = position <= count ? textSize - old.end : 0;
  // Replacing "ab" by "xyz" in a list of "ab" and "c" (ends 2 and 4) gives begin 0, keptAfter 2
  // and a new text size of 5.
  const std::size_t newTextSize = old.begin + bytes.size() + keptAfter;
  const std::uint32_t newEnd = CheckedOffset(old.begin + bytes.size());
  // Later ends move along with the new text size, so it must fit as well; the loop below stores
  // them unchecked.
  CheckedOffset(newTextSize);

  std::unique_ptr<char[]> rebuilt(new char[HeaderSize(newCount) + newTextSize]);
  char* newText = rebuilt.get() + HeaderSize(newCount);
  SetWord(rebuilt.get(), 0, static_cast<std::uint32_t>(newCount));
  for (int i = 1; i <= newCount; ++i) {
    std::uint32_t word;
    if (i < position) {
      word = WordAt(Data(), static_cast<std::size_t>(i));
    } else if (i == position) {
      word = newEnd | flag;
    } else {
      const std::uint32_t end = WordAt(Data(), static_cast<std::size_t>(i));
      // Entries behind the changed one shift by the difference in length and keep their own flag.
      // In the example above, the end of "c" becomes 4 - 2 + 3 = 5.
      word = static_cast<std::uint32_t>((end & kOffsetMask) - old.end + newEnd) | (end & kAbsent);
    }
    SetWord(rebuilt.get(), static_cast<std::size_t>(i), word);
  }
  if (keptBefore > 0) std::memcpy(newText, text, keptBefore);
  if (old.begin > keptBefore) newText[keptBefore] = '\0';  // the byte before an appended entry
  if (!bytes.empty()) std::memcpy(newText + old.begin, bytes.data(), bytes.size());
  if (keptAfter > 0) std::memcpy(newText + newEnd, text + old.end, keptAfter);
  // This comes last because text still points into the old block, which Adopt may free.
  Adopt(rebuilt.release(), true);
}

TTBOStringList TTBOStringList::Absent(int count) { return Of({}, count); }

// Values beyond count are ignored and entries without a value become absent. For count 3 with "ab"
// and "c", the text is 5 bytes long and the ends are 2, 4 and 5, the last one flagged absent.
TTBOStringList TTBOStringList::Of(std::span<const std::string_view> values, int count,
                                  TableArena* arena) {
  TTBOStringList list;
  if (count == 0) return list;
  const int present = std::min(static_cast<int>(values.size()), count);
  std::size_t text = static_cast<std::size_t>(count) - 1;
  for (int i = 0; i < present; ++i) text += values[static_cast<std::size_t>(i)].size();
  // Checked before anything is allocated; the ends set below cannot exceed this size.
  CheckedOffset(text);
  const std::size_t size = BlockSize(count, text);
  if (arena != nullptr) {
    list.Adopt(arena->Allocate(size), false);
  } else {
    list.Adopt(new char[size], true);
  }
  // The count must be stored first, since Text() works out the header size from it.
  SetWord(list.Data(), 0, static_cast<std::uint32_t>(count));
  char* out = list.Text();
  std::size_t end = 0;
  for (int i = 1; i <= count; ++i) {
    if (i > 1) out[end++] = '\0';
    if (i <= present) {
      const std::string_view value = values[static_cast<std::size_t>(i) - 1];
      if (!value.empty()) std::memcpy(out + end, value.data(), value.size());
      end += value.size();
    }
    list.SetEnd(i, end, i > present);
  }
  return list;
}

// Only the count is written here. The caller supplies a block with room for header and text, keeps
// it alive, and must set the ends, for example through EndEntries, before entries are read.
TTBOStringList TTBOStringList::InBlock(char* block, int count) {
  TTBOStringList list;
  if (count == 0) return list;
  list.Adopt(block, false);
  SetWord(list.Data(), 0, static_cast<std::uint32_t>(count));
  return list;
}

char* TTBOStringList::Text() { return Data() + HeaderSize(Count()); }

void TTBOStringList::SetEnd(int position, std::size_t end, bool absent) {
  SetWord(Data(), static_cast<std::size_t>(position), CheckedOffset(end) | (absent ? kAbsent : 0));
}

// Completes a block whose text already holds the first ends.size() entries, at most Count() of
// them. Missing entries become absent, each taking one separator byte that the block must have
// room for. With count 4 and ends 2 and 5, separators go to offsets 5 and 6 and the result is 7,
// the text's length.
std::size_t TTBOStringList::EndEntries(std::span<const std::uint32_t> ends, char separator) {
  const int count = Count();
  const int stored = static_cast<int>(ends.size());
  for (int i = 1; i <= stored; ++i) {
    SetWord(Data(), static_cast<std::size_t>(i),
            CheckedOffset(ends[static_cast<std::size_t>(i - 1)]));
  }
  std::size_t end = stored == 0 ? 0 : ends.back();
  char* const text = Text();
  for (int i = stored + 1; i <= count; ++i) {
    if (i > 1) text[end++] = separator;
    SetWord(Data(), static_cast<std::size_t>(i), CheckedOffset(end) | kAbsent);
  }
  return end;
}

}  // namespace karteo
