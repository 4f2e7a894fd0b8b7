// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace karteo::testing {

// One thing the core told or asked the user, in the order it happened.
struct DialogEvent {
  enum class Kind { Message, YesNo, ErrorBox, InfoBox, Confirm };
  Kind kind;
  std::string text;
  int extraHeight = 0;
};

// What the progress window was asked to show, newest values plus a log of steps.
class RecordingProgress final : public Progress {
 public:
  void Show() override;
  void Close() override;
  void SetCaption(std::string_view text) override;
  void SetStep(std::string_view text, Colour colour) override;
  void SetStatus(std::string_view text) override;
  void SetRange(long minimum, long maximum) override;
  void SetPosition(long position) override;

  bool visible = false;
  int showCount = 0;
  std::string caption;
  std::string step;
  Colour stepColour = 0;
  std::string status;
  long minimum = 0;
  long maximum = 100;
  long position = 0;
  std::vector<std::string> steps;     // every upper line set, in order
  std::vector<std::string> captions;  // every caption set, in order
};

// A Dialogs fake: records every call; questions take scripted answers in order and
// fail the test when none is left.
class RecordingDialogs final : public Dialogs {
 public:
  void Message(std::string_view text, int extraHeight = 0) override;
  bool YesNo(std::string_view text, int extraHeight = 0) override;
  void ErrorBox(std::string_view text) override;
  void InfoBox(std::string_view text) override;
  bool Confirm(std::string_view text) override;
  Progress& ProgressWindow() override { return progress; }

  // Queues the answer to the next YesNo or Confirm question.
  void Answer(bool yes) { answers.push_back(yes); }
  // Texts of every event of one kind, in order.
  std::vector<std::string> Texts(DialogEvent::Kind kind) const;
  std::vector<std::string> Messages() const { return Texts(DialogEvent::Kind::Message); }

  std::vector<DialogEvent> events;
  std::deque<bool> answers;
  RecordingProgress progress;

 private:
  bool NextAnswer(std::string_view question);
};

}  // namespace karteo::testing
