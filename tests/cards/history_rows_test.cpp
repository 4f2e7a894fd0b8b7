// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/history_rows.h"

#include <gtest/gtest.h>

#include <string>

#include "storage/card_schema.h"

namespace karteo {
namespace {

// Checks how a card's stored text fields turn into numbers and rows and back again. Time rows hold
// up to 64 values with the newest first; the tests feed ParseTimeRow with text from Row, from
// FormatTimeRow or written by hand, and look at the times and the corrected flag. Answer rows go
// through ReadAnswerRow and FormatYesNoRow, which bring the stored letters to 64. Row ends each
// value with a space, as FormatTimeRow does.
std::string Row(std::initializer_list<std::uint32_t> times) {
  std::string text;
  for (std::uint32_t time : times) text += std::to_string(time) + " ";
  return text;
}

// Reading skips leading blanks, takes one sign and stops at the first character that is no digit;
// without digits the result is 0. The last case does not fit a signed 32-bit number.
TEST(ParseDecimal, ConvertsLikeTheStoredFieldsNeed) {
  struct Case {
    const char* text;
    long long value;
  } cases[] = {
      {"000086400", 86400},
      {"  42", 42},
      {"\t7x", 7},
      {"-15", -15},
      {"+3", 3},
      {"", 0},
      {"abc", 0},
      {"12 34", 12},
      {"-", 0},
      {"4294967295", 4294967295},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseDecimal(c.text), c.value) << c.text;
}

TEST(ParseTimeRow, AcceptsEveryWrittenForm) {
  const std::string unworked = UnworkedTimeRow();
  // 64 zeros with 63 spaces between them: the unworked row has no space at its end, unlike the
  // rows FormatTimeRow writes.
  ASSERT_EQ(unworked.size(), 127u);
  EXPECT_EQ(ParseTimeRow(unworked).times, TimeRow{});

  // After a judgement: 64 values each followed by a space.
  TimeRow judged{};
  judged[0] = 1000;
  judged[1] = 900;
  std::string text = FormatTimeRow(judged, 64);
  EXPECT_EQ(text.back(), ' ');
  EXPECT_EQ(ParseTimeRow(text).times, judged);

  // After undo: 63 values each followed by a space.
  text = FormatTimeRow(judged, 63);
  EXPECT_EQ(ParseTimeRow(text).times, judged);
}

TEST(ParseTimeRow, FillsMissingAndIgnoresSurplusAndBadTokens) {
  EXPECT_EQ(ParseTimeRow("").times, TimeRow{});

  const ParsedTimeRow shortRow = ParseTimeRow("500 400");
  EXPECT_EQ(shortRow.times[0], 500u);
  EXPECT_EQ(shortRow.times[1], 400u);
  EXPECT_EQ(shortRow.times[2], 0u);

  std::string longRow;
  for (int i = 0; i < 70; ++i) longRow += std::to_string(1000 - i) + " ";
  // 70 values are given and 64 are kept: entry 63 is 1000 - 63 = 937, and the last six are
  // ignored.
  const ParsedTimeRow parsed = ParseTimeRow(longRow);
  EXPECT_EQ(parsed.times[63], 937u);

  // Every space ends a token: a doubled space gives an empty token, read as 0.
  const ParsedTimeRow gaps = ParseTimeRow("30  x 10");
  EXPECT_EQ(gaps.times[0], 30u);
  EXPECT_EQ(gaps.times[1], 0u);
  EXPECT_EQ(gaps.times[2], 0u);
  EXPECT_EQ(gaps.times[3], 10u);
}

TEST(ParseTimeRow, DropsAnOldestEntryMoreThanTwoYearsBeforeTheNext) {
  // Times are unsigned: in the row t, t - day, t + 5 the gap of -86405 seconds wraps to
  // 4294880891, far above the limit of 730 * 86400 = 63072000, so that entry is dropped as well.
  constexpr std::uint32_t t = 1'600'000'000;
  constexpr std::uint32_t day = 86400;
  struct Case {
    const char* name;
    std::string row;
    bool corrected;
    int zeroedEntry;  // -1: none
  } cases[] = {
      {"two entries are never corrected", Row({t, t - 800 * day}), false, -1},
      {"three entries, last two 800 days apart", Row({t, t - day, t - 801 * day}), true, 2},
      {"exactly 730 days is kept", Row({t, t - day, t - day - 730 * day}), false, -1},
      {"730 days and one second is dropped", Row({t, t - day, t - day - 730 * day - 1}), true, 2},
      {"an oldest entry after the next one wraps and is dropped", Row({t, t - day, t + 5}), true,
       2},
      {"equal times give no gap", Row({t, t, t}), false, -1},
  };
  for (const Case& c : cases) {
    const ParsedTimeRow parsed = ParseTimeRow(c.row);
    EXPECT_EQ(parsed.corrected, c.corrected) << c.name;
    if (c.zeroedEntry >= 0) {
      EXPECT_EQ(parsed.times[c.zeroedEntry], 0u) << c.name;
      // The entry before the dropped one has to survive, so the correction may clear no more than
      // the oldest.
      EXPECT_NE(parsed.times[c.zeroedEntry - 1], 0u) << c.name;
    }
  }

  // A full row of 64: the comparison is between entries 62 and 63.
  TimeRow full{};
  for (int i = 0; i < 64; ++i) full[i] = t - i * day;
  // The other gaps are one day each, so the 731 days here are what triggers the correction.
  full[63] = full[62] - 731 * day;
  const ParsedTimeRow parsed = ParseTimeRow(FormatTimeRow(full, 64));
  EXPECT_TRUE(parsed.corrected);
  EXPECT_EQ(parsed.times[63], 0u);
  EXPECT_EQ(parsed.times[62], full[62]);
}

TEST(NewestTime, ReadsOnlyTheFirstValue) {
  EXPECT_EQ(NewestTime("1234 55 0 "), 1234u);
  EXPECT_EQ(NewestTime(UnworkedTimeRow()), 0u);
  EXPECT_EQ(NewestTime(""), 0u);
  EXPECT_EQ(NewestTime("99"), 99u);
}

// A letter other than w and f ends the row, so wwXww loses what follows the X, and the rest is
// filled with f.
TEST(ReadAnswerRow, NormalisesShortLongAndForeignRows) {
  struct Case {
    std::string stored;
    std::string expected;
  } cases[] = {
      {"wf", "wf" + std::string(62, 'f')},
      {"", std::string(64, 'f')},
      {"wwXww", "ww" + std::string(62, 'f')},
      {std::string(70, 'w'), std::string(64, 'w')},
      {"w" + std::string(63, 'f'), "w" + std::string(63, 'f')},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatYesNoRow(ReadAnswerRow(c.stored)), c.expected) << c.stored;
  }
}

TEST(HistoryFormats, WriteTheStoredEncodings) {
  EXPECT_EQ(FormatScore(86400), "000086400");
  EXPECT_EQ(FormatScore(0), "000000000");
  EXPECT_EQ(FormatScore(999'999'900), "999999900");
  EXPECT_EQ(FormatDuration(540), "0:00:09:00");
  EXPECT_EQ(FormatDuration(2 * 86400 + 3 * 3600 + 4 * 60 + 5), "2:03:04:05");

  TimeRow times{};
  times[0] = 7;
  EXPECT_EQ(FormatTimeRow(times, 3), "7 0 0 ");
  EXPECT_EQ(PresentationCount(times), 1);
  times.fill(1);
  EXPECT_EQ(PresentationCount(times), 64);
}

}  // namespace
}  // namespace karteo
