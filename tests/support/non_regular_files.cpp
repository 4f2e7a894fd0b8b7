// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/non_regular_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

namespace karteo::testing {

const std::vector<NonRegular>& AllNonRegularKinds() {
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
      made = ::symlink(std::filesystem::path(path).filename().c_str(), path.c_str()) == 0;
      break;
  }
  if (!made) throw std::runtime_error("cannot create " + path);
}

}  // namespace karteo::testing
