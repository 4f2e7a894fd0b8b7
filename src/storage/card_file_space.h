// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace karteo {

// The bytes a card table of this many records needs on disk, from the average card size held
// to 300..2000 bytes (so a card file too small to have an average counts 300 per record).
std::int64_t CardTableSpaceEstimate(long averageCardSize, int records);

// Free bytes on the file system of the path; 0 when they cannot be learned, so that the
// low-space warning errs on the side of showing.
std::uint64_t FreeBytesFor(const std::string& path);

// "<mount point>:  <free> Bytes frei, Kartei: <estimate> Bytes", the progress caption of a
// save (the mount point stands where a drive letter would).
std::string FreeSpaceCaption(const std::string& path, std::uint64_t freeBytes,
                             std::int64_t estimate);

}  // namespace karteo
