// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace karteo {

// The space an export is expected to need and the free space where it goes.
struct ExportSpace {
  std::int64_t estimate = 0;
  bool low = false;  // the free space is below the estimate
  std::string
      status;  // UTF-8: "Laufwerk <mount point>:  <free> Bytes frei, Datei: <estimate> Bytes"
};

// The estimate is the number of records times the average card size, which is first held
// within 300 ... 2000 bytes; freeBytes unknown counts as 0.
ExportSpace ExportSpaceFor(const std::string& path, long records, long averageCardSize,
                           std::optional<std::uint64_t> freeBytes);

// The caption of the export dialog when the free space is low.
inline constexpr const char* kLowSpaceCaption = "Wenig Speicherplatz, bitte checken!";

}  // namespace karteo
