// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/quiet_dialogs.h"

namespace karteo {

// Answers dialogs without waiting: texts go through Keep, questions return false and their text is
// dropped.
void QuietDialogs::Message(std::string_view text, int) { Keep(text); }
bool QuietDialogs::YesNo(std::string_view, int) { return false; }
void QuietDialogs::ErrorBox(std::string_view text) { Keep(text); }
void QuietDialogs::InfoBox(std::string_view text) { Keep(text); }
bool QuietDialogs::Confirm(std::string_view) { return false; }

void QuietDialogs::Keep(std::string_view text) {
  messages.emplace_back(text);
  // Calling an empty std::function would throw; the default constructor leaves tell_ empty.
  if (tell_) tell_(text);
}

}  // namespace karteo
