// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/export_space.h"

#include <gtest/gtest.h>

namespace karteo {
namespace {

// Checks the estimated size of an export file, which is the number of cards times an average size
// held within limits, and the warning when the free space is smaller.
TEST(ExportSpace, TheAverageCardSizeIsHeldWithin300And2000Bytes) {
  const struct {
    long average;
    std::uint64_t freeBytes;
    std::int64_t estimate;
    bool low;
  } cases[] = {{100, 10'000, 3'000, false},
               {500, 4'000, 5'000, true},
               {5'000, 19'999, 20'000, true},
               {5'000, 20'000, 20'000, false}};
  // With 10 cards, an average of 100 is raised to 300 and gives 3000 bytes, while 5000 is lowered
  // to 2000 and gives 20000. Free space equal to the estimate is enough; one byte less is low.
  for (const auto& c : cases) {
    const ExportSpace space = ExportSpaceFor("/tmp/export.txt", 10, c.average, c.freeBytes);
    EXPECT_EQ(space.estimate, c.estimate) << c.average;
    EXPECT_EQ(space.low, c.low) << c.average;
  }
  const ExportSpace space = ExportSpaceFor("/tmp/export.txt", 10, 100, 12345);
  EXPECT_TRUE(space.status.ends_with(":  12345 Bytes frei, Datei: 3000 Bytes")) << space.status;
  EXPECT_TRUE(space.status.starts_with("Laufwerk /")) << space.status;
  // Unknown free space counts as low.
  EXPECT_TRUE(ExportSpaceFor("/tmp/x.txt", 1, 300, std::nullopt).low);
}

}  // namespace
}  // namespace karteo
