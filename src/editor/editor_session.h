// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card_id.h"
#include "cards/card_operations.h"
#include "hypertext/back_stack.h"
#include "program/program.h"

namespace karteo {

// The two sides as the edits hold them, in Windows-1252 like the card table.
struct EditedSides {
  std::string front;
  std::string back;
};

// The card at the cursor as the edits show it: an empty side ("" or "-") shows as "".
struct ShownCard {
  std::string id;
  std::string front;
  std::string back;
  int position = 1;  // record number - 1
};

// The status line: its text (UTF-8) and whether it stands on yellow after a card operation.
struct EditorStatus {
  std::string text;
  bool highlighted = false;
};

// What the card clipboard holds: nothing, a copied card (pasted as a new card) or a cut card
// (pasted with its ID and statistics).
enum class ClipboardKind { kEmpty, kCopy, kCut };

// The card editor without its window: the card cursor over the card table, the card shown in
// the edits, the automatic save, the marks, the one-card clipboard and the removal of the
// cards marked for deletion. The window hands in what its edits hold whenever the editor
// may leave the card, so a side that was typed into is stored before anything else happens.
class EditorSession {
 public:
  // keepText receives what the learner typed when it cannot be stored (the window puts it
  // into the system clipboard), so that no typed text is ever dropped silently.
  EditorSession(Program& program, std::function<void(std::string_view)> keepText);

  // Opening: resets marks, flags and the paste ident and puts the cursor on the starting
  // card (the handover card while learning, else the overview table's selected card while the
  // table is open, else the last card). A card file without cards
  // first gets its first card, whose front carries the hint for the learner.
  ShownCard Open();
  // Closing: stores the card, removes the cards marked for deletion, rebuilds both indexes
  // when they are stale.
  void Close(const EditedSides& edits);

  // The cursor change: stores the edits when needed, then shows the card at that record
  // (limited to the cards).
  ShownCard SetCursor(int record, const EditedSides& edits);
  ShownCard Next(const EditedSides& edits) { return SetCursor(cursor_ + 1, edits); }
  ShownCard Previous(const EditedSides& edits) { return SetCursor(cursor_ - 1, edits); }
  ShownCard First(const EditedSides& edits) { return SetCursor(kFirstCardRecord.Value(), edits); }
  ShownCard Last(const EditedSides& edits) { return SetCursor(LastRecord(), edits); }
  // "oo": to the card the empty-side hint names.
  ShownCard GoToHintedCard(const EditedSides& edits);

  // Loads the card at the cursor (the card table's current record moves there).
  ShownCard ShowCard();
  // Stores the edits into the card they were loaded from. False when nothing was stored.
  bool SaveCard(const EditedSides& edits);
  // A side was typed into: the card now holds unsaved changes.
  void SideEdited(int side);
  // A side was put back as the card table holds it: only the other side may still differ.
  void SideReverted(int side);

  // Marks M1 (0) and M2 (1): their captions show the marked position.
  void SetMark(int mark);
  ShownCard GoToMark(int mark, const EditedSides& edits);
  std::string MarkCaption(int mark) const;
  bool MarkSet(int mark) const { return marks_[static_cast<std::size_t>(mark)].has_value(); }

  // The card operations. Each stores the edits first and refuses while the learning window
  // is open (CardOperationsEnabled).
  ShownCard InsertEmptyCard(const EditedSides& edits);
  void CopyCard(const EditedSides& edits);
  ShownCard CutCard(const EditedSides& edits);
  ShownCard PasteCard(const EditedSides& edits);
  ShownCard MarkForDeletion(const EditedSides& edits);
  void DeleteStatistics(const EditedSides& edits);

  // Link following on the hypertext pages. Each stores the edits first and asks to rebuild
  // the link index when cards were inserted, cut or pasted since; nothing when the card
  // stays (declined, or an unknown target, which is reported).
  std::optional<ShownCard> FollowLink(long target, const EditedSides& edits);
  ShownCard GoHome(const EditedSides& edits);
  ShownCard GoVisualOverview(const EditedSides& edits);
  std::optional<ShownCard> GoBack(const EditedSides& edits);
  // "Linkindex nach Cut oder Paste neu aufbauen": stays on the card shown.
  ShownCard RebuildLinkIndex(const EditedSides& edits);

  int Cursor() const { return cursor_; }
  int LastRecord() const;
  bool Unsaved() const { return unsaved_; }
  bool SideChanged(int side) const { return changed_[static_cast<std::size_t>(side)]; }
  // The last shown card's front or back side as the card table holds it ("" when empty).
  std::string StoredSide(int side) const;
  bool CardOperationsEnabled() const { return !program_.state.learningWindowOpen; }
  bool DeleteStatisticsEnabled() const { return deleteStatisticsEnabled_; }
  ClipboardKind Clipboard() const { return clipboardKind_; }
  const std::string& PasteIdent() const { return pasteIdent_; }
  const std::string& EmptyHint() const { return emptyHint_; }
  bool GotoEnabled() const { return !emptyHint_.empty(); }
  const EditorStatus& Status() const { return status_; }
  // The status line after typing: the length of the side in bytes.
  void ShowTextLength(std::size_t length);
  // The window was left with a card of the learning window: the handover card ID.
  long ShownCardId() const { return shownId_; }

 private:
  CardFile& File() const { return program_.state.cardFile; }
  Dialogs& UserDialogs() const { return *program_.services.dialogs; }
  void SaveIfNeeded(const EditedSides& edits);
  void Keep(const EditedSides& edits, std::string_view why);
  void SetStatus(std::string text, bool highlighted);
  void CardsChanged();
  ShownCard ShowAt(int record);
  // Names the card shown when a side of it is empty. A full card leaves the hint as it is, so
  // that "oo" still leads back to the empty side met last.
  void FillEmptyHint(const ShownCard& card);
  // The index rebuild before a link is followed, when the learner agrees.
  bool IndexesCurrentOrRebuilt();
  void RebuildIndexes();
  ShownCard GoToCardWithId(long id);

  Program& program_;
  std::function<void(std::string_view)> keepText_;
  int cursor_ = 2;
  int lastShown_ = 2;
  long shownId_ = -1;
  std::string shownIdText_;
  std::array<bool, 2> changed_{};
  bool unsaved_ = false;
  bool deleteStatisticsEnabled_ = true;
  std::array<std::optional<int>, 2> marks_{};
  std::vector<CardRecord> clipboard_;
  ClipboardKind clipboardKind_ = ClipboardKind::kEmpty;
  std::string pasteIdent_;
  BackStack backStack_;
  std::string emptyHint_;
  EditorStatus status_;
  // Cards inserted since the program started: their retention times keep their order.
  long insertedCards_ = 0;
};

// Removes every card whose front holds "<+++>" (up to the end sentinel) and rebuilds both
// indexes whenever anything was removed, also after a failure in the middle. Returns the
// number of cards removed.
int RemoveMarkedCards(CardFile& cardFile, Dialogs& dialogs);

// The front side text that marks a card for deletion when the editor closes.
inline constexpr std::string_view kDeletionMark = "<+++>";

}  // namespace karteo
