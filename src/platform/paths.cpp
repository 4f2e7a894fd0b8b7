// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paths.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/cp1252.h"

namespace karteo {

namespace fs = std::filesystem;

namespace {

std::string WithTrailingSlash(std::string directory) {
  if (directory.empty() || directory.back() != '/') directory += '/';
  return directory;
}

std::string UserHome() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir) {
    return entry->pw_dir;
  }
  return "/tmp";
}

// The base directory an XDG variable names, or the default below the home directory: the
// variable counts only when it holds an absolute path.
std::string XdgBase(const char* variable, const char* homeRelativeDefault) {
  if (const char* value = std::getenv(variable); value != nullptr && value[0] == '/') {
    return value;
  }
  return UserHome() + "/" + homeRelativeDefault;
}

// Creates the directory when missing; empty when it can be written to, otherwise why not.
std::string MakeUsable(const std::string& directory) {
  std::error_code error;
  fs::create_directories(directory, error);
  if (error) return directory + " kann nicht angelegt werden";
  if (::access(directory.c_str(), W_OK | X_OK) != 0) {
    return "In " + directory + " kann nicht geschrieben werden";
  }
  return "";
}

// One component of a reference as an entry of directory: the entry of exactly that name
// when there is one, else the first (by name) that differs only in letter case; nothing
// when neither exists.
std::optional<std::string> MatchComponent(const std::string& directory,
                                          const std::string& component,
                                          std::string_view componentBytes) {
  std::error_code error;
  const fs::path base = directory.empty() ? fs::path(".") : fs::path(directory);
  if (fs::exists(fs::symlink_status(base / component, error))) return component;
  if (!fs::is_directory(base, error)) return std::nullopt;
  std::optional<std::string> best;
  for (fs::directory_iterator it(base, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    // Card references are Windows-1252; a host name that code page cannot spell is not
    // what the card means, even if its lossy conversion happens to look alike.
    const std::string nameBytes = Utf8ToCp1252(name);
    if (Cp1252ToUtf8(nameBytes) != name) continue;
    if (EqualsIgnoringCase(nameBytes, componentBytes) && (!best || name < *best)) best = name;
  }
  return best;
}

}  // namespace

ProgramPlaces FindProgramPlaces() {
  ProgramPlaces places;
  if (const char* home = std::getenv("KARTEO_HOME"); home != nullptr && *home != '\0') {
    places.dataDirectory = places.settingsDirectory = WithTrailingSlash(home);
  } else {
    places.dataDirectory = WithTrailingSlash(XdgBase("XDG_DATA_HOME", ".local/share") + "/karteo");
    places.settingsDirectory = WithTrailingSlash(XdgBase("XDG_CONFIG_HOME", ".config") + "/karteo");
  }
  std::vector<std::string> problems;
  for (const std::string& directory : {places.dataDirectory, places.settingsDirectory}) {
    const std::string problem = MakeUsable(directory);
    if (!problem.empty() &&
        std::find(problems.begin(), problems.end(), problem) == problems.end()) {
      problems.push_back(problem);
    }
  }
  for (const std::string& problem : problems) {
    places.problem += (places.problem.empty() ? "" : ".\n") + problem;
  }
  if (!places.problem.empty()) places.problem += ".";
  return places;
}

std::string JoinPath(std::string_view directory, std::string_view name) {
  if (directory.empty()) return std::string(name);
  while (directory.size() > 1 && directory.back() == '/') directory.remove_suffix(1);
  while (!name.empty() && name.front() == '/') name.remove_prefix(1);
  std::string joined(directory);
  if (joined.back() != '/') joined += '/';
  joined.append(name);
  return joined;
}

std::string HostPathOf(std::string_view reference, std::string_view cardFileDirectory) {
  if (reference.find('\0') != std::string_view::npos) return {};
  bool absolute = false;
  if (reference.size() >= 2 && reference[1] == ':') {
    reference.remove_prefix(2);  // the drive letter has no meaning here
    absolute = true;
  } else if (!reference.empty() && reference.front() == '/') {
    absolute = true;
  }

  std::string path = absolute ? std::string("/") : std::string(cardFileDirectory);
  bool matching = true;  // stays true while every component so far exists
  std::size_t start = 0;
  while (start <= reference.size()) {
    std::size_t stop = reference.find_first_of("\\/", start);
    if (stop == std::string_view::npos) stop = reference.size();
    const std::string_view bytes = reference.substr(start, stop - start);
    start = stop + 1;
    if (bytes.empty()) continue;
    const std::string component = Cp1252ToUtf8(bytes);
    std::string chosen = component;
    if (matching && component != "." && component != "..") {
      if (std::optional<std::string> match = MatchComponent(path, component, bytes)) {
        chosen = std::move(*match);
      } else {
        matching = false;
      }
    }
    path = JoinPath(path, chosen);
  }
  return path;
}

std::optional<std::string> ResolveCardReference(std::string_view reference,
                                                std::string_view cardFileDirectory) {
  if (reference.empty() || reference.find('\0') != std::string_view::npos) return std::nullopt;
  std::string path = HostPathOf(reference, cardFileDirectory);
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return std::nullopt;
  return path;
}

}  // namespace karteo
