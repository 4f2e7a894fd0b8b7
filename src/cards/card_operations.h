// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "cards/card_id.h"
#include "storage/card_file.h"
#include "storage/ttbo2.h"

namespace karteo {

// The fields of one card in the card table's column order, as copy and cut hand them over.
using CardRecord = std::vector<FieldValue>;

// The changes of cards that the editor's clipboard and removal make. Each keeps the three
// tables consistent as the index builds would make them: the link index sorted by ID and the
// position index sorted by Score, each holding every card once (unless its key lies beyond the
// end sentinel, which a build leaves out too) with BoxPos its record in the card table. Each
// change marks the card file changed; the index tables stale flag is left alone, since the
// indexes stay right. A record that is out of range changes nothing. Each costs O(n) in the
// number of cards (a cut or paste of k cards O(k n) moving records, the indexes in one pass).

// Inserts an unworked card with the next ID (highest card ID + 1) and both sides "-" after
// record `after` (a card or the start sentinel); its retention time is 60 seconds times the
// grown insertedCards count, so cards inserted in one program run keep their order in the
// position index. Returns the new card's record, which becomes current.
std::optional<RecordNumber> InsertNewCard(CardFile& cardFile, RecordNumber after,
                                          long& insertedCards);

// Moves the card at record `from` to record `to` (both cards); the cards between shift by one
// towards `from`. The moved card becomes current. False when either is no card record.
bool MoveCard(CardFile& cardFile, RecordNumber from, RecordNumber to);

// The count cards from record `first` on, unchanged; nothing when they are not all cards.
std::optional<std::vector<CardRecord>> CopyCards(const CardFile& cardFile, RecordNumber first,
                                                 int count);

// Inserts the copied cards after record `after` (a card or the start sentinel) as new cards:
// each gets the next ID and the statistics of an inserted card (as InsertNewCard), and keeps
// the sides. Returns the first copy's record, which becomes current.
std::optional<RecordNumber> PasteCopies(CardFile& cardFile, RecordNumber after,
                                        std::span<const CardRecord> copies, long& insertedCards);

// Takes the count cards from record `first` on out of all three tables and returns them; the
// record after them becomes current. The highest card ID stays, so a new card never takes
// the ID of a cut one that links may still name. Nothing when they are not all cards.
std::optional<std::vector<CardRecord>> CutCards(CardFile& cardFile, RecordNumber first, int count);

// Inserts cut cards after record `after` (a card or the start sentinel) with their IDs and
// statistics. Returns the first card's record, which becomes current.
std::optional<RecordNumber> PasteCutCards(CardFile& cardFile, RecordNumber after,
                                          std::span<const CardRecord> cutCards);

}  // namespace karteo
