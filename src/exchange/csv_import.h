// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "exchange/imported_cards.h"

namespace karteo {

// The field delimiter of a CSV text as spreadsheets write it: a semicolon when the first
// lines hold more semicolons than commas outside quotes, else a comma.
char DetectCsvDelimiter(std::string_view text);

// The cards of a CSV text (decoded, line feeds as line ends) with RFC 4180 quoting: a field
// in double quotes may hold the delimiter, line breaks and doubled quotes; a quote inside an
// unquoted field is an ordinary character. Each record gives
// front, back [, topic]; further fields are ignored. A delimiter of 0 is detected. With
// `header` the first record is passed over; empty records always are.
ReadCards ReadCsvCards(std::string_view text, char delimiter, bool header);

}  // namespace karteo
