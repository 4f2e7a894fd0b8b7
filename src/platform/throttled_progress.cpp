// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/throttled_progress.h"

namespace karteo {

// Forwards window calls at once but holds back bar positions, keeping just the latest. Every other
// call passes the held position on first, so texts and ranges reach the window after the position
// that preceded them.
void ThrottledProgress::Show() {
  PassPending();
  throttle_.Start();
  untilClockRead_ = 0;
  window_.Show();
}

void ThrottledProgress::Close() {
  PassPending();
  throttle_.Stop();
  window_.Close();
}

void ThrottledProgress::SetCaption(std::string_view text) {
  PassPending();
  window_.SetCaption(text);
}

void ThrottledProgress::SetStep(std::string_view text, Colour colour) {
  PassPending();
  window_.SetStep(text, colour);
}

void ThrottledProgress::SetStatus(std::string_view text) {
  PassPending();
  window_.SetStatus(text);
}

void ThrottledProgress::SetRange(long minimum, long maximum) {
  PassPending();
  window_.SetRange(minimum, maximum);
}

void ThrottledProgress::SetPosition(long position) {
  pending_ = true;
  pendingPosition_ = position;
  if (untilClockRead_ > 0) {
    --untilClockRead_;
    return;
  }
  // With 64 this leaves 63: the next 63 positions are merely stored, and the one after them asks
  // the throttle again.
  untilClockRead_ = kPositionsPerClockRead - 1;
  // A bar moved without Show (the window was shown by an earlier step) starts the work here.
  if (throttle_.Due()) PassPending();
}

void ThrottledProgress::PassPending() {
  if (!pending_) return;
  // Cleared first, so one stored position reaches the window once.
  pending_ = false;
  window_.SetPosition(pendingPosition_);
}

}  // namespace karteo
