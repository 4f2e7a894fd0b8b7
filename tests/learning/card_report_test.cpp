// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/card_report.h"

#include <gtest/gtest.h>

#include "support/card_file_builder.h"

namespace karteo {
namespace {

using testing::CardFileBuilder;
using testing::TestCard;

// The case times are offsets from this fixed second, 2020-09-13 12:26:40 UTC, which is why the
// text report can be compared with literal dates.
constexpr std::uint32_t t = 1'600'000'000;

// Card 7 goes in first so that the card under test is record 3, the number passed to
// MakeCardReport. Cards start at record 2, behind the first sentinel. A test that passes its own
// card with ID 7 would give the file two cards with the same ID.
CardReport ReportOf(const TestCard& card, std::uint32_t now, SelectionSettings settings = {}) {
  const CardFile file = CardFileBuilder().Add(TestCard(7)).Add(card).Build();
  return MakeCardReport(file.cards, 3, settings, now);
}

// The presentations at 0, 60 and 360 seconds give the differences 60 and 300, numbered x = 1 and
// 2. The line through (1, 60) and (2, 300) has slope 240 and intercept -180, so x = 3 predicts
// -180 + 3 * 240 = 540.
TEST(CardReport, JsonCarriesHistorySeriesAndRetention) {
  const CardReport report = ReportOf(
      TestCard(12).Question("Haus").Answer("house").Known(t).Known(t + 60).Known(t + 360).Score(
          540),
      t + 400);
  EXPECT_EQ(CardReportJson(report),
            "{\"id\":\"000012\",\"question\":\"Haus\",\"answer\":\"house\",\"history\":["
            "{\"time\":1600000000,\"answer\":\"w\"},{\"time\":1600000060,\"answer\":\"w\"},"
            "{\"time\":1600000360,\"answer\":\"w\"}],"
            "\"series1\":{\"x\":[1,2],\"y\":[60,300],\"a\":-180,\"b\":240,\"x_next\":3,"
            "\"y_next\":540},"
            "\"series2\":{\"x\":[1,2],\"y\":[60,300],\"a\":-180,\"b\":240,\"x_next\":3,"
            "\"y_next\":540},"
            "\"retention\":540,\"score\":540,\"corrected\":false}");
  // The due time counts from the last presentation, not from now: 360 + 540 puts it at t + 900, so
  // 500 seconds are still left at t + 400.
  EXPECT_EQ(report.dueTime, t + 360 + 540);
  EXPECT_FALSE(report.dueNow);
}

// Without presentations there are no differences to draw a line through, so both series are null
// and the retention is 0. The card still counts as due at once, although its score is 1.
TEST(CardReport, UnworkedCardHasNoHistoryAndNoSeries) {
  const CardReport report = ReportOf(TestCard(3), t);
  EXPECT_EQ(CardReportJson(report),
            "{\"id\":\"000003\",\"question\":\"Frage\",\"answer\":\"Antwort\",\"history\":[],"
            "\"series1\":null,\"series2\":null,\"retention\":0,\"score\":1,\"corrected\":false}");
  EXPECT_TRUE(report.dueNow);
  EXPECT_NE(CardReportText(report).find("Lerngeschichte: nie vorgelegt\n"), std::string::npos);
}

TEST(CardReport, SidesArePlainTextInUtf8) {
  // The bytes fc and df are ü and ß in the single-byte encoding of the card table. The literal is
  // split after them because a hex escape takes in every following hex digit and would swallow the
  // "e".
  const CardReport report = ReportOf(TestCard(4)
                                         .Question("<b>Gr\xfc\xdf"
                                                   "e</b>")
                                         .Answer("\"Hi\"\nthere"),
                                     t);
  const std::string json = CardReportJson(report);
  EXPECT_NE(json.find("\"question\":\"Grüße\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"answer\":\"\\\"Hi\\\" there\""), std::string::npos) << json;
}

// In the first case the 800-day gap triggers the correction, and the card falls due at t + 100 +
// 100 = t + 200, so t + 150 is too early. The second case asks one second after that same due
// time. In the last case the retention of 900,000,000 seconds is far from over, but 366 days
// without a presentation make the card due anyway.
TEST(CardReport, ReportsTheOldEntryCorrectionAndDueState) {
  struct Case {
    const char* name;
    TestCard card;
    std::uint32_t now;
    bool corrected;
    bool dueNow;
  } cases[] = {
      {"oldest entry 800 days before the next",
       TestCard(1).Known(t - 800 * 86400).Known(t).Known(t + 100).Score(100), t + 150, true, false},
      {"retention time run out", TestCard(1).Known(t).Known(t + 100).Score(100), t + 201, false,
       true},
      {"not known last time", TestCard(1).Known(t).NotKnown(t + 100).Score(0), t + 101, false,
       true},
      {"maximum interval passed", TestCard(1).Known(t).Score(900'000'000), t + 366 * 86400, false,
       true},
  };
  for (const Case& c : cases) {
    const CardReport report = ReportOf(c.card, c.now);
    EXPECT_EQ(report.history.corrected, c.corrected) << c.name;
    EXPECT_EQ(report.dueNow, c.dueNow) << c.name;
    const std::string json = CardReportJson(report);
    EXPECT_NE(json.find(c.corrected ? "\"corrected\":true" : "\"corrected\":false"),
              std::string::npos)
        << c.name;
  }
  // The corrected row lists only the presentations that still count.
  const CardReport corrected = ReportOf(cases[0].card, t);
  EXPECT_EQ(corrected.presentations, 2);
}

TEST(CardReport, TextShowsDifferencesLinesAndTimes) {
  const CardReport report =
      ReportOf(TestCard(12).Known(t).Known(t + 60).Known(t + 360).Score(540), t + 400);
  const std::string text = CardReportText(report);
  // Each piece is searched for on its own, so the test fixes the wording and column spacing of
  // these lines but not their order. The retention is also written as days:hours:minutes:seconds,
  // which turns 540 seconds into 0:00:09:00.
  for (const char* line :
       {"Karte 000012\n", "   2  1600000060 (2020-09-13 12:27:40 UTC)  w  +60\n",
        "Reihe 1: y = -180.00 + 240.00 x\n", "  x_next = 3, vorhergesagt = 540.00\n",
        "Behaltenszeit (zusammen): 540 (0:00:09:00)\n", "Score: 540\n", "Jetzt fällig: nein\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  }
}

// Record numbers follow the order of adding, not the IDs: 5, 9 and 2 become records 2, 3 and 4.
// The result 0 can stand for "not found" because no card has that record number.
TEST(FindCardRecord, LooksUpTheNumericId) {
  const CardFile file =
      CardFileBuilder().Add(TestCard(5)).Add(TestCard(9)).Add(TestCard(2)).Build();
  EXPECT_EQ(FindCardRecord(file.cards, 9), 3);
  EXPECT_EQ(FindCardRecord(file.cards, 2), 4);
  EXPECT_EQ(FindCardRecord(file.cards, 7), 0);
  EXPECT_EQ(FindCardRecord(file.cards, 0), 0);
}

}  // namespace
}  // namespace karteo
