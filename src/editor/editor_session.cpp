// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/editor_session.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "cards/card_predicates.h"
#include "cards/card_view.h"
#include "hypertext/link_index.h"
#include "platform/cp1252.h"
#include "storage/card_schema.h"

namespace karteo {

namespace {

// The front of the first card of a card file that had none, for a learner who starts there.
constexpr std::string_view kFirstCardHint =
    "Sie sehen hier die erste leere Karte, weitere Leerkarten erhalten Sie durch Anklicken des "
    "Leerkartensymbols (links über dem Symbol \"Ausschneiden\")";

// The arguments reach snprintf unchanged, so a string must be passed as c_str(). Text over 255
// bytes is cut off.
template <typename... Args>
std::string Format(const char* format, Args... args) {
  char text[256];
  std::snprintf(text, sizeof text, format, args...);
  return text;
}

std::string WithoutCarriageReturns(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (const char c : text) {
    if (c != '\r') result.push_back(c);
  }
  return result;
}

std::string ShownSide(std::string_view stored) {
  return IsEmptySide(stored) ? std::string() : std::string(stored);
}

// Counterpart of ShownSide: line ends lose their carriage return ("a\r\nb" is stored as "a\nb"),
// and an empty side gets the sign for empty.
std::string StoredForm(std::string_view edited) {
  std::string stored = WithoutCarriageReturns(edited);
  return stored.empty() ? std::string(kEmptySide) : stored;
}

}  // namespace

EditorSession::EditorSession(Program& program, std::function<void(std::string_view)> keepText)
    : program_(program), keepText_(std::move(keepText)) {}

// The last record is not a card: with 5 records the last card is record 4. Without cards the
// result is still the first card record, so that the lower bound in ShowAt never exceeds the upper
// one.
int EditorSession::LastRecord() const {
  return std::max(kFirstCardRecord.Value(), File().cards.RecordCount() - 1);
}

std::string EditorSession::StoredSide(int side) const {
  const CardView card(File().cards, lastShown_);
  return ShownSide(side == 0 ? card.Question() : card.Answer());
}

void EditorSession::SetStatus(std::string text, bool highlighted) {
  status_ = {std::move(text), highlighted};
}

void EditorSession::ShowTextLength(std::size_t length) {
  SetStatus(Format("Textlänge: %d Bytes (Zeichen, Leerzeichen, Zeilenumbrüche)",
                   static_cast<int>(length)),
            false);
}

// The stale flag makes link following ask for an index rebuild before it uses the indexes.
void EditorSession::CardsChanged() {
  File().indexTablesStale = true;
  program_.MarkChanged();
}

ShownCard EditorSession::Open() {
  marks_ = {};
  backStack_.Clear();
  pasteIdent_.clear();
  // The kind alone empties the clipboard, since PasteCard looks at it before it touches the
  // records.
  clipboardKind_ = ClipboardKind::kEmpty;
  changed_ = {};
  unsaved_ = false;
  emptyHint_.clear();
  lastShown_ = kFirstCardRecord.Value();
  shownId_ = -1;
  CardFile& file = File();
  if (file.cards.RecordCount() <= 2) {
    const std::optional<RecordNumber> first = InsertNewCard(file, RecordNumber(1), insertedCards_);
    if (!first) {
      UserDialogs().ErrorBox(
          "Speicherproblem beim Einfügen.\nBeenden Sie bitte das Programm\nund starten Sie neu.");
      return ShowCard();
    }
    // Relies on the inserted card being the table's current record. The hint is converted because
    // the card table holds Windows-1252.
    file.cards.SetField(card_column::kQuestion, Utf8ToCp1252(kFirstCardHint));
    CardsChanged();
    return ShowAt(first->Value());
  }
  int start = LastRecord();
  ProgramState& state = program_.state;
  if (state.learningWindowOpen || state.handoverFlag) {
    // The flag is used up here, so it steers one opening only; an open learning window leads to
    // the handover card each time. An ID that is not found gives 0 and the first card.
    state.handoverFlag = false;
    start = FindCardPosition(file, state.handoverCardId, UserDialogs());
    if (start == 0) start = kFirstCardRecord.Value();
  } else if (IsVisible(program_.ports.overviewTable)) {
    start = program_.ports.overviewTable->SelectedRecord();
  }
  return ShowAt(start);
}

// Saving must come first, because showing a card clears unsaved_ and the edits still belong to the
// old card.
ShownCard EditorSession::SetCursor(int record, const EditedSides& edits) {
  SaveIfNeeded(edits);
  return ShowAt(record);
}

// Accepts any record number and limits it to the cards. It also overwrites the status line, so
// callers set their own message afterwards.
ShownCard EditorSession::ShowAt(int record) {
  cursor_ = std::clamp(record, kFirstCardRecord.Value(), LastRecord());
  deleteStatisticsEnabled_ = true;
  ShownCard card = ShowCard();
  ShowTextLength(card.front.size());
  return card;
}

ShownCard EditorSession::ShowCard() {
  TTbo2& cards = File().cards;
  ShownCard card;
  if (cards.RecordCount() <= 2) {
    emptyHint_.clear();
    return card;
  }
  // If the record cannot be reached, the cursor returns to the card shown last.
  if (!cards.GoTo(cursor_)) {
    UserDialogs().ErrorBox("Fehler bei Positionierung auf Datensatz");
    cursor_ = lastShown_;
    cards.GoTo(cursor_);
  }
  if (cursor_ != lastShown_) unsaved_ = false;
  lastShown_ = cursor_;
  const CardView view(cards, cursor_);
  card.id = std::string(view.Id());
  card.front = ShownSide(view.Question());
  card.back = ShownSide(view.Answer());
  card.position = cursor_ - 1;
  const long id = ParseCardId(view.Id()).Value();
  if (id != shownId_) changed_ = {};
  // SaveCard later compares this ID with the table's current record to find out whether the edits
  // still belong to it.
  shownId_ = id;
  shownIdText_ = card.id;
  unsaved_ = false;
  FillEmptyHint(card);
  return card;
}

// The hint text is also data: GoToHintedCard reads the position behind the first ". ", so each
// wording must keep the form "Pos. 12" and have no earlier ". ".
void EditorSession::FillEmptyHint(const ShownCard& card) {
  const bool front = card.front.empty();
  const bool back = card.back.empty();
  if (front && back) {
    emptyHint_ = Format("Hinweis: leere Karte an Pos. %d", card.position);
  } else if (front) {
    emptyHint_ = Format("Hinweis: leere Vorderseite an Pos. %d", card.position);
  } else if (back) {
    emptyHint_ = Format("Hinweis: leere Rückseite an Pos. %d", card.position);
  }
}

void EditorSession::SideEdited(int side) {
  changed_[static_cast<std::size_t>(side)] = true;
  unsaved_ = true;
}

void EditorSession::SideReverted(int side) {
  changed_[static_cast<std::size_t>(side)] = false;
  // Typing in both sides and reverting one leaves the card unsaved; reverting the second clears
  // the flag.
  unsaved_ = changed_[0] || changed_[1];
}

void EditorSession::SaveIfNeeded(const EditedSides& edits) {
  if (unsaved_) SaveCard(edits);
}

void EditorSession::Keep(const EditedSides& edits, std::string_view why) {
  keepText_(edits.front + "\r\n\r\n" + edits.back);
  UserDialogs().Message(std::string(why) +
                            "\nDer geschriebene Text liegt in der Zwischenablage"
                            "\n(Vorderseite, Leerzeile, Rückseite).",
                        40);
}

// Writes to the table's current record, and only if its ID is that of the card shown. Otherwise
// the learner may have the card searched for; if that is declined or fails, Keep hands the typed
// text to the window instead.
bool EditorSession::SaveCard(const EditedSides& edits) {
  CardFile& file = File();
  TTbo2& cards = file.cards;
  program_.MarkChanged();
  // Cleared before the outcome is known, so a failed save is not tried again at the next cursor
  // change.
  unsaved_ = false;
  const auto currentId = [&cards] {
    return ParseCardId(cards.FieldView(card_column::kId)).Value();
  };
  if (currentId() != shownId_) {
    const bool search = UserDialogs().YesNo(
        Format("\nÄnderung Karte ID.%s nicht gespeichert\nweil Position geändert.\nJetzt "
               "suchen und speichern?",
               shownIdText_.c_str()),
        40);
    if (!search) {
      Keep(edits, "\nÄnderung Karte ID." + shownIdText_ + " nicht gespeichert.");
      ShowAt(cursor_);
      return false;
    }
    // A hit leaves the table on the card found. If the end marker or the end of the table comes
    // first, the ID comparison after the loop fails.
    for (int record = kFirstCardRecord.Value(); record < cards.RecordCount(); ++record) {
      cards.GoTo(record);
      if (IsEndMarkerId(cards.FieldView(card_column::kId))) break;
      if (currentId() == shownId_) break;
    }
  }
  if (currentId() != shownId_) {
    Keep(edits, "Update fehlgeschlagen");
    return false;
  }
  const int position = cards.RecordNo() - 1;
  // Unlike showing a full card, saving one removes an older hint.
  emptyHint_.clear();
  if (IsEmptySide(edits.front)) {
    emptyHint_ = Format("Hinweis: leere Seite(n) bei Karte an Pos. %d", position);
  }
  if (IsEmptySide(edits.back)) {
    emptyHint_ = Format("Hinweis: leere Seite(n) bei Karte Pos. %d", position);
  }
  cards.SetField(card_column::kQuestion, StoredForm(edits.front));
  cards.SetField(card_column::kAnswer, StoredForm(edits.back));
  changed_ = {};
  deleteStatisticsEnabled_ = true;
  SetStatus(Format("Änderung in Karte %s gespeichert", shownIdText_.c_str()), true);
  return true;
}

ShownCard EditorSession::GoToHintedCard(const EditedSides& edits) {
  const std::size_t dot = emptyHint_.find(". ");
  if (dot == std::string::npos) return SetCursor(cursor_, edits);
  // "Pos. 12" gives 12, and the card is in record 13. The number is read before the hint is
  // cleared; showing the card sets a new hint if a side is still empty.
  const int position = std::atoi(emptyHint_.c_str() + dot + 2);
  emptyHint_.clear();
  return SetCursor(position + 1, edits);
}

// A mark keeps a position, not a card ID, so after cards were inserted or cut before it, it leads
// to another card.
void EditorSession::SetMark(int mark) { marks_[static_cast<std::size_t>(mark)] = cursor_ - 1; }

std::string EditorSession::MarkCaption(int mark) const {
  const std::optional<int>& position = marks_[static_cast<std::size_t>(mark)];
  return position ? std::to_string(*position) : "M" + std::to_string(mark + 1);
}

ShownCard EditorSession::GoToMark(int mark, const EditedSides& edits) {
  const std::optional<int>& position = marks_[static_cast<std::size_t>(mark)];
  // An unset mark stores the edits and shows the current card again. A position past the end is
  // limited by ShowAt.
  if (!position || *position < 0) return SetCursor(cursor_, edits);
  return SetCursor(*position + 1, edits);
}

}  // namespace karteo
