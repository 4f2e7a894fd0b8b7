// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A card file opened afresh from a kept copy, so that each round of an import benchmark
// imports into the same card file.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/clock.h"
#include "platform/random.h"
#include "storage/card_file.h"
#include "storage/card_file_open.h"
#include "storage/quiet_dialogs.h"

namespace karteo::bench {

// Copies `original` over `cardTable` and opens it as the program does; aborts when it
// cannot.
inline CardFile OpenFreshCopy(const std::string& original, const std::string& cardTable,
                              QuietDialogs& dialogs) {
  std::filesystem::copy_file(original, cardTable,
                             std::filesystem::copy_options::overwrite_existing);
  CardFile cardFile;
  SystemRandom random;
  SystemClock clock;
  if (!OpenCardFile(cardFile, cardTable, dialogs, random, clock).opened) std::abort();
  return cardFile;
}

}  // namespace karteo::bench
