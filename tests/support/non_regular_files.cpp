// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/non_regular_files.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace karteo::testing {

const std::vector<NonRegular>& AllNonRegularKinds() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<NonRegular> kinds = {NonRegular::kFifo, NonRegular::kDirectory,
                                                NonRegular::kEndlessDevice, NonRegular::kLinkLoop};
  return kinds;
}

const char* Describe(NonRegular kind) {
  switch (kind) {
    case NonRegular::kFifo:
      return "Fifo";
    case NonRegular::kDirectory:
      return "Directory";
    case NonRegular::kEndlessDevice:
      return "LinkToDevZero";
    case NonRegular::kLinkLoop:
      return "LinkLoop";
  }
  return "?";
}

// A path that already exists makes each of these calls report failure, so it ends in the exception
// and is never replaced.
void MakeNonRegular(const std::string& path, NonRegular kind) {
  bool made = false;
  switch (kind) {
    case NonRegular::kFifo:
      made = ::mkfifo(path.c_str(), 0600) == 0;
      break;
    case NonRegular::kDirectory:
      made = std::filesystem::create_directory(path);
      break;
    case NonRegular::kEndlessDevice:
      made = ::symlink("/dev/zero", path.c_str()) == 0;
      break;
    case NonRegular::kLinkLoop:
      // The target is the bare file name, which resolves in the link's own directory: a link at
      // dir/x points to x, which is dir/x again, so opening it fails instead of reaching a file.
      made = ::symlink(std::filesystem::path(path).filename().c_str(), path.c_str()) == 0;
      break;
  }
  if (!made) throw std::runtime_error("cannot create " + path);
}

std::vector<ForeignName> MakeableForeignNames() {
  std::vector<ForeignName> kinds = {ForeignName::kLinkToOutsideFile, ForeignName::kDanglingLink,
                                    ForeignName::kLinkToDevice, ForeignName::kFifo};
  // Creating a device node takes privileges, so an ordinary user's case table leaves it out rather
  // than failing in mknod.
  if (::geteuid() == 0) kinds.push_back(ForeignName::kDevice);
  return kinds;
}

const char* Describe(ForeignName kind) {
  switch (kind) {
    case ForeignName::kLinkToOutsideFile:
      return "LinkToOutsideFile";
    case ForeignName::kDanglingLink:
      return "DanglingLink";
    case ForeignName::kLinkToDevice:
      return "LinkToDevice";
    case ForeignName::kFifo:
      return "Fifo";
    case ForeignName::kDevice:
      return "Device";
  }
  return "?";
}

namespace {

std::string VictimIn(const std::string& outside) { return outside + "/victim"; }
std::string MissingIn(const std::string& outside) { return outside + "/made-elsewhere"; }

// The device numbers of /dev/null.
constexpr unsigned kNullMajor = 1;
constexpr unsigned kNullMinor = 3;

}  // namespace

void MakeForeignName(const std::string& path, ForeignName kind, const std::string& outside) {
  std::filesystem::create_directories(outside);
  // An existing victim is not rewritten, so several names can share one outside directory and an
  // earlier change to the victim still shows in OutsideUntouched. The temporary stream closes at
  // the end of its statement, so the bytes are on file before a link leads to them.
  if (!std::filesystem::exists(VictimIn(outside))) {
    std::ofstream(VictimIn(outside), std::ios::binary) << kVictimBytes;
  }
  bool made = false;
  switch (kind) {
    case ForeignName::kLinkToOutsideFile:
      made = ::symlink(VictimIn(outside).c_str(), path.c_str()) == 0;
      break;
    case ForeignName::kDanglingLink:
      // symlink does not check its target. Nothing here creates that file, so if it appears,
      // something wrote through the link.
      made = ::symlink(MissingIn(outside).c_str(), path.c_str()) == 0;
      break;
    case ForeignName::kLinkToDevice:
      made = ::symlink("/dev/null", path.c_str()) == 0;
      break;
    case ForeignName::kFifo:
      made = ::mkfifo(path.c_str(), 0600) == 0;
      break;
    case ForeignName::kDevice:
      made = ::mknod(path.c_str(), S_IFCHR | 0666, makedev(kNullMajor, kNullMinor)) == 0;
      break;
  }
  if (!made) throw std::runtime_error("cannot create " + path);
}

// A missing victim reads as an empty string and gives false before the directory is listed, which
// would throw if the directory were gone. The count of exactly one entry also catches extra files
// under other names.
bool OutsideUntouched(const std::string& outside) {
  std::ifstream victim(VictimIn(outside), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(victim)),
                          std::istreambuf_iterator<char>());
  std::error_code error;
  return bytes == kVictimBytes && !std::filesystem::exists(MissingIn(outside), error) &&
         std::distance(std::filesystem::directory_iterator(outside),
                       std::filesystem::directory_iterator()) == 1;
}

bool StillForeign(const std::string& path, ForeignName kind) {
  struct stat info {};
  // lstat examines the link itself; stat would follow it and fail on a dangling one.
  if (::lstat(path.c_str(), &info) != 0) return false;
  switch (kind) {
    case ForeignName::kLinkToOutsideFile:
    case ForeignName::kDanglingLink:
    case ForeignName::kLinkToDevice:
      return S_ISLNK(info.st_mode);
    case ForeignName::kFifo:
      return S_ISFIFO(info.st_mode);
    case ForeignName::kDevice:
      // The device numbers are compared too, so a different character device at the path gives
      // false.
      return S_ISCHR(info.st_mode) && info.st_rdev == makedev(kNullMajor, kNullMinor);
  }
  return false;
}

}  // namespace karteo::testing
