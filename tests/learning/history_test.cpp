// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "support/card_file_builder.h"
#include "support/recording_dialogs.h"

namespace karteo {
namespace {

using testing::CardFileBuilder;
using testing::FieldOf;
using testing::RecordingDialogs;
using testing::TestCard;

// Checks how a judgement changes a card's stored history and how it is taken back. RecordJudgement
// puts the newest time and answer at the front of TimeRow and YesNoRow, works out Score, adds the
// seconds to TimeLearned and keeps the caller's count of weight 0 cards; UndoLastJudgement shifts
// both rows back. SecondsOnCard and JudgementIsRecorded are tested apart from that, as they supply
// the seconds and decide whether a judgement counts. The first card added is record 2, and times
// are set around this fixed moment in seconds, so no result depends on the clock.
constexpr std::uint32_t t = 1'600'000'000;

std::string Field(const CardFile& file, const std::string& column) {
  return FieldOf(file.cards, 2, column);
}

// Keeps the card file, the result and the messages of one judgement together for the checks.
// weightZero has no initial value; Judge sets it before RecordJudgement changes it by reference.
struct Judged {
  CardFile file;
  JudgementResult result;
  int weightZero;
  RecordingDialogs dialogs;
};

// Judges the single card of a fresh card file.
std::unique_ptr<Judged> Judge(const TestCard& card, bool known, std::uint32_t now,
                              int weightZero = 0, std::uint32_t seconds = 5) {
  auto judged = std::make_unique<Judged>();
  judged->file = CardFileBuilder().Add(card).Build();
  judged->weightZero = weightZero;
  judged->result = RecordJudgement(judged->file.cards, 2, known, now, seconds, judged->weightZero,
                                   judged->dialogs);
  return judged;
}

TEST(RecordJudgement, FirstKnownJudgementOfAnUnworkedCard) {
  const auto judged = Judge(TestCard(1), true, t);
  std::string expectedRow = std::to_string(t) + " ";
  // The row has 64 entries, each followed by a space: the new time and 63 zeros for presentations
  // that never took place.
  for (int i = 0; i < 63; ++i) expectedRow += "0 ";
  EXPECT_EQ(Field(judged->file, "TimeRow"), expectedRow);
  // A 'w' is a known answer; 'f' is a failed one and also fills the places not yet used.
  EXPECT_EQ(Field(judged->file, "YesNoRow"), "w" + std::string(63, 'f'));
  // A single presentation has no interval to work from, so the score is 1, padded to nine digits.
  EXPECT_EQ(Field(judged->file, "Score"), "000000001");
  EXPECT_EQ(judged->result.oldRetention, 1);
  EXPECT_EQ(judged->result.newRetention, 1);
  EXPECT_TRUE(judged->dialogs.events.empty());
}

TEST(RecordJudgement, KeepsTheWeightZeroCount) {
  // The count moves only when a card joins or leaves weight 0. From 2, an unworked card not known
  // gives 3, a failed card now known gives 1, and a card that stays where it was leaves 2.
  struct Case {
    const char* name;
    TestCard card;
    bool known;
    int before;
    int after;
  } cases[] = {
      {"unworked card not known joins weight 0", TestCard(1), false, 2, 3},
      {"failed card not known again stays counted", TestCard(1).NotKnown(t - 100).Score(0), false,
       2, 2},
      {"failed card known leaves weight 0", TestCard(1).NotKnown(t - 100).Score(0), true, 2, 1},
      {"the count never goes below 0", TestCard(1).NotKnown(t - 100).Score(0), true, 0, 0},
      {"known card known again changes nothing", TestCard(1).Known(t - 100).Score(5), true, 2, 2},
      {"known card not known joins weight 0", TestCard(1).Known(t - 100).Score(5), false, 2, 3},
  };
  for (const Case& c : cases) {
    const auto judged = Judge(c.card, c.known, t, c.before);
    EXPECT_EQ(judged->weightZero, c.after) << c.name;
  }
}

TEST(RecordJudgement, PrependsToBothRowsAndDropsTheOldest) {
  TestCard card(1);
  // Fills all 64 places, from t - 6400 as the oldest to t - 100 as the newest.
  for (int i = 0; i < 64; ++i) card.Known(t - 6400 + 100u * i);
  // The X marks the oldest answer, so the check below can tell that exactly this one fell out.
  card.RawYesNoRow(std::string(63, 'w') + "X");
  const auto judged = Judge(card, false, t);
  const std::string yesNo = Field(judged->file, "YesNoRow");
  EXPECT_EQ(yesNo, "f" + std::string(63, 'w'));  // the 64th old answer falls out
  const ParsedTimeRow parsed = ParseTimeRow(Field(judged->file, "TimeRow"));
  EXPECT_EQ(parsed.times[0], t);
  EXPECT_EQ(parsed.times[1], t - 100);
  // After the shift, entry k holds t - 100k, so the last is t - 6300 and the former oldest, t -
  // 6400, is gone.
  EXPECT_EQ(parsed.times[63], t - 6300);
}

TEST(RecordJudgement, NormalisesAForeignAnswerRow) {
  const auto judged = Judge(TestCard(1).Known(t - 50).RawYesNoRow("wx"), true, t);
  // The short row "wx" is read as one 'w', with the foreign letter and the missing places as 'f';
  // the new 'w' in front makes two.
  EXPECT_EQ(Field(judged->file, "YesNoRow"), "ww" + std::string(62, 'f'));
}

TEST(RecordJudgement, StoresTheWorkedExamplesAndTheLimits) {
  // The judgement at now is itself the last presentation. In the first case that makes three, at
  // t, t + 60 and t + 360, and the gaps of 60 and 300 seconds lead to a score of 540.
  struct Case {
    const char* name;
    TestCard card;
    std::uint32_t now;
    std::string score;
  } cases[] = {
      {"three known presentations", TestCard(1).Known(t).Known(t + 60), t + 360, "000000540"},
      {"a failure inside the history",
       TestCard(1).Known(t).Known(t + 10).NotKnown(t + 50).Known(t + 200).Known(t + 500), t + 1000,
       "000000730"},
      {"a prediction beyond the maximum", TestCard(1).Known(10).Known(2'000'000'000),
       4'000'000'000u, "999999900"},
      {"a combination of 0 is stored as 1",
       TestCard(1).Known(t - 12).Known(t - 11).Known(t - 10).NotKnown(t - 5).Known(t).Known(t), t,
       "000000001"},
      // 800 days between the two oldest: the oldest time is dropped and its 'w' no longer
      // makes an interval "time - 0" of decades; both series are (2000, 1000).
      {"an oldest presentation dropped by the correction",
       TestCard(1).Known(t).Known(t + 800 * 86400).Known(t + 800 * 86400 + 1000),
       t + 800 * 86400 + 3000, "000003000"},
  };
  for (const Case& c : cases) {
    const auto judged = Judge(c.card, true, c.now);
    EXPECT_EQ(Field(judged->file, "Score"), c.score) << c.name;
  }
}

TEST(RecordJudgement, AddsTheSecondsOnCard) {
  // The 0 is the weight 0 count, given only to reach the seconds: 100 + 42 = 142.
  const auto judged = Judge(TestCard(1).TimeLearned("100"), true, t, 0, 42);
  EXPECT_EQ(Field(judged->file, "TimeLearned"), "142");
  // Text that is not a number counts as 0, so only the new 7 seconds remain.
  const auto garbled = Judge(TestCard(1).TimeLearned("x"), true, t, 0, 7);
  EXPECT_EQ(Field(garbled->file, "TimeLearned"), "7");
}

TEST(RecordJudgement, ResetsAHistoryFromTheFuture) {
  // The second presentation lies 1000 seconds after the judgement at t, which can only come from a
  // changed clock.
  const TestCard card = TestCard(1).Known(t - 500).Known(t + 1000).Score(700).TimeLearned("300");
  const auto judged = Judge(card, true, t, 4, 5);
  ASSERT_EQ(judged->dialogs.events.size(), 1u);
  EXPECT_EQ(judged->dialogs.events[0].kind, testing::DialogEvent::Kind::Message);
  EXPECT_EQ(judged->dialogs.events[0].text,
            "Zeitfehler in der Kartenstatistik.\nPC-Zeit ist oder war vermutl. verstellt\n"
            "Bitte prüfen Sie sofort Datum und\nUhrzeit. Statistik der Karte\nwurde gelöscht!");
  EXPECT_EQ(judged->dialogs.events[0].extraHeight, 90);
  EXPECT_TRUE(judged->result.timeErrorReset);
  // The judgement then goes on on the cleared card.
  EXPECT_EQ(Field(judged->file, "YesNoRow"), "w" + std::string(63, 'f'));
  EXPECT_EQ(ParseTimeRow(Field(judged->file, "TimeRow")).times[1], 0u);
  EXPECT_EQ(Field(judged->file, "Score"), "000000001");
  // The 300 seconds learned before went with the history; only the 5 of this judgement are left.
  EXPECT_EQ(Field(judged->file, "TimeLearned"), "5");
  // The card had a score of 700, so it was not among the 4 counted, and a known answer does not
  // add it.
  EXPECT_EQ(judged->weightZero, 4);
}

TEST(RecordJudgement, ResetOfAFailedCardCountsItOnce) {
  // The card is already one of the 4. Known takes it out, giving 3; not known must leave 4,
  // because counting it anew after the reset would give 5.
  const TestCard failed = TestCard(1).NotKnown(t + 1000).Score(0);
  EXPECT_EQ(Judge(failed, true, t, 4)->weightZero, 3);
  EXPECT_EQ(Judge(failed, false, t, 4)->weightZero, 4);
}

TEST(RecordJudgement, LeavesTheCursorAndOtherCardsAlone) {
  CardFile file = CardFileBuilder().Add(TestCard(1)).Add(TestCard(2)).Build();
  // Puts the cursor on a different record from the one judged, so a cursor that was moved and not
  // restored would show.
  file.cards.GoTo(3);
  RecordingDialogs dialogs;
  int weightZero = 0;
  RecordJudgement(file.cards, 2, false, t, 1, weightZero, dialogs);
  EXPECT_EQ(file.cards.RecordNo(), 3);
  EXPECT_EQ(FieldOf(file.cards, 3, "Score"), "000000001");
  EXPECT_EQ(FieldOf(file.cards, 2, "Score"), "000000000");

  // A record outside the table changes no card, not even the current one.
  RecordJudgement(file.cards, 99, true, t, 1, weightZero, dialogs);
  UndoLastJudgement(file.cards, 0);
  // Record 99 was judged as known, so a 'w' here would mean that the current card had been changed
  // in its place.
  EXPECT_EQ(FieldOf(file.cards, 3, "YesNoRow"), std::string(64, 'f'));
  EXPECT_EQ(FieldOf(file.cards, 3, "Topic"), "00");
}

TEST(SecondsOnCard, CountsLongAbsencesAsTwentySeconds) {
  // Up to 180 seconds count in full and 181 already counts as 20. A previous time later than now
  // also gives 20, where an unsigned subtraction would wrap to a huge number.
  struct Case {
    std::uint32_t previous;
    std::uint32_t now;
    std::uint32_t seconds;
  } cases[] = {{t, t + 30, 30}, {t, t + 180, 180}, {t, t + 181, 20}, {t, t, 0}, {t + 5, t, 20}};
  for (const Case& c : cases) {
    // SecondsOnCard sets its second argument to now, ready for the next card, so it needs a copy
    // it can change.
    std::uint32_t previous = c.previous;
    EXPECT_EQ(SecondsOnCard(c.now, previous), c.seconds) << c.now - c.previous;
    EXPECT_EQ(previous, c.now);
  }
}

TEST(JudgementIsRecorded, SkipsNavigationEndMarkerAndConfirmedOverlearning) {
  // Overlearning skips a judgement only if the answer is known and the card has both a
  // presentation and a score above 0; the last three cases each lack one of these.
  struct Case {
    const char* name;
    TestCard card;
    bool known;
    bool overlearning;
    bool recorded;
  } cases[] = {
      {"a normal card", TestCard(1).Known(t).Score(500), true, false, true},
      {"a navigation card", TestCard(1).Question("<navigation>Start"), false, false, false},
      {"known on an overlearning card", TestCard(1).Known(t).Score(500), true, true, false},
      {"not known on an overlearning card", TestCard(1).Known(t).Score(500), false, true, true},
      {"overlearning without retention time", TestCard(1).Known(t).Score(0), true, true, true},
      {"overlearning without presentation", TestCard(1).Score(500), true, true, true},
  };
  for (const Case& c : cases) {
    const CardFile file = CardFileBuilder().Add(c.card).Build();
    EXPECT_EQ(JudgementIsRecorded(file.cards, 2, c.known, c.overlearning), c.recorded) << c.name;
  }
  const CardFile file = CardFileBuilder().Add(TestCard(1)).Build();
  EXPECT_FALSE(JudgementIsRecorded(file.cards, 3, true, false));  // the "##" sentinel
}

TEST(UndoLastJudgement, ShiftsBackAndAppliesTheTopicRule) {
  struct Case {
    const char* name;
    std::string topic;
    std::string topicAfter;
    int zeroedEntry;  // -1: none
  } cases[] = {
      {"topic above 1 counts down", "3", "2", -1},
      {"topic 0 is kept", "00", "0", -1},
      {"non-numeric topic reads as 0", "ab", "0", -1},
      // Shifted answers: w w f w ... -> two leading known answers, time 2 dropped.
      {"topic 1 becomes the leading known count", "1", "2", 2},
  };
  for (const Case& c : cases) {
    // The calls run from oldest to newest, so the stored row begins "wwwfw"; taking back the
    // answer at t + 40 leaves "wwfw".
    CardFile file = CardFileBuilder()
                        .Add(TestCard(1)
                                 .Topic(c.topic)
                                 .Known(t)
                                 .NotKnown(t + 10)
                                 .Known(t + 20)
                                 .Known(t + 30)
                                 .Known(t + 40)
                                 .Score(900)
                                 .TimeLearned("77"))
                        .Build();
    UndoLastJudgement(file.cards, 2);
    EXPECT_EQ(Field(file, "Topic"), c.topicAfter) << c.name;
    // The old 900 is not worked out again: the score becomes a plain 1, without the leading zeros.
    EXPECT_EQ(Field(file, "Score"), "1") << c.name;
    EXPECT_EQ(Field(file, "TimeLearned"), "77") << c.name;
    EXPECT_EQ(Field(file, "YesNoRow"), "wwfw" + std::string(60, 'f')) << c.name;
    const std::string row = Field(file, "TimeRow");
    // The newest time is removed and no zero is added at the end, so 63 entries remain, while the
    // answer row is filled up to 64 again.
    EXPECT_EQ(std::count(row.begin(), row.end(), ' '), 63) << c.name;
    EXPECT_EQ(row.back(), ' ') << c.name;
    const TimeRow times = ParseTimeRow(row).times;
    EXPECT_EQ(times[0], t + 30) << c.name;
    EXPECT_EQ(times[1], t + 20) << c.name;
    // With topic 1, the two leading known answers become the new topic and the entry after them,
    // the failure at t + 10, is set to 0.
    EXPECT_EQ(times[2], c.zeroedEntry == 2 ? 0u : t + 10) << c.name;
  }
}

TEST(UndoLastJudgement, TwiceTakesBackTwoEntries) {
  CardFile file =
      CardFileBuilder().Add(TestCard(1).Topic("5").Known(t).Known(t + 60).Known(t + 360)).Build();
  UndoLastJudgement(file.cards, 2);
  // The second call has to cope with the shortened time row that the first one left behind.
  UndoLastJudgement(file.cards, 2);
  // Each call takes one off the topic, 5 to 4 to 3, and the presentation at t is the only one
  // left.
  EXPECT_EQ(Field(file, "Topic"), "3");
  EXPECT_EQ(Field(file, "YesNoRow"), "w" + std::string(63, 'f'));
  EXPECT_EQ(ParseTimeRow(Field(file, "TimeRow")).times[0], t);
  EXPECT_EQ(ParseTimeRow(Field(file, "TimeRow")).times[1], 0u);
}

}  // namespace
}  // namespace karteo
