// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/recording_dialogs.h"

#include <gtest/gtest.h>

namespace karteo::testing {

// Keeps what the code under test shows or asks in plain members that a test reads afterwards. The
// progress window overwrites its current values, and also appends captions and steps to lists, so
// that texts since replaced can still be checked. The dialogs append one event per call, and the
// two kinds of question then take their result from the queue of scripted answers.
void RecordingProgress::Show() {
  visible = true;
  ++showCount;
}
void RecordingProgress::Close() { visible = false; }
void RecordingProgress::SetCaption(std::string_view text) {
  caption = text;
  captions.emplace_back(text);
}
void RecordingProgress::SetStep(std::string_view text, Colour colour) {
  step = text;
  stepColour = colour;
  steps.emplace_back(text);
}
void RecordingProgress::SetStatus(std::string_view text) { status = text; }
void RecordingProgress::SetRange(long min, long max) {
  minimum = min;
  maximum = max;
}
void RecordingProgress::SetPosition(long pos) { position = pos; }

void RecordingDialogs::Message(std::string_view text, int extraHeight) {
  events.push_back({DialogEvent::Kind::Message, std::string(text), extraHeight});
}

bool RecordingDialogs::YesNo(std::string_view text, int extraHeight) {
  events.push_back({DialogEvent::Kind::YesNo, std::string(text), extraHeight});
  return NextAnswer(text);
}

void RecordingDialogs::ErrorBox(std::string_view text) {
  events.push_back({DialogEvent::Kind::ErrorBox, std::string(text), 0});
}

void RecordingDialogs::InfoBox(std::string_view text) {
  events.push_back({DialogEvent::Kind::InfoBox, std::string(text), 0});
}

bool RecordingDialogs::Confirm(std::string_view text) {
  events.push_back({DialogEvent::Kind::Confirm, std::string(text), 0});
  return NextAnswer(text);
}

std::vector<std::string> RecordingDialogs::Texts(DialogEvent::Kind kind) const {
  std::vector<std::string> texts;
  for (const DialogEvent& event : events) {
    if (event.kind == kind) texts.push_back(event.text);
  }
  return texts;
}

bool RecordingDialogs::NextAnswer(std::string_view question) {
  // The callers record the event first, so a question without an answer still stands in events.
  // ADD_FAILURE marks the test as failed but does not return, so the code under test goes on with
  // false, a "no".
  if (answers.empty()) {
    ADD_FAILURE() << "unexpected question without a scripted answer: " << question;
    return false;
  }
  // Copied out before pop_front destroys the element. YesNo and Confirm share one queue: with
  // true, false queued, the first question of either kind gets true.
  const bool answer = answers.front();
  answers.pop_front();
  return answer;
}

}  // namespace karteo::testing
