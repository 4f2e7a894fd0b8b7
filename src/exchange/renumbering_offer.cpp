// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/renumbering_offer.h"

#include <functional>
#include <string_view>

namespace karteo {

namespace {

// Mixes one more word into the digest (the golden ratio spreads the bits).
std::uint64_t Mixed(std::uint64_t digest, std::uint64_t word) {
  return digest ^ (word + 0x9E3779B97F4A7C15ULL + (digest << 6) + (digest >> 2));
}

}  // namespace

std::uint64_t CardTableDigest(const TTbo2& cards) {
  const std::hash<std::string_view> hash;
  // The record count goes in first, and each step mixes into the previous digest, so swapping two
  // different values changes the result too.
  std::uint64_t digest = Mixed(0, static_cast<std::uint64_t>(cards.RecordCount()));
  for (int record = 1; record <= cards.RecordCount(); ++record) {
    for (int column = 1; column <= cards.FieldCount(); ++column) {
      const std::string_view value = cards.ValueAt(column, record);
      // `std::hash` promises equal results only within one run of the program, so a digest must
      // not be saved and compared later.
      digest = Mixed(Mixed(digest, value.size()), hash(value));
    }
  }
  return digest;
}

bool RenumberingOffer::Due(const CardFile& cardFile) const {
  return !seen_ || seen_->cardTablePath != cardFile.cardTablePath ||
         seen_->cards != CardTableDigest(cardFile.cards);
}

void RenumberingOffer::Made(const CardFile& cardFile) {
  // Replaces the previous note: after an offer for a second card file, the first is due again.
  seen_ = Seen{cardFile.cardTablePath, CardTableDigest(cardFile.cards)};
}

}  // namespace karteo
