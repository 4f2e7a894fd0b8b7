// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The card file of the learning benchmarks: 100,000 cards with learning histories.

#include <cstdint>
#include <filesystem>

#include "card_table_builder.h"
#include "platform/dialogs.h"
#include "program/program.h"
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

// The benchmark cards as the program's open card file, with both indexes, its settings in the
// directory and no home card, so that the learning window opens on a chosen card.
inline void OpenLearningCardFile(Program& program, const std::filesystem::path& directory,
                                 Dialogs& dialogs) {
  program.state.programSettingsPath = (directory / "karteo.ini").string();
  CardFile& file = program.state.cardFile;
  BuildLearningCardFile(file, dialogs);
  BuildLinkIndex(file, dialogs);
  file.directory = directory.string() + "/";
  file.settingsPath = (directory / "bench.ini").string();
  file.options.homeCardId = 0;
}

}  // namespace karteo::bench
