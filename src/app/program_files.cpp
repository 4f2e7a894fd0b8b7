// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_files.h"

#include <filesystem>
#include <system_error>

#include "app/example_card_files.h"

namespace karteo {

namespace fs = std::filesystem;

namespace {

// Finds the files shipped with the program and brings the user's data and settings directories
// into shape. File system calls report through std::error_code, so a failed operation becomes a
// fallback, a message or nothing, not an exception. Directory names leave here normalised by text
// alone, without a look at the disk, and with a final "/" so that a file name can be appended
// directly.
std::string WithSeparator(const fs::path& directory) {
  std::string text = directory.lexically_normal().string();
  if (text.empty() || text.back() != '/') text += '/';
  return text;
}

}  // namespace

ShippedFiles FindShippedFiles(const std::string& executableDirectory,
                              const std::vector<std::string>& dataDirectories) {
  std::error_code error;
  fs::path chosen;
  for (const std::string& candidate : dataDirectories) {
    // Joining with an absolute candidate drops the executable's directory.
    const fs::path directory = fs::path(executableDirectory) / candidate;
    if (chosen.empty()) chosen = directory;
    if (fs::is_directory(directory / "examples", error)) {
      chosen = directory;
      break;
    }
  }
  return {WithSeparator(chosen / "examples"), WithSeparator(chosen / "help"),
          (chosen / "neuanl.rtf").lexically_normal().string()};
}

std::string MoveSettingsOutOfDataDirectory(const std::string& dataDirectory,
                                           const std::string& settingsDirectory) {
  std::error_code error;
  const fs::path old = fs::path(dataDirectory) / "karteo.ini";
  const fs::path settings = fs::path(settingsDirectory) / "karteo.ini";
  // Nothing moves when both names mean the same directory, when the old file is missing or is a
  // symbolic link (links are not followed here), or when settings already exist.
  if (fs::equivalent(fs::path(dataDirectory), fs::path(settingsDirectory), error) ||
      !fs::is_regular_file(fs::symlink_status(old, error)) || fs::exists(settings, error)) {
    return "";
  }
  fs::rename(old, settings, error);
  if (!error) return "";
  // Another file system: a copy that is complete before the old one goes.
  fs::copy_file(old, settings, error);
  if (!error) {
    fs::remove(old, error);
    return "";
  }
  // A partial copy left here would pass for existing settings at the next call and keep the intact
  // old file from being moved.
  fs::remove(settings, error);
  return old.string() + " kann nicht nach " + settings.string() + " verschoben werden.";
}

void InstallMissingProgramFiles(const ShippedFiles& shipped, const std::string& dataDirectory) {
  InstallMissingExamples(shipped.examplesDirectory, dataDirectory);
  std::error_code error;
  const fs::path explanation = fs::path(dataDirectory) / "neuanl.rtf";
  if (!fs::exists(explanation, error)) {
    // A failure is ignored, so the explanation simply stays missing.
    fs::copy_file(shipped.newCardFileExplanation, explanation, fs::copy_options::skip_existing,
                  error);
  }
}

}  // namespace karteo
