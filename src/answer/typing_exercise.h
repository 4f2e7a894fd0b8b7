// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ini_file.h"
#include "storage/card_file.h"

namespace karteo {

// The front side as copy-typing stores it: every line feed not followed by "~" becomes a
// space, and two spaces in a row become one.
std::string NormaliseTypingText(std::string_view question);

// Stores the normalised front side of the card at that record when normalising changed it;
// true then (the card file has changed).
bool StoreNormalisedTypingText(CardFile& file, int record);

// The text to copy from the front side on display: cut before a "~" that is not its first
// character, trailing spaces and line ends removed, one space appended.
std::string TypingSourceText(std::string_view shown);

// The percentage of the required speed that the back side asks for with a mark such as
// "=80%" within its first 298 characters; 100 without one.
int TypingSpeedFactor(std::string_view answer);

// The window caption: the back side's first line up to "~", at most 80 characters.
std::string TypingCaption(std::string_view answer);

// The limits from the learning settings, read from the card file settings each time the window
// is shown. The copy cursor and the error sound are the open card file's (CardFileOptions).
struct TypingSettings {
  float errorLimit = 1.5F;  // ttrain/err, percent
  int requiredSpeed = 150;  // ttrain/min, strokes per minute
};
TypingSettings ReadTypingSettings(const IniFile& settings);

// The colours of the typing window's two result fields.
enum class TypingMark { kPlain, kLime, kYellow, kRed };

// What the window shows and does after a change of the learner's text.
struct TypingFeedback {
  enum class Kind {
    kNothing,   // nothing to check
    kProgress,  // right so far
    kWrong,     // the last key was wrong and is taken out again
    kComplete,  // the whole text is typed: the card is judged
  };
  Kind kind = Kind::kNothing;
  std::string learnerText;  // kWrong: the text to write back without the wrong key
  int copyCursor = 0;       // where the next character to type stands
  bool commentChanged = false;
  std::string comment;  // EditKommentar, Windows-1252: it quotes the character to type
  TypingMark commentMark = TypingMark::kPlain;
  // kWrong after the first key: the error sound, when one is set, announces the typo.
  bool playErrorSound = false;
  std::string speed;  // kComplete: EditSec, UTF-8
  TypingMark speedMark = TypingMark::kPlain;
  bool known = false;  // kComplete: the judgement
};

// The running speed line while the learner types.
struct TypingSpeedLine {
  std::string text;
  TypingMark mark = TypingMark::kYellow;
};

// One copy-typing exercise: every change of the learner's text is checked at once against
// the source text; a wrong key is taken out and counted once per place, and the complete
// text is judged by the error percentage and the speed. Times are milliseconds of a clock
// that never runs back.
class TypingExercise {
 public:
  // A new card: the text to copy and the speed factor of its back side.
  void Prepare(std::string source, int speedFactor, const TypingSettings& settings);
  TypingFeedback Change(std::string_view learnerText, std::uint64_t nowMs);
  TypingSpeedLine Running(std::uint64_t nowMs) const;

  const std::string& Source() const { return source_; }
  // The front side holds nothing to copy: no exercise, the learner judges the card by hand.
  bool NothingToType() const { return source_.find_first_not_of(' ') == std::string::npos; }
  bool TimingOn() const { return timingOn_; }
  bool Done() const { return done_; }
  // The learning window shows a new card: the next preparation may run.
  void ClearDone() { done_ = false; }
  int Errors() const { return errors_; }
  int RequiredSpeed() const;

 private:
  TypingFeedback Complete(std::uint64_t nowMs);

  std::string source_;
  int speedFactor_ = 100;
  TypingSettings settings_;
  int errors_ = 0;
  bool errorShown_ = false;  // the comment field is coloured: a repeated wrong key counts once
  bool timingOn_ = false;
  bool done_ = false;
  std::uint64_t startMs_ = 0;
  bool started_ = false;
  int typed_ = 0;
};

}  // namespace karteo
