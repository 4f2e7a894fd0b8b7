// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/card_predicates.h"
#include "cards/card_view.h"
#include "editor/editor_session.h"
#include "storage/index_build.h"

namespace karteo {

// Deletes the cards whose question carries the deletion mark, then rebuilds the position and link
// indexes from what is left. EditorSession::Close runs this after handing over pending edits, and
// afterwards pulls its cursor back into the shortened table.
int RemoveMarkedCards(CardFile& cardFile, Dialogs& dialogs) {
  TTbo2& cards = cardFile.cards;
  const CardColumns columns(cards);
  int removed = 0;
  for (int record = kFirstCardRecord.Value(); record < cards.RecordCount();) {
    const CardView card(cards, columns, record);
    if (IsEndMarkerId(card.Id())) break;
    if (card.Question().find(kDeletionMark) == std::string_view::npos) {
      ++record;
      continue;
    }
    // After a deletion the next card stands at this same number, so record is not advanced;
    // otherwise that card would be skipped.
    if (!cards.DeleteRecordAt(record)) {
      dialogs.Message("\nFehler bei der Entfernung\nder markierten Karten.");
      break;
    }
    ++removed;
  }
  // Whatever was removed before a failure is gone, so the indexes must follow it in any case.
  if (removed > 0) {
    cardFile.indexTablesStale = true;
    cardFile.changed = true;
  }
  // Indexes that were already stale are rebuilt too, even when this run removed nothing.
  if (cards.RecordCount() > 1 && cardFile.indexTablesStale) {
    BuildPositionIndex(cardFile, dialogs);
    BuildLinkIndex(cardFile, dialogs);
  }
  return removed;
}

void EditorSession::Close(const EditedSides& edits) {
  SaveIfNeeded(edits);
  pasteIdent_.clear();
  unsaved_ = false;
  changed_ = {};
  if (RemoveMarkedCards(File(), UserDialogs()) > 0) program_.MarkChanged();
  cursor_ = std::min(cursor_, LastRecord());
}

}  // namespace karteo
