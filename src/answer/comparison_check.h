// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace karteo {

// The typed answer holds at most this many characters.
inline constexpr int kComparisonMaxLength = 195;

// What the live check found for the word at the caret.
enum class ComparisonStatus {
  kUnchecked,  // the input control is off
  kReveal,     // the input ends in the reveal run of spaces: turn the card
  kMatch,      // the word occurs in the answer: the green bar
  kCaseOnly,   // the word occurs only when the case is ignored: the white note
  kWrong,      // the letters are wrong: the yellow note, the character before the caret selected
};

struct ComparisonResult {
  ComparisonStatus status = ComparisonStatus::kUnchecked;
  // The status line's text (UTF-8): the bar for a match, the note otherwise.
  std::string statusText;
  // For kWrong: the character to select, or -1 when the caret stands at the very start.
  int selectFrom = -1;
};

inline constexpr std::string_view kCaseOnlyNote = "Groß-/Kleinschreibung unterschiedlich";
inline constexpr std::string_view kWrongNote =
    "Buchstabenfolge vor oder um die Eingabeposition ist falsch - korrigieren oder weiter "
    "schreiben mit Leertaste";

// The comparison input's check of the word at the caret against one side of the card: the
// input control switch and the number of trailing spaces that reveal the answer.
class ComparisonCheck {
 public:
  // The window is shown: the input control is on.
  void Shown() { inputControl_ = true; }
  // The trailing spaces that reveal the answer, as the open card file holds them now.
  void SetRevealSpaceCount(int count) { revealSpaces_ = count; }
  // Toggles the input control; the status text that tells the learner so (UTF-8).
  std::string ToggleInputControl();

  bool InputControl() const { return inputControl_; }
  int RevealSpaceCount() const { return revealSpaces_; }

  // Checks the typed text (Windows-1252) with the caret at `caret` against the stored side
  // the learner answers (markup is stripped here).
  ComparisonResult Check(std::string_view typed, int caret, std::string_view answerSide) const;

 private:
  bool inputControl_ = true;
  int revealSpaces_ = 2;
};

// The word around the caret: from just after the delimiter before the caret up to the next
// delimiter, at most 100 characters.
std::string_view WordAtCaret(std::string_view text, int caret);

}  // namespace karteo
