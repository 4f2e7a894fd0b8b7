// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/dialogs.h"
#include "storage/card_file.h"
#include "storage/ttbo2.h"

namespace karteo {

// The card table record number of the card with that numeric ID, found through the link
// index, or 0 when there is none (or its record number lies beyond the last card record). A
// link index that cannot be searched shows "Fehler beim Suchen nach Linkposition" in an error
// box and gives 0. Neither table's current record moves.
int FindCardPosition(const CardFile& cardFile, long id, Dialogs& dialogs);

// Adds the entry (ID "%06d", BoxPos "%d") for a newly inserted card before the end sentinel of
// the link index; the caller's new ID is the highest, so the order holds.
void AppendLinkEntry(TTbo2& linkIndex, long id, int record);

}  // namespace karteo
