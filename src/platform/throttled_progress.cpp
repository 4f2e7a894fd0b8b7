// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/throttled_progress.h"

namespace karteo {

void ThrottledProgress::Show() {
  PassPending();
  started_ = clock_.Milliseconds();
  startKnown_ = true;
  lastPassed_ = started_;
  untilClockRead_ = 0;
  window_.Show();
}

void ThrottledProgress::Close() {
  PassPending();
  startKnown_ = false;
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
  untilClockRead_ = kPositionsPerClockRead - 1;
  const std::uint64_t now = clock_.Milliseconds();
  if (!startKnown_) {
    // A bar moved without Show (the window was shown by an earlier step): the work starts now.
    started_ = now;
    lastPassed_ = now;
    startKnown_ = true;
    return;
  }
  if (now - started_ < kQuietMilliseconds || now - lastPassed_ < kIntervalMilliseconds) return;
  lastPassed_ = now;
  PassPending();
}

void ThrottledProgress::PassPending() {
  if (!pending_) return;
  pending_ = false;
  window_.SetPosition(pendingPosition_);
}

}  // namespace karteo
