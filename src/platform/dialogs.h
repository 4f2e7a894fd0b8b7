// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace karteo {

// The progress window: a detail caption, an upper line naming the running step, a bar and a
// status line. Callers show it, run the operation and close it.
class Progress {
 public:
  virtual ~Progress() = default;
  virtual void Show() = 0;
  virtual void Close() = 0;
  // Window caption: a detail line such as the file size or free disk space.
  virtual void SetCaption(std::string_view text) = 0;
  // Upper line (the running step, "Karteikarten laden") and its colour.
  virtual void SetStep(std::string_view text, Colour colour) = 0;
  virtual void SetStatus(std::string_view text) = 0;
  virtual void SetRange(long minimum, long maximum) = 0;
  virtual void SetPosition(long position) = 0;
};

// The progress counter that the table engine advances while it loads or saves, and the flag
// that decides whether loading moves the bar. Owned by the caller of a long operation.
struct ProgressCounter {
  long count = 0;
  bool display = false;
  Progress* window = nullptr;

  void Reset() { count = 0; }
  // Moves the bar to the counter when a window is attached.
  void ShowCount() const {
    if (window != nullptr) window->SetPosition(count);
  }
};

// Everything the core tells or asks the user. All texts are UTF-8; the window converts.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // The message window ("Hinweis"), base height 175 plus extraHeight (0, 20, 40 or 90).
  virtual void Message(std::string_view text, int extraHeight = 0) = 0;
  // The yes/no window ("Frage"); true for "Ja".
  virtual bool YesNo(std::string_view text, int extraHeight = 0) = 0;
  // The standard error box.
  virtual void ErrorBox(std::string_view text) = 0;
  // The standard information box (button OK).
  virtual void InfoBox(std::string_view text) = 0;
  // The standard confirmation box with Yes and No; true for Yes.
  virtual bool Confirm(std::string_view text) = 0;
  // The program's one progress window.
  virtual Progress& ProgressWindow() = 0;
};

}  // namespace karteo
