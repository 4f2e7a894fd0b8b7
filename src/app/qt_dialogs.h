// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/throttled_progress.h"

class QWidget;

namespace karteo {

class TF_dlok;
class TF_dlyesno;
class TF_dlprogr;

// Tells and asks the user through the program's own message, yes/no and progress windows and
// the platform's standard boxes. The progress window's bar moves at the clock's pace, not at
// the pace of the records.
class QtDialogs final : public Dialogs {
 public:
  QtDialogs(TF_dlok& message, TF_dlyesno& question, TF_dlprogr& progress, const Clock& clock);

  void Message(std::string_view text, int extraHeight = 0) override;
  bool YesNo(std::string_view text, int extraHeight = 0) override;
  void ErrorBox(std::string_view text) override;
  void InfoBox(std::string_view text) override;
  bool Confirm(std::string_view text) override;
  Progress& ProgressWindow() override;

  // A run without a user (the screenshot run) never waits on a window: every question is
  // answered "Nein", which leaves the user's files as they are, and messages go to the error
  // output instead of a window.
  bool unattended = false;

  // A message belongs to the window the learner works in (the active one), so that it stands
  // above that window and hands the keys back to it when it closes; without an active window,
  // to the learning window while it is shown, else to this one (the main window once it
  // exists), which keeps the message windows between messages.
  QWidget* boxParent = nullptr;
  QWidget* learningWindow = nullptr;

 private:
  // A message of an unattended run, on one line of the error output.
  static void Report(std::string_view text);
  // The window that shows a message now.
  QWidget* Owner() const;
  // After a message: the message window goes back to the main window, so that it never
  // belongs to a window that may be gone by the next message.
  void HandBack(QWidget& window) const;

  TF_dlok& message_;
  TF_dlyesno& question_;
  TF_dlprogr& progress_;
  ThrottledProgress throttledProgress_;
};

}  // namespace karteo
