// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/card_file_space.h"

#include <algorithm>

#include "platform/files.h"

namespace karteo {
namespace {

constexpr long kSmallestCardSize = 300;
constexpr long kLargestCardSize = 2000;

}  // namespace

// For 1000 records, an average of 0 gives 300000 bytes and one of 5000 gives 2000000. A negative
// count gives 0. Widening before the multiplication matters where long has 32 bits: 2000 bytes
// times 2000000 records would overflow it.
std::int64_t CardTableSpaceEstimate(long averageCardSize, int records) {
  const long perRecord = std::clamp(averageCardSize, kSmallestCardSize, kLargestCardSize);
  return static_cast<std::int64_t>(perRecord) * std::max(records, 0);
}

std::uint64_t FreeBytesFor(const std::string& path) { return FreeSpace(path).value_or(0); }

std::string FreeSpaceCaption(const std::string& path, std::uint64_t freeBytes,
                             std::int64_t estimate) {
  return MountPointOf(path) + ":  " + std::to_string(freeBytes) +
         " Bytes frei, Kartei: " + std::to_string(estimate) + " Bytes";
}

}  // namespace karteo
