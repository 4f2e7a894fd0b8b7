// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace karteo::testing {

// The names of the entries of a directory, in the order the file system lists them.
std::vector<std::string> FilesIn(const std::filesystem::path& directory);

}  // namespace karteo::testing
