// SPDX-License-Identifier: GPL-3.0-or-later
#include "answer/typing_exercise.h"

#include <gtest/gtest.h>

#include <string>

#include "support/card_file_builder.h"
#include "support/temp_dir.h"

namespace karteo::testing {
namespace {

using Kind = TypingFeedback::Kind;

// Drives the copy-typing exercise and its text helpers directly, without a window, with times
// passed in by hand. Prepare turns the front of a card into the text to copy and the back into a
// factor for the required speed. Key then hands the whole typed text to Change and, after a wrong
// key, takes over the text that comes back, so the exercise and the typed member stay in step. The
// remaining tests check the pure text functions, the running speed and the settings, each with
// objects of its own.
class TypingExerciseTest : public ::testing::Test {
 protected:
  // Leaves the typed member as it is, so a test that prepares a second text and types on must
  // clear it first; the test of the empty front prepares twice but types nothing after the second
  // call.
  void Prepare(const std::string& front, const std::string& back = "",
               TypingSettings settings = {}) {
    exercise.Prepare(TypingSourceText(front), TypingSpeedFactor(back), settings);
  }
  // Types one key after the text typed so far, as the learner does; a wrong key is taken out
  // again as the window writes the text back.
  TypingFeedback Key(char key, std::uint64_t atMs = 0) {
    typed.push_back(key);
    TypingFeedback feedback = exercise.Change(typed, atMs);
    // Without this the wrong key would stay in the typed text and the next call would send it
    // again: after "Hax" the text goes back to "Ha", and the following y is sent as "Hay".
    if (feedback.kind == Kind::kWrong) typed = feedback.learnerText;
    return feedback;
  }

  TypingExercise exercise;
  std::string typed;
};

// Errors are counted by place in the text, not by key: x and y both miss the first l of "Hallo"
// and together make one error. Only the right key moves the copy cursor, here from 2 to 3.
TEST_F(TypingExerciseTest, AWrongKeyIsTakenOutAndCountedOncePerPlace) {
  Prepare("Hallo");
  EXPECT_EQ(exercise.Source(), "Hallo ");
  EXPECT_EQ(Key('H').kind, Kind::kProgress);
  EXPECT_EQ(Key('a').comment, "");

  const TypingFeedback x = Key('x');
  EXPECT_EQ(x.kind, Kind::kWrong);
  EXPECT_EQ(x.learnerText, "Ha");
  EXPECT_EQ(x.copyCursor, 2);
  EXPECT_EQ(x.comment, "1. Fehler. Erforderliche Eingabe l");
  EXPECT_EQ(x.commentMark, TypingMark::kLime);

  const TypingFeedback y = Key('y');
  EXPECT_EQ(y.comment, "1. Fehler. Erforderliche Eingabe l");
  EXPECT_EQ(exercise.Errors(), 1);

  const TypingFeedback l = Key('l');
  EXPECT_EQ(l.kind, Kind::kProgress);
  EXPECT_EQ(l.comment, "Bisher 1 Fehler");
  EXPECT_EQ(l.commentMark, TypingMark::kPlain);
  EXPECT_EQ(l.copyCursor, 3);
}

TEST_F(TypingExerciseTest, AWrongFirstKeyIsNotCounted) {
  Prepare("Hallo");
  const TypingFeedback first = Key('x');
  EXPECT_EQ(first.kind, Kind::kWrong);
  EXPECT_EQ(first.learnerText, "");
  // Accepts either no change of the comment or a change to an empty one; only a visible message
  // would fail.
  EXPECT_FALSE(first.commentChanged && !first.comment.empty());
  EXPECT_EQ(exercise.Errors(), 0);
}

// A bare space could not be seen at the end of the message, so the word stands for it.
TEST_F(TypingExerciseTest, ASpaceIsRequiredAsLeer) {
  Prepare("ab cd");
  Key('a');
  Key('b');
  EXPECT_EQ(Key('c').comment, "1. Fehler. Erforderliche Eingabe Leer");
}

// The sound follows the keys while the count follows the places, so a second wrong key at the same
// place sounds although the error count stays.
TEST_F(TypingExerciseTest, EveryWrongKeyButAWrongFirstOneAsksForTheErrorSound) {
  Prepare("Hallo");
  EXPECT_FALSE(Key('y').playErrorSound);
  Key('H');
  EXPECT_TRUE(Key('x').playErrorSound);
  EXPECT_TRUE(Key('x').playErrorSound);  // counted once, sounded again
  EXPECT_FALSE(Key('a').playErrorSound);
}

TEST_F(TypingExerciseTest, TwoErrorsInSixtyCharactersFailAtAnySpeed) {
  const std::string front(59, 'a');  // 60 with the final space
  Prepare(front);
  Key('a', 0);
  Key('x', 10);
  // The right key between the two wrong ones moves on to the next place; without it the second x
  // would fall on the same place and not count.
  Key('a', 20);
  const TypingFeedback second = Key('x', 30);
  EXPECT_EQ(second.commentMark, TypingMark::kRed);  // 3.33 % above the limit 1.5
  while (typed.size() < 59) Key('a', 40);
  // The final space added to the source completes the text. The error share is 2 / 60 = 3.33 %,
  // and this alone fails the card, since 60 strokes within 50 ms are far above the required speed.
  const TypingFeedback done = Key(' ', 50);
  EXPECT_EQ(done.kind, Kind::kComplete);
  EXPECT_EQ(done.comment, "3.33% Fehler > 1.50% Limit");
  EXPECT_EQ(done.commentMark, TypingMark::kRed);
  EXPECT_EQ(done.speedMark, TypingMark::kLime);
  EXPECT_FALSE(done.known);
  EXPECT_TRUE(exercise.Done());
  // Completing the text sets the count back, so the result has to be read from the returned
  // feedback.
  EXPECT_EQ(exercise.Errors(), 0);
}

TEST_F(TypingExerciseTest, TheColourTurnsYellowFromTheSecondErrorWithinTheLimit) {
  Prepare(std::string(199, 'a'));  // 200 with the final space: two errors are 1 %
  Key('a');
  Key('x');
  Key('a');
  EXPECT_EQ(Key('x').commentMark, TypingMark::kYellow);
}

// One back side and the strokes per minute it leaves from the default of 150.
struct SpeedCase {
  const char* name;
  const char* back;
  int required;
};

class SpeedMarkTest : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(SpeedMarkTest, TheBackSideLowersTheRequiredSpeed) {
  TypingExercise exercise;
  // The text goes in with its final space already there, because TypingSourceText is not called
  // here.
  exercise.Prepare("abc ", TypingSpeedFactor(GetParam().back), TypingSettings{});
  EXPECT_EQ(exercise.RequiredSpeed(), GetParam().required);
}

// The percentage is applied to 150 and a fraction is dropped: 9 % gives 13.5 and so 13. A mark can
// also raise the speed, as 120 % gives 180. A back without a usable mark leaves 150.
INSTANTIATE_TEST_SUITE_P(
    Marks, SpeedMarkTest,
    ::testing::Values(SpeedCase{"Half", "Tippen =50%", 75}, SpeedCase{"None", "Tippen", 150},
                      SpeedCase{"ThreeDigits", "=120%", 180},
                      SpeedCase{"TwoCharactersWin", "=5=80%", 120},
                      SpeedCase{"LastMarkCounts", "=50% und =80%", 120},
                      SpeedCase{"NotPositive", "=-5%", 150}, SpeedCase{"Blank", "= 9%", 13},
                      SpeedCase{"BeyondTheFirst298Characters",
                                "                                                            "
                                "                                                            "
                                "                                                            "
                                "                                                            "
                                "                                                         =50%",
                                150}),
    [](const ::testing::TestParamInfo<SpeedCase>& info) { return info.param.name; });

// The limit is inclusive, for the speed text compares with >=: 75 strokes in 60 seconds are
// exactly 75.0 against 150 * 50 % = 75.
TEST_F(TypingExerciseTest, ExactlyTheRequiredSpeedPasses) {
  // 75 characters in 60 seconds with the mark for half of 150 strokes per minute.
  Prepare(std::string(74, 'a'), "=50%");
  Key('a', 0);
  while (typed.size() < 74) Key('a', 30'000);
  const TypingFeedback done = Key(' ', 60'000);
  EXPECT_EQ(done.speed, "A./min 75.0 >= 75 (Limit)");
  EXPECT_EQ(done.comment, "0.00% Fehler im 1.50% Limit");
  EXPECT_TRUE(done.known);
}

TEST_F(TypingExerciseTest, TooSlowFails) {
  Prepare("abc");
  Key('a', 0);
  Key('b', 1000);
  Key('c', 2000);
  // Four strokes, the final space included, in one minute give 4.0; there are no errors, so the
  // speed alone makes the card not known.
  const TypingFeedback done = Key(' ', 60'000);
  EXPECT_EQ(done.speed, "A./min 4.0  < 150 (Limit)");
  EXPECT_EQ(done.speedMark, TypingMark::kRed);
  EXPECT_FALSE(done.known);
}

// Guards the division by the elapsed time: with all keys at 500 ms one second is assumed, and 3
// strokes in it give 180 per minute. Only the speed is looked at, so the last key need not be the
// space.
TEST_F(TypingExerciseTest, AClockThatDidNotMoveCountsAsOneSecond) {
  Prepare("ab");
  Key('a', 500);
  Key('b', 500);
  EXPECT_EQ(Key('z', 500).speed, "A./min 180.0 >= 150 (Limit)");
}

TEST_F(TypingExerciseTest, OnlyTheTextBeforeTheTildeIsTyped) {
  Prepare("abc~Übersetzung");
  EXPECT_EQ(exercise.Source(), "abc ");
  Key('a');
  Key('b');
  Key('c');
  EXPECT_EQ(Key(' ').kind, Kind::kComplete);
}

// A front of blanks and line ends leaves nothing to copy. Keys are then answered with kNothing and
// the exercise does not become done, until another Prepare brings a text.
TEST_F(TypingExerciseTest, AnEmptyFrontIsNoExercise) {
  Prepare("   \r\n");
  EXPECT_TRUE(exercise.NothingToType());
  EXPECT_EQ(Key('a').kind, Kind::kNothing);
  EXPECT_FALSE(exercise.Done());
  Prepare("a");
  EXPECT_FALSE(exercise.NothingToType());
}

// Blanks and line ends at the end give way to exactly one space, which is the key that completes
// the exercise. A tilde in first place does not cut the text, as nothing would be left before it.
TEST(TypingSourceText, Rules) {
  EXPECT_EQ(TypingSourceText("abc  \r\n"), "abc ");
  EXPECT_EQ(TypingSourceText("~abc"), "~abc ");
  EXPECT_EQ(TypingSourceText("a~"), "a ");
  EXPECT_EQ(TypingSourceText(""), " ");
}

TEST(NormaliseTypingText, LineFeedsBecomeSpacesAndDoubleSpacesOne) {
  EXPECT_EQ(NormaliseTypingText("zwei\nWorte"), "zwei Worte");
  EXPECT_EQ(NormaliseTypingText("zwei  Worte"), "zwei Worte");
  EXPECT_EQ(NormaliseTypingText("zwei \nWorte"), "zwei Worte");
  // A line feed directly before the tilde is kept.
  EXPECT_EQ(NormaliseTypingText("Text\n~Hinweis"), "Text\n~Hinweis");
  EXPECT_EQ(NormaliseTypingText("schon gut"), "schon gut");
}

// The result tells whether the card was changed, so a second call on the same card gives false.
// The first test card lies in record 2, the second in record 3.
TEST(NormaliseTypingText, IsStoredOnlyWhenItChangesTheCard) {
  CardFile file = CardFileBuilder({TestCard(1, "zwei\nWorte"), TestCard(2, "schon gut")}).Build();
  EXPECT_TRUE(StoreNormalisedTypingText(file, 2));
  EXPECT_EQ(FieldOf(file.cards, 2, "Question"), "zwei Worte");
  EXPECT_FALSE(StoreNormalisedTypingText(file, 2));
  EXPECT_FALSE(StoreNormalisedTypingText(file, 3));
  EXPECT_EQ(FieldOf(file.cards, 3, "Question"), "schon gut");
}

TEST(TypingCaption, FirstLineUpToTheTilde) {
  EXPECT_EQ(TypingCaption("Gruß~=80%"), "Gruß");
  EXPECT_EQ(TypingCaption("Zeile 1\r\nZeile 2"), "Zeile 1");
  EXPECT_EQ(TypingCaption(std::string(100, 'a')).size(), 80U);
}

TEST(TypingSpeedLine, FollowsTheRunningSpeed) {
  TypingExercise exercise;
  exercise.Prepare(std::string(40, 'a'), 100, TypingSettings{});
  std::string typed;
  typed.push_back('a');
  exercise.Change(typed, 0);
  EXPECT_EQ(exercise.Running(1000).text, "Anschl.:1 Sek:1.00 A/min:60.0");
  EXPECT_EQ(exercise.Running(1000).mark, TypingMark::kYellow);  // 10 strokes or fewer
  // Nineteen more letters arrive in one change. The speed still runs from the first key at 0, not
  // from this change at 5000: 20 strokes after 10 seconds are 120 per minute.
  typed.assign(20, 'a');
  exercise.Change(typed, 5000);
  EXPECT_EQ(exercise.Running(10'000).mark, TypingMark::kRed);    // 120 per minute
  // The times go backwards here, which works because the result follows from the time passed in
  // and not from an earlier call. The yellow band above 150 ends at 165.
  EXPECT_EQ(exercise.Running(7'500).mark, TypingMark::kYellow);  // 160: within 10 % above
  EXPECT_EQ(exercise.Running(5'000).mark, TypingMark::kLime);    // 240
}

TEST(TypingSettings, ReadFromTheCardFileSettings) {
  TempDir dir;
  IniFile settings(dir.path().string() + "/kartei.ini");
  const TypingSettings defaults = ReadTypingSettings(settings);
  EXPECT_FLOAT_EQ(defaults.errorLimit, 1.5F);
  EXPECT_EQ(defaults.requiredSpeed, 150);
  settings.WriteString("ttrain", "err", "2.255");
  settings.WriteInteger("ttrain", "min", 90);
  const TypingSettings read = ReadTypingSettings(settings);
  // The text is cut before it is converted: "2.255" becomes "2.25".
  EXPECT_FLOAT_EQ(read.errorLimit, 2.25F);  // four characters
  EXPECT_EQ(read.requiredSpeed, 90);
}

}  // namespace
}  // namespace karteo::testing
