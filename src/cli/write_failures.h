// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How karteo-tool commands tell a write that failed: one line on stderr, exit code 2.
#include <iostream>
#include <string>

#include "platform/settings_report.h"
#include "platform/system_reason.h"
#include "storage/card_file_check.h"

namespace karteo::cli {

// The settings file could not be written; returns the exit code.
inline int SettingsNotSaved(const std::string& path, int error) {
  std::cerr << "karteo-tool: " << MessageAsOneLine(SettingsNotSavedText(path, error)) << "\n";
  return 2;
}

// A file the command makes (a picture, an export) could not be written; returns the exit code.
inline int FileNotWritten(const std::string& path, int error) {
  std::cerr << "karteo-tool: " << path << " nicht geschrieben: " << SystemReason(error) << "\n";
  return 2;
}

}  // namespace karteo::cli
