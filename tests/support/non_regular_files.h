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

// What a card folder from someone else may hold in place of a file the program writes.
enum class ForeignName { kLinkToOutsideFile, kDanglingLink, kLinkToDevice, kFifo, kDevice };

// Every kind this process can make (a device node only as root), for tables of cases.
std::vector<ForeignName> MakeableForeignNames();
const char* Describe(ForeignName kind);
// Creates that kind at a path that does not exist yet. Links lead into `outside`: to the file
// `outside`/victim (created with kVictimBytes) or to the missing `outside`/made-elsewhere;
// the device is a character device like /dev/null.
void MakeForeignName(const std::string& path, ForeignName kind, const std::string& outside);
inline constexpr const char* kVictimBytes = "echo fremd\n";
// True when `outside` still holds only the victim, unchanged.
bool OutsideUntouched(const std::string& outside);
// True when the path is still what MakeForeignName made (a link with its target, the FIFO,
// the device).
bool StillForeign(const std::string& path, ForeignName kind);

}  // namespace karteo::testing
