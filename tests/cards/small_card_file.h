#pragma once

#include <string>
#include <vector>

#include "storage/card_file.h"

namespace karteo {

// One card of a small card file: its ID number, its sides and its retention time.
struct SmallCard {
  long id;
  std::string question = "Frage";
  std::string answer = "Antwort";
  long long score = 1;
};

// A card file holding these cards in this order between the sentinels, with both indexes
// built and the highest card ID set, unchanged.
CardFile SmallCardFile(const std::vector<SmallCard>& cards);

}  // namespace karteo
