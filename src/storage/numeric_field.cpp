// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/numeric_field.h"

#include <limits>

namespace karteo {

// Makes one pass and stops at the first byte that does not fit, so "12a" gives 12.
std::int64_t NumericValue(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max();
  std::int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    const int digit = text[i] - '0';
    // Tested before multiplying, as signed overflow is undefined: 922337203685477580 followed by 7
    // still fits, by 8 saturates.
    if (value > (kLimit - digit) / 10) {
      value = kLimit;
      // Skip the remaining digits: the value is saturated.
      continue;
    }
    value = value * 10 + digit;
  }
  // Cannot overflow: value never exceeds kLimit.
  return negative ? -value : value;
}

}  // namespace karteo
