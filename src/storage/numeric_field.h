// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

namespace karteo {

// The numeric value of a text field as the card tables compare them: leading blanks skipped,
// an optional sign, then the leading decimal digits; 0 when there are none. Values beyond the
// 64-bit range saturate, so an oversized key still compares above every sentinel.
std::int64_t NumericValue(std::string_view text);

}  // namespace karteo
