#include "platform/paths.h"

#include <pwd.h>
#include <unistd.h>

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

// The directory of the executable, or nothing when it is not known.
std::optional<fs::path> ExecutableDirectory(const std::string& executablePath) {
  std::error_code error;
  fs::path executable = executablePath.empty() ? fs::read_symlink("/proc/self/exe", error)
                                               : fs::absolute(executablePath, error);
  if (error || executable.empty()) return std::nullopt;
  const fs::path directory = executable.lexically_normal().parent_path();
  if (directory.empty()) return std::nullopt;
  return directory;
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

std::string ProgramDirectory(const std::string& executablePath,
                             const std::string& installedDataRelative) {
  std::error_code error;
  if (const char* home = std::getenv("KARTEO_HOME"); home != nullptr && *home != '\0') {
    fs::create_directories(home, error);
    return WithTrailingSlash(home);
  }
  // A build tree keeps its settings and examples beside the executable. An installed bin
  // directory may be writable too (for root), but settings there would be shared by every
  // user and mixed with other programs.
  if (const std::optional<fs::path> directory = ExecutableDirectory(executablePath);
      directory && ::access(directory->c_str(), W_OK) == 0 &&
      !fs::is_directory(*directory / installedDataRelative, error)) {
    return WithTrailingSlash(directory->string());
  }
  const std::string fallback = UserHome() + "/.local/share/karteo";
  fs::create_directories(fallback, error);
  return WithTrailingSlash(fallback);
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
