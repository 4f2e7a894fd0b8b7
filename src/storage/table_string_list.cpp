// The block layout of TTBOStringList. data_ is empty for a list without entries; otherwise it
// holds the entry count n (uint32), then n end offsets (uint32, relative to the text that
// follows, with kAbsent set for an absent entry; an entry begins where the one before it
// ends), then the bytes of all entries.
#include <cstring>
#include <stdexcept>

#include "storage/ttbo2.h"

namespace karteo {
namespace {

constexpr std::uint32_t kAbsent = 0x80000000u;
constexpr std::uint32_t kOffsetMask = ~kAbsent;
constexpr std::size_t kWord = sizeof(std::uint32_t);

std::uint32_t WordAt(const std::string& data, std::size_t index) {
  std::uint32_t word;
  std::memcpy(&word, data.data() + index * kWord, kWord);
  return word;
}

void AppendWord(std::string& data, std::uint32_t word) {
  data.append(reinterpret_cast<const char*>(&word), kWord);
}

std::size_t TextStart(int count) { return kWord * (1 + static_cast<std::size_t>(count)); }

}  // namespace

int TTBOStringList::Count() const { return data_.empty() ? 0 : static_cast<int>(WordAt(data_, 0)); }

TTBOStringList::Span TTBOStringList::EntrySpan(int position) const {
  const std::size_t text = TextStart(Count());
  const std::uint32_t end = WordAt(data_, static_cast<std::size_t>(position));
  const std::uint32_t begin =
      position == 1 ? 0 : WordAt(data_, static_cast<std::size_t>(position) - 1) & kOffsetMask;
  return {text + begin, text + (end & kOffsetMask), (end & kAbsent) != 0};
}

bool TTBOStringList::IsPresent(int position) const {
  return position >= 1 && position <= Count() && !EntrySpan(position).absent;
}

std::string_view TTBOStringList::View(int position) const {
  if (position < 1 || position > Count()) return {};
  const Span span = EntrySpan(position);
  return std::string_view(data_).substr(span.begin, span.end - span.begin);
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

void TTBOStringList::Replace(int position, const FieldValue& value) {
  const int count = Count();
  const std::string_view bytes = value ? std::string_view(*value) : std::string_view();
  const std::uint32_t flag = value ? 0 : kAbsent;
  if (position <= count) {
    const Span old = EntrySpan(position);
    if (old.end - old.begin == bytes.size()) {  // fixed-width values change in place
      std::memcpy(data_.data() + old.begin, bytes.data(), bytes.size());
      const std::uint32_t end = WordAt(data_, static_cast<std::size_t>(position));
      const std::uint32_t word = (end & kOffsetMask) | flag;
      std::memcpy(data_.data() + static_cast<std::size_t>(position) * kWord, &word, kWord);
      return;
    }
  }
  const int newCount = position > count ? count + 1 : count;
  const std::size_t oldText = count == 0 ? 0 : data_.size() - TextStart(count);
  const Span old = position <= count ? EntrySpan(position) : Span{data_.size(), data_.size(), true};
  const std::size_t oldLength = old.end - old.begin;
  const std::size_t newText = oldText - oldLength + bytes.size();
  if (newText > kOffsetMask) throw std::length_error("record too long");

  std::string rebuilt;
  rebuilt.reserve(TextStart(newCount) + newText);
  AppendWord(rebuilt, static_cast<std::uint32_t>(newCount));
  const std::uint32_t oldBegin =
      static_cast<std::uint32_t>(old.begin - (count == 0 ? 0 : TextStart(count)));
  for (int i = 1; i <= newCount; ++i) {
    if (i < position) {
      AppendWord(rebuilt, WordAt(data_, static_cast<std::size_t>(i)));
    } else if (i == position) {
      AppendWord(rebuilt, (oldBegin + static_cast<std::uint32_t>(bytes.size())) | flag);
    } else {
      const std::uint32_t end = WordAt(data_, static_cast<std::size_t>(i));
      const std::uint32_t offset = (end & kOffsetMask) - static_cast<std::uint32_t>(oldLength) +
                                   static_cast<std::uint32_t>(bytes.size());
      AppendWord(rebuilt, offset | (end & kAbsent));
    }
  }
  if (count > 0) rebuilt.append(data_, TextStart(count), old.begin - TextStart(count));
  rebuilt.append(bytes);
  if (count > 0) rebuilt.append(data_, old.end, std::string::npos);
  data_.swap(rebuilt);
}

TTBOStringList TTBOStringList::Absent(int count) {
  return Assemble(nullptr, 0, count, std::string_view());
}

TTBOStringList TTBOStringList::Assemble(const std::uint32_t* ends, int present, int count,
                                        std::string_view text) {
  TTBOStringList list;
  if (count == 0) return list;
  if (text.size() > kOffsetMask) throw std::length_error("record too long");
  list.data_.reserve(TextStart(count) + text.size());
  AppendWord(list.data_, static_cast<std::uint32_t>(count));
  for (int i = 0; i < present; ++i) AppendWord(list.data_, ends[i]);
  const std::uint32_t last = present == 0 ? 0 : ends[present - 1];
  for (int i = present; i < count; ++i) AppendWord(list.data_, last | kAbsent);
  list.data_.append(text.substr(0, last));
  return list;
}

}  // namespace karteo
