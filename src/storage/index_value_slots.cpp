// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/index_value_slots.h"

#include <cstdint>
#include <cstring>

namespace karteo {

// Packs each card's short texts into one fixed-size slot and moves longer ones to a list shared by
// all cards. Store picks the form by total length, and Load tells the two apart by the slot's
// first byte. Load copies no text: its views point into the slot or the list.
IndexValueSlots::IndexValueSlots(std::size_t cards, std::size_t columns)
    : columns_(columns), slots_(cards) {}

void IndexValueSlots::Store(std::size_t card, std::span<const std::string_view> values) {
  unsigned char* const bytes = slots_[card].bytes;
  std::size_t text = 0;
  for (const std::string_view value : values) text += value.size();
  // The first test keeps the unsigned subtraction from wrapping. With 3 columns, 29 bytes of text
  // still fit and 30 go apart.
  if (columns_ < kSlotSize && text <= kSlotSize - columns_) {
    unsigned char* out = bytes + columns_;
    for (std::size_t c = 0; c < columns_; ++c) {
      bytes[c] = static_cast<unsigned char>(values[c].size());
      if (!values[c].empty()) std::memcpy(out, values[c].data(), values[c].size());
      out += values[c].size();
    }
    return;
  }
  // An index, unlike a pointer, stays right when apart_ grows and reallocates.
  const std::uint32_t first = static_cast<std::uint32_t>(apart_.size());
  for (const std::string_view value : values) apart_.emplace_back(value);
  bytes[0] = kApart;
  std::memcpy(bytes + 1, &first, sizeof first);
}

void IndexValueSlots::Load(std::size_t card, std::span<std::string_view> values) const {
  const unsigned char* const bytes = slots_[card].bytes;
  if (bytes[0] == kApart) {
    std::uint32_t first;
    std::memcpy(&first, bytes + 1, sizeof first);
    for (std::size_t c = 0; c < columns_; ++c) values[c] = apart_[first + c];
    return;
  }
  const char* text = reinterpret_cast<const char*>(bytes + columns_);
  for (std::size_t c = 0; c < columns_; ++c) {
    values[c] = std::string_view(text, bytes[c]);
    text += bytes[c];
  }
}

}  // namespace karteo
