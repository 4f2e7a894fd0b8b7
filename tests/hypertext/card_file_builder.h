#pragma once

#include <string>
#include <vector>

#include "storage/card_file.h"

namespace karteo::testing {

// One card of a test card file.
struct TestCard {
  long id = 0;
  std::string question = "Frage";
  std::string yesNoRow;  // newest first
  std::string timeRow;   // newest first, blank separated
  std::string score = "0";
};

// A card file in memory: the cards between the sentinels (card i at record i + 2) and a link
// index with one entry per card in ID order.
CardFile BuildCardFile(const std::vector<TestCard>& cards);

// Cards 1..count with IDs 1..count, as a card file without gaps has them.
CardFile BuildCardFileWithIds(const std::vector<long>& ids);

}  // namespace karteo::testing
