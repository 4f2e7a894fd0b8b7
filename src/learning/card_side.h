// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace karteo {

// The two sides of a card, numbered as the card file settings and the status line count them.
enum class CardSide : int { kFront = 0, kBack = 1 };

constexpr CardSide Opposite(CardSide side) {
  return side == CardSide::kFront ? CardSide::kBack : CardSide::kFront;
}

}  // namespace karteo
