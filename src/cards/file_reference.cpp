// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/file_reference.h"

#include <sys/stat.h>

#include <algorithm>

#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace karteo {

// Turns file names stored in cards into host paths and, in the other direction, chosen host paths
// into names for cards. Both lookups try the card file's directory before the media directory and
// give an absolute reference no second try, so this test decides how far a search goes. Markup
// files must be non-empty, while an attachment may come back as the path of a missing file.
bool IsAbsoluteReference(std::string_view reference) {
  return (reference.size() >= 2 && reference[1] == ':') ||
         (!reference.empty() && reference[0] == '/');
}

namespace {

// The file under exactly this relative name, found with one system call: the common case of
// an ASCII name whose letter case matches, which spares the directory scan.
std::optional<std::string> ExactNonEmptyFile(std::string_view reference,
                                             std::string_view directory) {
  const bool plain = std::all_of(reference.begin(), reference.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x80 && c != '\0';
  });
  // A NUL would end the path early in stat, so names with one, like those with bytes from 0x80 up,
  // are left to ResolveCardReference. An empty directory is too, since path.back() below needs a
  // character.
  if (!plain || directory.empty()) return std::nullopt;
  std::string path(directory);
  if (path.back() != '/') path += '/';
  std::string_view name = reference;
  while (!name.empty() && (name.front() == '\\' || name.front() == '/')) name.remove_prefix(1);
  for (char c : name) path += c == '\\' ? '/' : c;
  struct stat status {};
  // A miss here is not final: NonEmptyFile goes on to ResolveCardReference, so a name in another
  // letter case costs only this one extra call.
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size <= 0) {
    return std::nullopt;
  }
  return path;
}

std::optional<std::string> NonEmptyFile(std::string_view reference, std::string_view directory) {
  if (!IsAbsoluteReference(reference)) {
    if (auto exact = ExactNonEmptyFile(reference, directory)) return exact;
  }
  auto path = ResolveCardReference(reference, directory);
  if (!path) return std::nullopt;
  const auto size = FileSize(*path);
  if (!size || *size == 0) return std::nullopt;
  return path;
}

std::string MediaDirectoryOf(const MediaLocations& locations) {
  return HostPathOf(locations.mediaDirectory, locations.cardFileDirectory);
}

}  // namespace

std::optional<std::string> FindMarkupFile(std::string_view reference,
                                          const MediaLocations& locations) {
  if (reference.empty()) return std::nullopt;
  const std::string lower = LowerAscii(reference);
  if (auto found = NonEmptyFile(lower, locations.cardFileDirectory)) return found;
  if (IsAbsoluteReference(lower) || locations.mediaDirectory.empty()) return std::nullopt;
  return NonEmptyFile(lower, MediaDirectoryOf(locations));
}

std::string ResolveAttachment(std::string_view name, const MediaLocations& locations) {
  if (name.empty()) return {};
  if (auto found = ResolveCardReference(name, locations.cardFileDirectory)) return *found;
  if (IsAbsoluteReference(name) || locations.mediaDirectory.empty()) {
    // Kept although missing: loading it then reports the failure to the learner.
    return HostPathOf(name, locations.cardFileDirectory);
  }
  if (auto found = ResolveCardReference(name, MediaDirectoryOf(locations))) return *found;
  return {};
}

namespace {

constexpr std::size_t kChosenPathLength = 260;

std::string WithBackslashes(std::string_view relative) {
  std::string name(relative);
  std::replace(name.begin(), name.end(), '/', '\\');
  return name;
}

}  // namespace

std::string MarkupFileName(std::string_view hostPath, const MediaLocations& locations) {
  // The cut comes before both searches, so a longer path loses its tail in whichever form is
  // returned.
  const std::string_view path = hostPath.substr(0, kChosenPathLength);
  if (!locations.cardFileDirectory.empty()) {
    if (const auto at = path.find(locations.cardFileDirectory); at != std::string_view::npos) {
      return WithBackslashes(path.substr(at + locations.cardFileDirectory.size()));
    }
  }
  if (!locations.mediaDirectory.empty()) {
    std::string media = MediaDirectoryOf(locations);
    // The slash keeps the rest relative and the match on a whole directory name: with /m/media,
    // the path /m/media/a/b.png gives a\b.png, and /m/media2 does not match.
    if (!media.empty() && media.back() != '/') media += '/';
    // find reports an empty string at 0, so without the emptiness test any path would count as
    // below the media directory.
    if (const auto at = path.find(media); !media.empty() && at != std::string_view::npos) {
      return WithBackslashes(path.substr(at + media.size()));
    }
  }
  return std::string(path);
}

}  // namespace karteo
