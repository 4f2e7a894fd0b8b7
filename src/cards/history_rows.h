// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace karteo {

// A card keeps at most this many presentations in its history.
inline constexpr int kHistoryLength = 64;
// Highest retention time a judgement stores (the position index's end sentinel holds
// 999999999, so every card sorts before it).
inline constexpr long long kMaximumRetention = 999'999'900;
// An oldest presentation more than two years before the next one is dropped when read.
inline constexpr std::uint32_t kOldEntryGap = 63'072'000;

// Presentation times in seconds since 1970, newest first; 0 = no entry.
using TimeRow = std::array<std::uint32_t, kHistoryLength>;
// Judgements in the same order: 'w' known, 'f' not known or no entry.
using AnswerRow = std::array<char, kHistoryLength>;

struct ParsedTimeRow {
  TimeRow times{};
  // The old-entry correction dropped the oldest entry ("Korrektur Zeitreihe").
  bool corrected = false;
};

// Decimal value of a field: leading blanks skipped, an optional sign, the digits up to the
// first other character; 0 when there are none.
long long ParseDecimal(std::string_view text);

// Parses a stored TimeRow (values split at spaces, missing ones 0, at most 64 taken) and
// applies the old-entry correction.
ParsedTimeRow ParseTimeRow(std::string_view text);

// Entry 0 of a stored TimeRow, read without parsing the rest (the correction never changes
// entry 0).
std::uint32_t NewestTime(std::string_view timeRowText);

// The working answer row of a stored YesNoRow: the first 64 characters, where the first one
// that is neither 'w' nor 'f' and everything after it (also missing positions) become 'f'.
AnswerRow ReadAnswerRow(std::string_view yesNoRow);

// Number of non-zero times from entry 0 up to the first 0.
int PresentationCount(const TimeRow& times);

// The first count times, each followed by one space (the form a judgement or undo writes).
std::string FormatTimeRow(const TimeRow& times, int count);
// The 64 answer characters as stored in YesNoRow.
std::string FormatYesNoRow(const AnswerRow& answers);
// A retention time as stored in Score: "%09ld".
std::string FormatScore(long long retention);
// Seconds as days:hours:minutes:seconds, "%ld:%02ld:%02ld:%02ld".
std::string FormatDuration(long long seconds);

}  // namespace karteo
