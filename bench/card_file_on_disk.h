// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A generated card file with its indexes, written once per card count to a temporary
// directory and removed when the benchmark program ends.

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "card_table_builder.h"
#include "storage/card_file.h"
#include "storage/index_build.h"
#include "storage/quiet_dialogs.h"

namespace karteo::bench {

// The most cards (numbered from 1) whose link index opening takes as valid: every ID must lie
// below the end sentinel's 999999, or the order check near the end fails and opening
// rebuilds both indexes.
inline constexpr int kMostOpenableCards = 999'998;

struct CardFileOnDisk {
  std::filesystem::path directory;
  std::string cardTable;
  std::string positionIndex;
  std::string linkIndex;

  static const CardFileOnDisk& Get(int cards) {
    static std::map<int, std::unique_ptr<CardFileOnDisk>> files;
    std::unique_ptr<CardFileOnDisk>& file = files[cards];
    if (file == nullptr) file.reset(new CardFileOnDisk(cards));
    return *file;
  }

  // Puts the index files back after a run that removed or rewrote them.
  void RestoreIndexes() const {
    std::filesystem::copy_file(positionIndex + ".orig", positionIndex,
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(linkIndex + ".orig", linkIndex,
                               std::filesystem::copy_options::overwrite_existing);
  }

  ~CardFileOnDisk() {
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
  }

 private:
  explicit CardFileOnDisk(int cards) {
    std::string pattern = (std::filesystem::temp_directory_path() / "karteo-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    directory = pattern;
    cardTable = (directory / "kartei.tbo").string();
    positionIndex = (directory / "kartei.row").string();
    linkIndex = (directory / "kartei.idt").string();
    CardFile cardFile;
    CardTableBuilder().Build(cardFile.cards, cards);
    QuietDialogs dialogs;
    RebuildIndexes(cardFile, dialogs);
    if (!cardFile.cards.Save(cardTable) || !cardFile.positionIndex.Save(positionIndex) ||
        !cardFile.linkIndex.Save(linkIndex) ||
        !cardFile.positionIndex.Save(positionIndex + ".orig") ||
        !cardFile.linkIndex.Save(linkIndex + ".orig")) {
      std::abort();
    }
  }
};

}  // namespace karteo::bench
