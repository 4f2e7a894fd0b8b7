// SPDX-License-Identifier: GPL-3.0-or-later
#include "answer/comparison_check.h"

#include <gtest/gtest.h>

#include <string>

namespace karteo::testing {
namespace {

// Checks how typed text is judged against a card's answer while the user is still typing. Check
// takes the text, the caret and the answer, and looks for the word at the caret anywhere in the
// answer without its markup. Enough blanks at the end ask for the answer to be revealed, and a
// switch turns all checking off. The blank count and the switch live in the ComparisonCheck
// object, so cases that depend on them keep one object across calls.
constexpr const char* kHouse = "Das Haus<br>am See";

struct CheckCase {
  const char* name;
  const char* typed;
  int caret;  // -1: at the end
  const char* answer;
  ComparisonStatus status;
  // One less than the caret, as in 2 for "Hans" with the caret at 3; a caret at 0 gives -1.
  int selectFrom = -1;  // kWrong: the character selected
};

class ComparisonCheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(ComparisonCheckTest, JudgesTheWordAtTheCaret) {
  const CheckCase& c = GetParam();
  const std::string typed = c.typed;
  const int caret = c.caret < 0 ? static_cast<int>(typed.size()) : c.caret;
  const ComparisonResult result = ComparisonCheck().Check(typed, caret, c.answer);
  EXPECT_EQ(result.status, c.status);
  if (c.status == ComparisonStatus::kWrong) {
    EXPECT_EQ(result.selectFrom, c.selectFrom);
  }
}

// The word is judged whole but may stand in any place of the answer, so beginnings such as "Ha"
// pass, and a wrong word further left goes unnoticed. Right after a delimiter the word is empty
// and matches. The umlauts are single Latin-1 bytes; their literals are split because the "be" of
// "ber" would otherwise be read as more hex digits of the escape.
INSTANTIATE_TEST_SUITE_P(
    Words, ComparisonCheckTest,
    ::testing::Values(
        CheckCase{"MarkupIsStripped", "Haus", -1, kHouse, ComparisonStatus::kMatch},
        CheckCase{"WordAfterTheTagIsFound", "Das Haus am", -1, kHouse, ComparisonStatus::kMatch},
        CheckCase{"TheTagItselfIsNoWord", "br", -1, kHouse, ComparisonStatus::kWrong, 1},
        CheckCase{"CaseOnly", "haus", -1, kHouse, ComparisonStatus::kCaseOnly},
        CheckCase{"WrongLetterSelected", "Hans", 3, kHouse, ComparisonStatus::kWrong, 2},
        CheckCase{"PrefixOfAWord", "Ha", -1, kHouse, ComparisonStatus::kMatch},
        CheckCase{"InsideOfAWord", "au", -1, kHouse, ComparisonStatus::kMatch},
        CheckCase{"AnyOrder", "See Das", -1, kHouse, ComparisonStatus::kMatch},
        CheckCase{"EarlierWrongWordIsNotRechecked", "Xy Haus", -1, kHouse,
                  ComparisonStatus::kMatch},
        CheckCase{"CaretInsideAWrongWord", "Xy Haus", 1, kHouse, ComparisonStatus::kWrong, 0},
        CheckCase{"DelimiterStartsAnEmptyWord", "Hxx,", -1, kHouse, ComparisonStatus::kMatch},
        CheckCase{"EmptyInput", "", 0, kHouse, ComparisonStatus::kMatch},
        CheckCase{"EmptyAnswerTakesOnlyTheEmptyWord", "a", -1, "", ComparisonStatus::kWrong, 0},
        CheckCase{"UmlautCaseOnly",
                  "\xfc"
                  "ber",
                  -1,
                  "\xdc"
                  "ber",
                  ComparisonStatus::kCaseOnly},
        CheckCase{"CaretAtTheStartSelectsNothing", "Xy", 0, kHouse, ComparisonStatus::kWrong, -1}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

// One 0x0F character for each of the six characters typed.
TEST(ComparisonCheck, TheGreenBarGrowsWithTheInput) {
  const ComparisonResult result = ComparisonCheck().Check("Das Ha", 6, kHouse);
  EXPECT_EQ(result.statusText, std::string(6, '\x0F'));
}

TEST(ComparisonCheck, NotesAreTheWindowsTexts) {
  ComparisonCheck check;
  EXPECT_EQ(check.Check("haus", 4, kHouse).statusText, "Groß-/Kleinschreibung unterschiedlich");
  EXPECT_EQ(check.Check("Hans", 4, kHouse).statusText,
            "Buchstabenfolge vor oder um die Eingabeposition ist falsch - korrigieren oder weiter "
            "schreiben mit Leertaste");
}

TEST(ComparisonCheck, OnlyTheFirst199CharactersAreLookedAt) {
  // Beyond the part looked at the word would be "HausXyz".
  const std::string typed = std::string(195, ' ') + "Haus" + "Xyz";
  // The text has 202 characters and the caret stands behind the last; the cut after 195 + 4 = 199
  // leaves exactly "Haus" as the last word.
  const ComparisonResult result =
      ComparisonCheck().Check(typed, static_cast<int>(typed.size()), "Haus");
  EXPECT_EQ(result.status, ComparisonStatus::kMatch);
  EXPECT_EQ(result.statusText.size(), 198U);
}

// A caret at the edge of a word belongs to it: 3 stands before the c and 6 right after the
// exclamation mark, giving "cd" and "ef". Line break characters end a word as a blank does.
TEST(ComparisonCheck, WordsAreCutAt100Characters) {
  const std::string word(150, 'a');
  EXPECT_EQ(WordAtCaret(word, 150).size(), 100U);
  EXPECT_EQ(WordAtCaret("ab cd!ef", 4), "cd");
  EXPECT_EQ(WordAtCaret("ab cd!ef", 3), "cd");
  EXPECT_EQ(WordAtCaret("ab cd!ef", 6), "ef");
  EXPECT_EQ(WordAtCaret("ab\r\ncd", 6), "cd");
}

struct RevealCase {
  const char* typed;
  int revealSpaces;  // as the open card file holds them: 2 or 3
  bool reveals;
};

class RevealTest : public ::testing::TestWithParam<RevealCase> {};

// The count is a minimum: four blanks still reveal when three are asked for, two do not. Blanks
// inside the text do not count, and no word is needed before them.
TEST_P(RevealTest, OnlySpacesAtTheVeryEndReveal) {
  ComparisonCheck check;
  check.SetRevealSpaceCount(GetParam().revealSpaces);
  const std::string typed = GetParam().typed;
  EXPECT_EQ(check.Check(typed, static_cast<int>(typed.size()), "Haus").status ==
                ComparisonStatus::kReveal,
            GetParam().reveals);
}

INSTANTIATE_TEST_SUITE_P(
    Spaces, RevealTest,
    ::testing::Values(RevealCase{"Haus  ", 2, true}, RevealCase{"Haus ", 2, false},
                      RevealCase{"Ha  us", 2, false}, RevealCase{"Haus  ", 3, false},
                      RevealCase{"Haus   ", 3, true}, RevealCase{"Haus    ", 3, true},
                      RevealCase{"  ", 2, true}));

TEST(ComparisonCheck, InputControlOffChecksNothingAndRevealsNothing) {
  ComparisonCheck check;
  EXPECT_EQ(check.ToggleInputControl(), "Eingabekontrolle ausgeschaltet");
  EXPECT_EQ(check.Check("Xyz", 3, "Haus").status, ComparisonStatus::kUnchecked);
  // Three blanks at the end would reveal with the default count of two, but the switch takes
  // precedence.
  EXPECT_EQ(check.Check("Haus   ", 7, "Haus").status, ComparisonStatus::kUnchecked);
  EXPECT_EQ(check.ToggleInputControl(), "Eingabekontrolle eingeschaltet");
  EXPECT_EQ(check.Check("Xyz", 3, "Haus").status, ComparisonStatus::kWrong);
}

TEST(ComparisonCheck, ShowingSwitchesTheInputControlOnAgain) {
  ComparisonCheck check;
  // Switched off first, so that Shown() has something to undo.
  check.ToggleInputControl();
  check.Shown();
  EXPECT_TRUE(check.InputControl());
  EXPECT_EQ(check.RevealSpaceCount(), 2);  // before the open card file tells another
}

}  // namespace
}  // namespace karteo::testing
