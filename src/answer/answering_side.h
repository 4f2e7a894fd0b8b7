// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "storage/ttbo2.h"

namespace karteo {

// True for the record of a card: between the two sentinels, the last card included.
bool IsCardRecord(const TTbo2& cards, int record);

// The side that answers the card, as stored: the back, the front in inverse mode; empty for a
// record that holds no card.
std::string AnsweringSide(const TTbo2& cards, int record, bool inverse);

}  // namespace karteo
