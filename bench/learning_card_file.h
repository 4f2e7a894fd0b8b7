#pragma once
// The card file of the learning benchmarks: 100,000 cards with learning histories.

#include <cstdint>

#include "card_table_builder.h"
#include "platform/dialogs.h"
#include "storage/card_file.h"
#include "storage/index_build.h"

namespace karteo::bench {

inline constexpr int kLearningCards = 100'000;
// An hour after the newest presentation the card table builder writes.
inline constexpr std::uint32_t kAfterNewestPresentation = 1'717'203'600;

// Fills the card file's table with the benchmark cards and builds its position index.
inline void BuildLearningCardFile(CardFile& file, Dialogs& dialogs) {
  CardTableBuilder().Build(file.cards, kLearningCards);
  BuildPositionIndex(file, dialogs);
}

}  // namespace karteo::bench
