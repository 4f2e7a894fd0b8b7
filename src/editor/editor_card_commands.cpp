// SPDX-License-Identifier: GPL-3.0-or-later
// The card operations of the editor: inserting, the one-card clipboard, marking for deletion
// and deleting a card's statistics.
#include <cstdio>

#include "cards/card_view.h"
#include "editor/editor_session.h"
#include "storage/card_schema.h"

namespace karteo {

namespace {

// Carries out the editor's operations on the card at the cursor. They first store what was typed,
// then change the card table, mark the indexes as stale through CardsChanged and show the
// resulting card. Copy and cut fill the one-card clipboard, and its kind decides how a paste
// treats the card's ID. The closing status text is set after ShowAt, because ShowAt writes the
// text length into the status line.
constexpr std::string_view kInsertionFailed =
    "Speicherproblem beim Einfügen.\nBeenden Sie bitte das Programm\nund starten Sie neu.";

// The retention time of a card whose statistics were deleted.
constexpr std::string_view kDeletedStatisticsScore = "000000060";

// The position is the record number less one, so a card in record 5 is reported at Pos. 4. Text
// beyond the buffer is cut off.
std::string InsertedStatus(std::string_view id, int position, bool empty) {
  char text[128];
  std::snprintf(
      text, sizeof text,
      empty ? "Karte ID: %s (Leerkarte) an Pos. %d eingefügt" : "Karte ID: %s an Pos. %d eingefügt",
      std::string(id).c_str(), position);
  return text;
}

}  // namespace

ShownCard EditorSession::InsertEmptyCard(const EditedSides& edits) {
  if (!CardOperationsEnabled()) return ShowAt(cursor_);
  SetStatus("", false);
  SaveIfNeeded(edits);
  const std::optional<RecordNumber> inserted =
      InsertNewCard(File(), RecordNumber(cursor_), insertedCards_);
  if (!inserted) {
    UserDialogs().ErrorBox(kInsertionFailed);
    return ShowAt(cursor_);
  }
  CardsChanged();
  ShownCard card = ShowAt(inserted->Value());
  SetStatus(InsertedStatus(card.id, card.position, true), true);
  return card;
}

void EditorSession::CopyCard(const EditedSides& edits) {
  if (!CardOperationsEnabled()) return;
  SaveIfNeeded(edits);
  std::optional<std::vector<CardRecord>> copy = CopyCards(File(), RecordNumber(cursor_), 1);
  // When copying fails, the clipboard keeps its earlier card.
  if (!copy) return;
  clipboard_ = std::move(*copy);
  clipboardKind_ = ClipboardKind::kCopy;
  pasteIdent_ = std::string(CardView(File().cards, cursor_).Id());
}

ShownCard EditorSession::CutCard(const EditedSides& edits) {
  if (!CardOperationsEnabled()) return ShowAt(cursor_);
  SaveIfNeeded(edits);
  CardFile& file = File();
  file.indexTablesStale = true;
  if (file.cards.RecordCount() < 3) return ShowAt(cursor_);
  // The table's current record can differ from the card shown, for instance after SaveCard had to
  // search for its card. Then nothing is cut, and ShowAt positions the table anew for the next
  // try.
  if (file.cards.RecordNo() != lastShown_) {
    UserDialogs().Message(
        "\nDelete fehlgeschlagen.\nBitte neu positionieren\nund nochmal versuchen.");
    return ShowAt(cursor_);
  }
  // The ID is read before the cut, since afterwards the record at the cursor is no longer this
  // card.
  const std::string id(CardView(file.cards, cursor_).Id());
  std::optional<std::vector<CardRecord>> cut = CutCards(file, RecordNumber(cursor_), 1);
  if (!cut) {
    SetStatus("Delete nicht möglich", true);
    return ShowAt(cursor_);
  }
  // Only a card that really left the table may be pasted with its ID, or two cards would
  // share it.
  clipboard_ = std::move(*cut);
  clipboardKind_ = ClipboardKind::kCut;
  pasteIdent_ = id;
  CardsChanged();
  // If the last card was cut, ShowAt limits the cursor to the new last one.
  ShownCard card = ShowAt(cursor_);
  SetStatus("Karte " + id + " gelöscht", true);
  return card;
}

ShownCard EditorSession::PasteCard(const EditedSides& edits) {
  if (!CardOperationsEnabled() || clipboardKind_ == ClipboardKind::kEmpty) return ShowAt(cursor_);
  SetStatus("", false);
  SaveIfNeeded(edits);
  CardFile& file = File();
  const bool cut = clipboardKind_ == ClipboardKind::kCut;
  const std::optional<RecordNumber> pasted =
      cut ? PasteCutCards(file, RecordNumber(cursor_), clipboard_)
          : PasteCopies(file, RecordNumber(cursor_), clipboard_, insertedCards_);
  if (!pasted) {
    UserDialogs().ErrorBox(kInsertionFailed);
    return ShowAt(cursor_);
  }
  // A cut card can be pasted once, or its ID would occur twice; a copy stays in the clipboard for
  // further pastes. A failed paste returns earlier and so loses nothing.
  if (cut) {
    clipboard_.clear();
    clipboardKind_ = ClipboardKind::kEmpty;
    pasteIdent_.clear();
  }
  CardsChanged();
  ShownCard card = ShowAt(pasted->Value());
  SetStatus(InsertedStatus(card.id, card.position, false), true);
  return card;
}

ShownCard EditorSession::MarkForDeletion(const EditedSides& edits) {
  if (!CardOperationsEnabled()) return ShowAt(cursor_);
  EditedSides marked = edits;
  // Without unsaved typing the text comes from the card table, not from the edits. The mark then
  // goes in front of the stored text, so a front stored as "-" becomes "<+++>-".
  if (!unsaved_) {
    const CardView card(File().cards, lastShown_);
    marked = {std::string(card.Question()), std::string(card.Answer())};
  }
  marked.front.insert(0, kDeletionMark);
  SaveCard(marked);
  // ShowCard, unlike ShowAt, leaves the status line of SaveCard standing.
  return ShowCard();
}

void EditorSession::DeleteStatistics(const EditedSides& edits) {
  SaveIfNeeded(edits);
  TTbo2& cards = File().cards;
  // Saving may have moved the table's current record, and SetField writes to the current one, so
  // the cursor's card is selected again first.
  if (!cards.GoTo(cursor_)) return;
  cards.SetField(card_column::kScore, std::string(kDeletedStatisticsScore));
  cards.SetField(card_column::kTimeLearned, std::string(kUnworkedTimeLearned));
  cards.SetField(card_column::kTimeRow, UnworkedTimeRow());
  cards.SetField(card_column::kYesNoRow, UnworkedYesNoRow());
  CardsChanged();
  // Stays off until a card is shown through ShowAt or saved.
  deleteStatisticsEnabled_ = false;
  SetStatus("Statistik der Karte " + std::string(CardView(cards, cursor_).Id()) + " gelöscht",
            true);
}

}  // namespace karteo
