// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/dialogs.h"
#include "storage/card_file.h"

namespace karteo {

// Rebuilds the position index (BoxPos, Score, ID; sorted by Score) from the card table in
// memory, showing progress; writes no file. Clears the index tables stale flag on success;
// on failure reports it and sets the flag. False on failure.
bool BuildPositionIndex(CardFile& cardFile, Dialogs& dialogs);

// Rebuilds the link index (ID, BoxPos; sorted by ID) the same way, and marks the card file
// changed when the card table holds any card record.
bool BuildLinkIndex(CardFile& cardFile, Dialogs& dialogs);

// True when the table is a position index or a link index of no cards: its columns and its
// two sentinel records, nothing else.
bool IsEmptyPositionIndex(const TTbo2& index);
bool IsEmptyLinkIndex(const TTbo2& index);

// Empty when the table has the index's columns in their order and its first and last records
// are exactly the index's start and end sentinels; otherwise the fault, in English.
std::string PositionIndexSentinelFault(const TTbo2& index);
std::string LinkIndexSentinelFault(const TTbo2& index);

// The index rebuild command: the position index, then the link index.
void RebuildIndexes(CardFile& cardFile, Dialogs& dialogs);

}  // namespace karteo
