// SPDX-License-Identifier: GPL-3.0-or-later
#include "answer/typing_exercise.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "storage/card_schema.h"

namespace karteo {

namespace {

// Runs copy-typing from the card's front side to the judgement. The free functions prepare the
// source text, the caption and the speed factor from the two sides, and Prepare hands text, factor
// and limits to the exercise. Each change of the learner's text then goes through Change, which
// lets a right beginning stand, takes out a wrong key or passes on to Complete. Running reads the
// same clock and typed length for the live speed line. The done flag stays set until ClearDone.
constexpr std::size_t kSpeedMarkSpan = 298;
constexpr std::size_t kCaptionLimit = 80;
constexpr std::size_t kErrorLimitLength = 4;

template <typename... Args>
std::string Format(const char* format, Args... args) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, format, args...);
  return buffer;
}

// A decimal integer as the C library reads it: leading blanks and a sign allowed, reading
// stops at the first other character.
int ReadLeadingInteger(std::string_view digits) {
  const std::string text(digits);
  return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

}  // namespace

std::string NormaliseTypingText(std::string_view question) {
  std::string result;
  result.reserve(question.size());
  for (std::size_t i = 0; i < question.size(); ++i) {
    // A line feed before "~" stays, as does the "~"; one at the very end becomes a space.
    const bool lineFeed =
        question[i] == '\n' && (i + 1 >= question.size() || question[i + 1] != '~');
    const char written = lineFeed ? ' ' : question[i];
    // Compares with what is already written, so spaces made from line feeds merge too: "a \nb"
    // becomes "a b".
    if (written == ' ' && !result.empty() && result.back() == ' ') continue;
    result.push_back(written);
  }
  return result;
}

bool StoreNormalisedTypingText(CardFile& file, int record) {
  TTbo2& cards = file.cards;
  const std::string_view stored = cards.ValueAt(cards.FieldIndex(card_column::kQuestion), record);
  std::string normalised = NormaliseTypingText(stored);
  // An unchanged text is never written back, so false means either nothing to change or a record
  // that could not be reached.
  if (normalised == stored || !cards.GoTo(record)) return false;
  return cards.SetField(card_column::kQuestion, normalised);
}

std::string TypingSourceText(std::string_view shown) {
  std::string text(shown);
  // The search starts at the second character, so a leading "~" does not cut the text.
  const std::size_t tilde = text.find('~', 1);
  if (tilde != std::string::npos) text.resize(tilde);
  while (text.size() > 1 && (text.back() == ' ' || text.back() == '\r' || text.back() == '\n')) {
    text.pop_back();
  }
  // The added space gives the exercise one more key after the last letter, and that key completes
  // it. An empty front side becomes a lone space, which NothingToType recognises.
  return text + ' ';
}

int TypingSpeedFactor(std::string_view answer) {
  const std::string_view span = answer.substr(0, std::min(answer.size(), kSpeedMarkSpan));
  // Searches from the right, so the last valid mark wins and a "%" without "=" is passed over.
  for (std::size_t i = span.size(); i-- > 0;) {
    if (span[i] != '%') continue;
    // "=" two characters before the "%" wins over "=" three characters before it.
    for (const std::size_t width : {std::size_t{2}, std::size_t{3}}) {
      // The first test keeps the index from running below 0. In "=80%" the "%" is at 3 and width 2
      // finds "=" at 0; "=120%" needs width 3.
      if (i < width + 1 || span[i - width - 1] != '=') continue;
      const int factor = ReadLeadingInteger(span.substr(i - width, width));
      // A mark that reads as 0, negative or no number counts as 100.
      return factor > 0 ? factor : 100;
    }
  }
  return 100;
}

std::string TypingCaption(std::string_view answer) {
  // Without a line end or "~" the search gives npos, which the two limits bring down to 80 or the
  // text's length.
  const std::size_t end = std::min(answer.find_first_of("~\n\r"), kCaptionLimit);
  return std::string(answer.substr(0, std::min(end, answer.size())));
}

TypingSettings ReadTypingSettings(const IniFile& settings) {
  TypingSettings result;
  const std::string limit =
      settings.ReadString("ttrain", "err", "1.5").substr(0, kErrorLimitLength);
  // Only the first four characters count, so "12.345" is read as 12.3. Text that is no number
  // gives 0, and then a single error exceeds the limit.
  result.errorLimit = std::strtof(limit.c_str(), nullptr);
  result.requiredSpeed = settings.ReadInteger("ttrain", "min", 150);
  return result;
}

void TypingExercise::Prepare(std::string source, int speedFactor, const TypingSettings& settings) {
  source_ = std::move(source);
  speedFactor_ = speedFactor;
  settings_ = settings;
}

// Multiplies before dividing, since whole numbers would lose the factor otherwise: 150 at 80
// percent gives 120.
int TypingExercise::RequiredSpeed() const { return settings_.requiredSpeed * speedFactor_ / 100; }

TypingFeedback TypingExercise::Change(std::string_view learnerText, std::uint64_t nowMs) {
  TypingFeedback feedback;
  // A single key would complete an empty text and judge the card by its speed alone.
  if (learnerText.empty() || NothingToType()) return feedback;
  std::string text;
  for (const char c : learnerText) {
    if (c != '\r') text.push_back(c);
  }
  // Leading spaces do not count as typed; a text of spaces alone becomes empty.
  text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
  const auto n = static_cast<int>(text.size());
  // The clock restarts as long as at most one character stands, so the time before the first key
  // is not counted.
  if (n < 2) {
    errorShown_ = false;
    feedback.commentChanged = true;
    timingOn_ = true;
    startMs_ = nowMs;
    started_ = true;
  }
  typed_ = n;
  feedback.copyCursor = n;
  // Length alone decides here, before the comparison: for the source "ab " the third character
  // completes the exercise.
  if (static_cast<int>(source_.size()) <= n) return Complete(nowMs);

  // An empty text also compares equal, so the code below always has a last character to take out.
  if (source_.compare(0, text.size(), text) == 0) {
    feedback.kind = TypingFeedback::Kind::kProgress;
    feedback.commentChanged = true;
    feedback.comment = errors_ > 0 ? Format("Bisher %d Fehler", errors_) : "";
    errorShown_ = false;
    return feedback;
  }
  feedback.kind = TypingFeedback::Kind::kWrong;
  text.pop_back();
  feedback.learnerText = text;
  feedback.copyCursor = n - 1;
  // A wrong very first key is only taken out again.
  if (text.empty()) return feedback;
  const char required = source_[static_cast<std::size_t>(n - 1)];
  feedback.playErrorSound = true;
  if (!errorShown_) ++errors_;
  errorShown_ = true;
  const double percent = errors_ * 100.0 / static_cast<double>(source_.size());
  feedback.commentChanged = true;
  feedback.comment = Format("%d. Fehler. Erforderliche Eingabe %s", errors_,
                            required == ' ' ? "Leer" : std::string(1, required).c_str());
  // The first error shows lime even in a text so short that one error is above the limit.
  if (errors_ == 1) {
    // Later errors are measured against the limit: in 200 characters with a limit of 1.5, the
    // third error is exactly 1.5 percent and yellow, the fourth is 2 percent and red.
    feedback.commentMark = TypingMark::kLime;
  } else if (percent > settings_.errorLimit) {
    feedback.commentMark = TypingMark::kRed;
  } else {
    feedback.commentMark = TypingMark::kYellow;
  }
  return feedback;
}

TypingFeedback TypingExercise::Complete(std::uint64_t nowMs) {
  TypingFeedback feedback;
  feedback.kind = TypingFeedback::Kind::kComplete;
  done_ = true;
  timingOn_ = false;
  const double percent = errors_ * 100.0 / static_cast<double>(source_.size());
  double seconds = static_cast<double>(nowMs - startMs_) * 0.001;
  // A clock that has not moved would divide by zero.
  if (seconds <= 0) seconds = 1.0;
  // Strokes per minute over the whole source: 300 characters in 90 seconds give 200.
  const double strokes = static_cast<double>(source_.size()) * 60.0 / seconds;
  const int required = RequiredSpeed();
  const bool tooManyErrors = percent > settings_.errorLimit;
  const bool tooSlow = required > strokes;
  feedback.commentChanged = true;
  feedback.comment =
      Format(tooManyErrors ? "%2.2f%% Fehler > %2.2f%% Limit" : "%2.2f%% Fehler im %2.2f%% Limit",
             percent, static_cast<double>(settings_.errorLimit));
  feedback.commentMark = tooManyErrors ? TypingMark::kRed : TypingMark::kLime;
  feedback.speed = Format(tooSlow ? "A./min %0.1f  < %d (Limit)" : "A./min %0.1f >= %d (Limit)",
                          strokes, required);
  feedback.speedMark = tooSlow ? TypingMark::kRed : TypingMark::kLime;
  // Both tests are strict, so a card exactly at the error limit or the required speed still counts
  // as known.
  feedback.known = !tooSlow && !tooManyErrors;
  // Cleared only after the percentage is taken, so the next exercise counts from 0.
  errors_ = 0;
  errorShown_ = false;
  return feedback;
}

TypingSpeedLine TypingExercise::Running(std::uint64_t nowMs) const {
  const double seconds = started_ ? static_cast<double>(nowMs - startMs_) * 0.001 : 0.0;
  const double strokes = seconds > 0 ? typed_ * 60.0 / seconds : 0.0;
  const int required = RequiredSpeed();
  TypingSpeedLine line;
  line.text = Format("Anschl.:%d Sek:%0.2f A/min:%0.1f", typed_, seconds, strokes);
  // With so few characters the speed says little yet, so the mark stays yellow.
  if (typed_ <= 10) {
    line.mark = TypingMark::kYellow;
  } else if (required > strokes) {
    // The yellow band reaches 10 percent above the required speed: with 120 required, below 120 is
    // red, from 120 to under 132 yellow, and from 132 lime.
    line.mark = TypingMark::kRed;
  } else if (required + required * 10 / 100 > strokes) {
    line.mark = TypingMark::kYellow;
  } else {
    line.mark = TypingMark::kLime;
  }
  return line;
}

}  // namespace karteo
