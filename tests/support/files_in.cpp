// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/files_in.h"

namespace karteo::testing {

// Lists one level without descending; "." and ".." are left out, and a directory that cannot be
// opened throws.
std::vector<std::string> FilesIn(const std::filesystem::path& directory) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

}  // namespace karteo::testing
