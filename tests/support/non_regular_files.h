// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace karteo::testing {

// Files that look like files by name but that a reader must not wait on or read without end.
enum class NonRegular { kFifo, kDirectory, kEndlessDevice, kLinkLoop };

// Every kind, for tables of cases.
const std::vector<NonRegular>& AllNonRegularKinds();
// A short name that also serves as a file name and a test name.
const char* Describe(NonRegular kind);
// Creates a file of that kind at a path that does not exist yet: a FIFO without a writer, a
// directory, a symbolic link to /dev/zero, or a symbolic link to itself.
void MakeNonRegular(const std::string& path, NonRegular kind);

}  // namespace karteo::testing
