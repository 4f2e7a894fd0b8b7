// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <set>
#include <string>

#include "platform/dialogs.h"
#include "platform/ini_file.h"

namespace karteo {

// The message window's text for settings that could not be written, with the reason.
std::string SettingsNotSavedText(const std::string& path, int error);
// The message window's text for a settings file too large to be read.
std::string SettingsTooLargeText(const std::string& path);

// Saves what the settings hold; a failure is told in the message window. True when saved.
bool SaveSettings(IniFile& settings, Dialogs& dialogs);
// Tells in the message window that the settings file is too large and reads as defaults;
// nothing for any other file.
void TellWhenTooLarge(const IniFile& settings, Dialogs& dialogs);

// Saves settings for the windows, which write some of them at every card and at every close:
// a failure is told once for a file until a write of it succeeds again, so that a card file on
// a medium that takes no write is said once and not at every card. Settings without a name
// (no card file open) are not told.
class SettingsWriteReport {
 public:
  bool Save(IniFile& settings, Dialogs& dialogs);

 private:
  std::set<std::string> failing_;
};

}  // namespace karteo
