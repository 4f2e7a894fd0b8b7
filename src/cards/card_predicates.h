// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "cards/card_view.h"
#include "storage/ttbo2.h"

namespace karteo {

// The navigation mark decides two different things, by two rules:
// - whether a card is learned at all: a front side with "<navigation>" or "<NAVIGATION>" makes
//   a navigation card, which is never chosen, never judged, and reached by a link without a
//   judgement (IsNavigationCard);
// - how its link is coloured and whether the typing window gets the front side as its
//   template: these look for the mark only as the editor writes it, "<navigation>" in lower
//   case (HasLowerCaseNavigationMark). A card marked in capitals is thus never learned, yet
//   its link shows its history and it is offered for typing.
bool IsNavigationCard(std::string_view question);
bool IsNavigationCard(const CardView& card);
bool IsNavigationCard(const TTbo2& cards, int record);
bool HasLowerCaseNavigationMark(std::string_view question);

// True when the side, without trailing spaces, CRs and LFs, is empty or exactly "-" (what the
// editor writes into an empty side).
bool IsEmptySide(std::string_view side);
// True when the card's front or back side is empty.
bool HasEmptySide(const CardView& card);
bool HasEmptySide(const TTbo2& cards, int record);

// True when the ID holds "#": the end sentinel "##" that ends every loop over the cards.
bool IsEndMarkerId(std::string_view id);

}  // namespace karteo
