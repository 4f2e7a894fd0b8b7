// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace karteo {

// The export table of version 1 (format C) turned into a card table file: the first line is
// skipped; every further line is one card, its fields apart by the field separator, "||"
// standing for a line break; a line beginning with "999999" holds the topic names and ends
// the data; empty lines are skipped. Refused when the table holds a NUL or byte 26 (a DOS
// end-of-file mark at its end aside, which binary files never pass), a value is longer than
// the card table holds, or a card number reaches the link index's end mark.
struct Version1Transfer {
  // The refusal (UTF-8); nothing when the table can be transferred.
  std::optional<std::string> refusal;
  std::string cardTableText;  // with line feeds; the file gets it in text mode
  long linesRead = 0;
  long cardsWritten = 0;
  // The card file settings [TOPIC] keys and values in the order they are written; empty when
  // the table held no topic line.
  std::vector<std::pair<std::string, std::string>> topics;
};

Version1Transfer TransferVersion1(std::string_view table, char fieldSeparator);

// The files a transfer writes: the new card table NAME.tbo and its settings NAME.ini, in the
// directory of the source file.
struct TransferTargets {
  std::string cardTablePath;
  std::string settingsPath;
};
TransferTargets TransferTargetsOf(const std::string& sourcePath, const std::string& name);

// True when the card table of the new card file is there already.
bool TransferTargetExists(const TransferTargets& targets);
// The question before an existing card file is replaced (UTF-8).
std::string TransferReplaceQuestion(const TransferTargets& targets);

// What a transfer's writing did: all of it, nothing (a refused transfer), or it left a file
// unwritten (errno says why).
enum class TransferWrite { kDone, kRefused, kCardTableNotWritten, kTopicsNotWritten };

// Writes the card table (crash-safely, in text mode; a card table it replaces is kept as the
// backup N.tb~ and its indexes are removed) and then the topic names into the card file
// settings, with one write.
TransferWrite WriteTransfer(const Version1Transfer& transfer, const TransferTargets& targets);

// The status after a transfer (UTF-8).
std::string TransferDoneStatus();

// The status when the name of the new card file is missing.
std::string TransferNameMissingStatus();

}  // namespace karteo
