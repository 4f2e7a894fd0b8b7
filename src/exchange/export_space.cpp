// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/export_space.h"

#include <algorithm>

#include "platform/files.h"

namespace karteo {

// Compares the bytes an export is likely to need with the free bytes and words both for display.
// For 1000 records averaging 150 bytes, the clamp lifts 150 to 300 and the estimate becomes
// 300000.
ExportSpace ExportSpaceFor(const std::string& path, long records, long averageCardSize,
                           std::optional<std::uint64_t> freeBytes) {
  ExportSpace space;
  // The cast comes before the multiplication, so the product is formed in 64 bits even where long
  // has 32.
  space.estimate = static_cast<std::int64_t>(records) * std::clamp(averageCardSize, 300L, 2000L);
  const std::uint64_t available = freeBytes.value_or(0);
  space.low = available < static_cast<std::uint64_t>(space.estimate);
  space.status = "Laufwerk " + MountPointOf(path) + ":  " + std::to_string(available) +
                 " Bytes frei, Datei: " + std::to_string(space.estimate) + " Bytes";
  return space;
}

}  // namespace karteo
