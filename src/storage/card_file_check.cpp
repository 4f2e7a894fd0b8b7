// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/card_file_check.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/random.h"
#include "storage/card_file.h"
#include "storage/card_file_open.h"
#include "storage/index_build.h"
#include "storage/quiet_dialogs.h"

namespace karteo {
namespace {

// Loads a card file into a local CardFile and either reports its state or rebuilds and saves its
// two index tables. Both entry points stop at a refused load before reading any tables. The card
// count leaves out two of the table's records and never falls below zero: 52 records give 50
// cards, an empty table gives 0.
long CardCount(const CardFile& cardFile) { return std::max(cardFile.cards.RecordCount() - 2, 0); }

}  // namespace

// Line breaks become spaces and the ends are trimmed: "\nA\nB" gives "A B", and a message of
// nothing but breaks gives an empty string.
std::string MessageAsOneLine(std::string_view message) {
  std::string line(message);
  std::replace(line.begin(), line.end(), '\n', ' ');
  const std::size_t first = line.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  // The length counts both end characters: first 1 and last 3 give 3.
  return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

CardFileCheck CheckCardFile(const std::string& cardTablePath) {
  CardFile cardFile;
  QuietDialogs dialogs;
  SystemRandom random;
  SystemClock clock;
  const CardFileLoad load = LoadCardFile(cardFile, cardTablePath, dialogs, random, clock);
  CardFileCheck check;
  check.refused = load.refused;
  check.refusal = load.refusal;
  // The remaining fields keep their initial values, so callers must look at refused first.
  if (load.refused) return check;
  check.positionIndexValid = load.positionIndexValid;
  check.linkIndexValid = load.linkIndexValid;
  check.findings = load.findings;
  check.cardCount = CardCount(cardFile);
  check.highestCardId = cardFile.highestCardId;
  return check;
}

ReindexResult ReindexCardFile(const std::string& cardTablePath) {
  CardFile cardFile;
  QuietDialogs dialogs;
  SystemRandom random;
  SystemClock clock;
  const CardFileLoad load = LoadCardFile(cardFile, cardTablePath, dialogs, random, clock);
  ReindexResult result;
  result.refused = load.refused;
  result.refusal = load.refusal;
  if (load.refused) return result;
  // A load can be accepted and still leave the card table unread; without its records there is
  // nothing to build an index from.
  if (!load.cardTableLoaded) {
    result.unreadable = true;
    result.problems.push_back(cardFile.cardTablePath + " kann nicht gelesen werden.");
    return result;
  }
  result.cardCount = CardCount(cardFile);
  result.positionIndexPath = cardFile.positionIndexPath;
  result.linkIndexPath = cardFile.linkIndexPath;

  // A build that failed leaves its index half made; the file on disk is then kept.
  if (BuildPositionIndex(cardFile, dialogs)) {
    // Built and saved before the link index is begun, so a later failure there leaves this result
    // standing.
    result.positionIndexWritten = cardFile.positionIndex.Save(cardFile.positionIndexPath);
    if (!result.positionIndexWritten) {
      result.problems.push_back(cardFile.positionIndexPath + " kann nicht geschrieben werden.");
    }
  } else {
    result.problems.push_back("Der Lernindex konnte nicht aufgebaut werden.");
  }
  // Runs even when the position index failed: each index has its own written flag, and problems
  // can hold an entry for both.
  if (BuildLinkIndex(cardFile, dialogs)) {
    result.linkIndexWritten = cardFile.linkIndex.Save(cardFile.linkIndexPath);
    if (!result.linkIndexWritten)
      result.problems.push_back(cardFile.linkIndexPath + " kann nicht geschrieben werden.");
  } else {
    result.problems.push_back("Der Linkindex konnte nicht aufgebaut werden.");
  }
  return result;
}

}  // namespace karteo
