// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace karteo {

// A card's number: unique within a card file, the target of links and the key of the link
// index. The card table stores it as six digits with leading zeros; its sentinel records
// carry "@@" and "##" instead, which read as no number. Card IDs stay below the link index's
// end sentinel 999999 (storage/card_schema.h has the sentinels of all three tables).
class CardId {
 public:
  constexpr explicit CardId(long value) : value_(value) {}
  constexpr long Value() const { return value_; }
  // The text as the card table stores it: 1 -> "000001".
  std::string Text() const;
  friend constexpr auto operator<=>(CardId, CardId) = default;

 private:
  long value_;
};

// The number in a card table ID text (leading digits, as the tables compare them); a
// sentinel ID reads as 0.
CardId ParseCardId(std::string_view text);

// A record number of a card file table, from 1. In the card table the cards are the records
// from 2 up to the one before the end sentinel, and the position shown to the user is the
// record number - 1.
class RecordNumber {
 public:
  constexpr explicit RecordNumber(int value) : value_(value) {}
  constexpr int Value() const { return value_; }
  // The text as the index tables store it in BoxPos: decimal without leading zeros.
  std::string Text() const;
  friend constexpr auto operator<=>(RecordNumber, RecordNumber) = default;

 private:
  int value_;
};

// The record of the first card, right after the start sentinel.
inline constexpr RecordNumber kFirstCardRecord{2};

}  // namespace karteo
