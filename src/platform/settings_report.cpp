// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings_report.h"

#include <cerrno>

#include "platform/system_reason.h"

namespace karteo {

// Turns failed or refused settings files into message texts and decides when to show them.
// SaveSettings reports each failure, while SettingsWriteReport::Save keeps the paths already
// reported and speaks again after a success has erased them.
std::string SettingsNotSavedText(const std::string& path, int error) {
  return "\nEinstellungen nicht gespeichert:\n" + path + "\n" + SystemReason(error);
}

std::string SettingsTooLargeText(const std::string& path) {
  return "\nEinstellungsdatei zu groß,\nsie wird nicht gelesen:\n" + path;
}

bool SaveSettings(IniFile& settings, Dialogs& dialogs) {
  if (settings.Save()) return true;
  dialogs.Message(SettingsNotSavedText(settings.Path(), errno), 40);
  return false;
}

void TellWhenTooLarge(const IniFile& settings, Dialogs& dialogs) {
  if (settings.TooLarge()) dialogs.Message(SettingsTooLargeText(settings.Path()), 40);
}

bool SettingsWriteReport::Save(IniFile& settings, Dialogs& dialogs) {
  if (settings.Save()) {
    failing_.erase(settings.Path());
    return true;
  }
  // Copied at once, since the calls below, such as the set's insert, may change errno.
  const int error = errno;
  // Without a card file open its settings have no name: there is nothing to tell.
  if (settings.Path().empty()) return false;
  // True for a path not yet in the set: two failures in a row give one message.
  if (failing_.insert(settings.Path()).second) {
    dialogs.Message(SettingsNotSavedText(settings.Path(), error), 40);
  }
  return false;
}

}  // namespace karteo
