// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/card_id.h"

#include "storage/card_schema.h"
#include "storage/numeric_field.h"

namespace karteo {

// Converts card and record numbers to text and back: the card form goes through FormatCardId,
// while record numbers stay plain decimal.
std::string CardId::Text() const { return FormatCardId(value_); }

CardId ParseCardId(std::string_view text) { return CardId(static_cast<long>(NumericValue(text))); }

std::string RecordNumber::Text() const { return std::to_string(value_); }

}  // namespace karteo
