// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "exchange/imported_cards.h"

namespace karteo {

// The cards of a tab-separated list (decoded text): one card per line, front TAB back
// [TAB topic]; further fields are ignored. A field wholly in double quotes loses them, and a
// doubled quote inside stands for one, as spreadsheets write a field. Lines that other
// programs put before their cards ("#separator:tab") and empty lines are passed over; with
// `header` the first line is too.
ReadCards ReadTabSeparatedCards(std::string_view text, bool header);

}  // namespace karteo
