/*
 * Finds the file behind a name used in a card, trying the card file's directory first and the
 * media directory second. An absolute reference or an empty media directory setting rules out the
 * second search. FindMarkupFile insists on a file with content, while ResolveAttachment has no
 * such demand and may return the path of a missing file.
 */
#include "hypertext/file_reference.h"

#include "hypertext/markup.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace karteo {

bool IsAbsoluteReference(std::string_view reference) {
  return (reference.size() >= 2 && reference[1] == ':') ||
         (!reference.empty() && reference[0] == '/');
}

namespace {

// A file of zero bytes counts as not found, so the caller goes on to the media directory.
std::optional<std::string> NonEmptyFile(std::string_view reference, std::string_view directory) {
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
  // Once the media directory has been searched as well, a miss gives an empty path.
  return {};
}

}  // namespace karteo
