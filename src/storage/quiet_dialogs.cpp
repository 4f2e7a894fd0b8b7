#include "storage/quiet_dialogs.h"

namespace karteo {

void QuietDialogs::Message(std::string_view text, int) { messages.emplace_back(text); }
bool QuietDialogs::YesNo(std::string_view, int) { return false; }
void QuietDialogs::ErrorBox(std::string_view text) { messages.emplace_back(text); }
void QuietDialogs::InfoBox(std::string_view text) { messages.emplace_back(text); }
bool QuietDialogs::Confirm(std::string_view) { return false; }

}  // namespace karteo
