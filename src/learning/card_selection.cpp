// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/card_selection.h"

#include <exception>
#include <string>

#include "learning/position_index.h"

namespace karteo {

namespace {

// A search that fails this often gives up (the box holds no card worth presenting now).
constexpr int kMaximumAttempts = 500;
// At these attempts a fruitless box is doubled, when the time lock holds its cards back.
constexpr int kFirstWidening = 75;
constexpr int kSecondWidening = 100;
// The random choice after a checking pass may repeat this often for few new cards.
constexpr int kFewNewCardsRetries = 6;
// BoxPos of the position index's end sentinel.
constexpr long long kEndSentinelBoxPos = 999999;

constexpr std::string_view kIndexAdvice = " in Indextabelle -> Indexneuaufbau empfohlen";

std::string IndexError(std::string_view number) {
  return "Fehler " + std::string(number) + std::string(kIndexAdvice);
}

}  // namespace

CardSelection::CardSelection(CardFile& file, Random& random, Dialogs& dialogs)
    : file_(file), random_(random), dialogs_(dialogs), columns_(file.cards) {}

// Looks up the cached column numbers again. BoxPosAt and Card read through them, so the public
// choosing methods call this before they touch either table.
void CardSelection::FindColumns() {
  columns_ = CardColumns(file_.cards);
  boxPosColumn_ = file_.positionIndex.FieldIndex("BoxPos");
}

CardView CardSelection::Card(int record) const { return CardView(file_.cards, columns_, record); }

// Settings must be copied before the state is filled, because the box width and both positions
// start from them. The columns are found and the index order is prepared before the failed cards
// are counted.
void CardSelection::StartSession(const SelectionSettings& loaded, std::uint32_t now) {
  settings = loaded;
  state = SelectionState{};
  state.boxWidth = settings.minimumWidth;
  state.checkPosition = settings.checkPosition;
  state.sequencePosition = settings.sequencePosition;
  state.fewNewCards = settings.fewNewCards;
  state.sequenceMethod = settings.sequenceMethod;
  random_.Seed(now);
  FindColumns();
  indexOrder_.Forget();  // the index may have been opened or rebuilt since
  indexOrder_.Prepare(file_.positionIndex);
  current_ = file_.cards.RecordNo();
  CountWeightZero();
}

int CardSelection::CountWeightZero() {
  state.weightZeroCount = karteo::CountWeightZero(file_.positionIndex);
  return state.weightZeroCount;
}

// With a known previous retention the prepared index order is used for the update. Without one the
// update bypasses indexOrder_, which must then be told that the entries changed. The width rule
// works with weightZeroCount as it stands; nothing is recounted here.
void CardSelection::UpdatePositionIndex(int record, std::string_view id, long long retention,
                                        std::optional<long long> previousRetention) {
  if (previousRetention) {
    karteo::UpdatePositionIndex(file_.positionIndex, indexOrder_, record, id, retention,
                                *previousRetention, dialogs_);
  } else {
    karteo::UpdatePositionIndex(file_.positionIndex, record, id, retention, dialogs_);
    indexOrder_.EntriesChanged();
  }
  ApplyBoxWidthRule();
}

// Many failed cards narrow the box, and it opens again when none is left. In between the width
// stays as it is: with narrowingCount 5, a count falling from 5 to 2 keeps the narrow box and 0
// widens it.
void CardSelection::ApplyBoxWidthRule() {
  if (state.weightZeroCount >= settings.narrowingCount) state.boxWidth = settings.minimumWidth;
  if (state.weightZeroCount < 1 && state.boxWidth <= settings.minimumWidth) {
    state.boxWidth = settings.maximumWidth;
  }
}

// With checkEvery 10 this is true after 10, 20, 30 presentations. The test for 0 presentations is
// needed because 0 % 10 is 0 too; the test of checkEvery also prevents a division by zero.
bool CardSelection::CheckingDue() const {
  return settings.checkEvery >= 1 && state.presentedCount != 0 &&
         state.presentedCount % settings.checkEvery == 0;
}

// The helpers leave their choice in current_, which starts as the card table's present record. If
// no helper finds a card, that record, or the last one drawn, goes on to the repeat test below.
ChoiceResult CardSelection::ChooseNextCard(std::uint32_t now) {
  ChoiceResult result;
  FindColumns();
  current_ = file_.cards.RecordNo();
  // An index without a single card entry leaves nothing to choose from.
  if (LastPosition() < 2) {
    result.record = current_;
    return result;
  }
  if (!state.sequenceMethod) {
    if (CheckingDue()) {
      result.checkingRan = true;
      if (!CheckingPass(now)) RandomChoice(now);
    } else {
      RandomChoice(now);
    }
    if (state.fewNewCards) {
      // RandomChoice already passes over new cards in this mode, but it can give up with one still
      // in current_; hence the further tries.
      for (int retry = 0; retry < kFewNewCardsRetries && NewestTimeOf(current_) == 0; ++retry) {
        RandomChoice(now);
      }
    }
  } else {
    SequenceOutcome outcome = SequenceChoice(now);
    // Failed cards come from the box. When the box yields nothing, the walk through the card table
    // is asked again.
    if (outcome == SequenceOutcome::AskBox && !RandomChoice(now)) outcome = SequenceChoice(now);
    result.sessionEnded = outcome == SequenceOutcome::Ended;
  }

  // Never the same card twice in a row: take its neighbour in the card table.
  if (IdOf(current_) == state.lastCardId) {
    const int next = current_ + 1;
    if (next <= file_.cards.RecordCount()) {
      if (!IsEndMarkerId(IdOf(next))) {
        current_ = next;
      } else if (current_ - 1 >= 2) {
        // Never onto the start sentinel: with a single card the card comes again.
        current_ = current_ - 1;
      }
    }
  }
  // Moves the table to the choice, so that a later call that reads RecordNo starts from this card.
  file_.cards.GoTo(current_);
  result.record = current_;
  return result;
}

// Judges the chosen card and may swap it for a due one from the index. The caller must go on with
// result.record, which can differ from the record passed in.
ChoiceResult CardSelection::CheckDue(int record, std::uint32_t now, bool linkJudgement) {
  ChoiceResult result;
  FindColumns();
  EvaluateDue(record, now);
  if (state.overlearning && state.timeLock && !state.sequenceMethod && !linkJudgement) {
    // The card is not due yet: a due card further down the index is worth more.
    result.checkingRan = true;
    current_ = record;
    if (CheckingPass(now)) {
      record = current_;
      // The flags and the displayed retention still describe the first card, so they are worked
      // out again for the replacement.
      EvaluateDue(record, now);
    }
  }
  current_ = record;
  const std::uint32_t newest = NewestTimeOf(record);
  display.sinceLast =
      newest == 0 ? std::string() : FormatDuration(static_cast<std::uint32_t>(now - newest));
  file_.cards.GoTo(record);
  result.record = record;
  return result;
}

// Call this once for a card that was really shown: the count sets the rhythm of CheckingDue, and
// the ID keeps the next choice from repeating the card.
void CardSelection::CardPresented(std::string_view id) {
  ++state.presentedCount;
  state.lastCardId = std::string(id);
}

void CardSelection::SetTimeLock(bool on) {
  state.timeLock = on;
  if (!on) state.boxWidth = settings.maximumWidth;
}

// Record 1 is the start sentinel, so the first card is record 2.
void CardSelection::RestartSequence() { state.sequencePosition = 2; }

// The position goes into settings, not state. SequenceChoice copies it over when firstSequenceCall
// is set.
void CardSelection::SetSequenceMethod(bool sequence, long storedSequencePosition) {
  state.sequenceMethod = sequence;
  settings.sequencePosition = storedSequencePosition;
}

// SequenceChoice has already moved one past the record it chose, hence the minus one: choosing
// record 7 leaves 8 in the state and saves 7.
void CardSelection::SavePositions(IniFile& settingsFile) const {
  settingsFile.WriteInteger("CHK", "rpos", state.checkPosition);
  settingsFile.WriteInteger("ROW", "Pos", state.sequencePosition - 1);
}

// The last index record is the end sentinel. Cards occupy entries 2 up to this position, so a
// result below 2 means there are none.
int CardSelection::LastPosition() const { return file_.positionIndex.RecordCount() - 1; }

// Takes the wide type that BoxPosAt returns, so that the range is tested before the number is
// narrowed to an int record.
bool CardSelection::CardExists(long long record) const {
  return record >= 1 && record <= file_.cards.RecordCount();
}

long long CardSelection::BoxPosAt(int entry) const {
  const TTbo2& index = file_.positionIndex;
  return ParseDecimal(index.ValueAt(boxPosColumn_, entry));
}

std::string_view CardSelection::IdOf(int record) const { return Card(record).Id(); }

std::uint32_t CardSelection::NewestTimeOf(int record) const {
  return NewestTime(Card(record).TimeRow());
}

// Index 0 is the newest answer. A card without answers counts as not known.
bool CardSelection::NewestKnown(int record) const {
  const std::string_view answers = Card(record).YesNoRow();
  return !answers.empty() && answers[0] == 'w';
}

bool CardSelection::NeverLearned(int record) const {
  const CardView card = Card(record);
  return IsNavigationCard(card) || HasEmptySide(card) || IsEndMarkerId(card.Id());
}

bool CardSelection::DueNow(int record, std::uint32_t now) const {
  const CardView card = Card(record);
  return DueTime(NewestTime(card.TimeRow()), ParseDecimal(card.Score()), settings.timeFactor) < now;
}

bool CardSelection::PastMaximumInterval(int record, std::uint32_t now) const {
  return MaximumIntervalPassed(NewestTimeOf(record), settings.maximumInterval, now);
}

void CardSelection::SetStatus(std::string text, bool repaint) {
  display.status = std::move(text);
  if (repaint) display.RepaintNow();
}

// Compares the counted number of failed cards with entry 2, the first card entry. A broken BoxPos
// there is reported and leaves the count unchanged.
void CardSelection::CheckWeightZero() {
  const long long best = BoxPosAt(2);
  if (!CardExists(best)) {
    dialogs_.ErrorBox(IndexError("(Nr.6)"));
    return;
  }
  // A best-placed card that is known means no failed card is left, whatever was counted.
  if (state.weightZeroCount > 0 && ParseDecimal(Card(best).Score()) > 0) {
    state.weightZeroCount = 0;
  }
}

// Draws entries at random from the first boxWidth cards of the position index until one is
// acceptable. False is returned in sequence mode alone, when no failed card is left or the
// attempts run out. In random mode the result is true even after giving up, and current_ then
// holds the last card drawn.
bool CardSelection::RandomChoice(std::uint32_t now) {
  const int last = LastPosition();
  if (state.boxWidth > last) state.boxWidth = last;
  CheckWeightZero();
  if (state.sequenceMethod && state.weightZeroCount == 0) return false;
  if (state.weightZeroCount == 0) {
    // The box never reaches past the last entry: a wider one would pile its surplus draws
    // onto the best-known card.
    state.boxWidth = settings.maximumWidth < last ? settings.maximumWidth : last;
  }
  display.boxWidened = " ";
  display.status = " ";

  int draw = 0;
  try {
    for (int attempt = 1;; ++attempt) {
      SetStatus("Karteifachsuche ... " + std::to_string(attempt), true);
      // A box at minimum width is not widened, so that repetition stays with the failed cards.
      // With width 20 and 100 as last position, attempt 75 gives 40 and attempt 100 gives 80.
      if ((attempt == kFirstWidening || attempt == kSecondWidening) &&
          state.boxWidth > settings.minimumWidth && state.timeLock) {
        display.boxWidened = ">>";
        state.boxWidth = state.boxWidth * 2 < last ? state.boxWidth * 2 : last;
      }
      if (attempt > kMaximumAttempts) {
        if (state.sequenceMethod) return false;
        dialogs_.Message("\nLernen mit der autom. Standardmethode\nzur Zeit nicht mehr sinnvoll.");
        break;
      }
      // The test avoids a remainder by zero. Entry 1 is the start sentinel, so a width of 10 gives
      // r from 0 to 9 and entries 2 to 11, held at the last card entry.
      const long r = state.boxWidth > 0 ? random_.Next() % state.boxWidth : 0;
      draw = static_cast<int>(r) + 1;
      int entry = static_cast<int>(r) + 2;
      if (entry > last) entry = last;
      const long long card = BoxPosAt(entry);
      if (!CardExists(card)) {
        dialogs_.ErrorBox(IndexError("(Nr.8)"));
        continue;
      }
      current_ = static_cast<int>(card);
      // With one failed card left a repeat is let through here; ChooseNextCard then moves to a
      // neighbour.
      if (IdOf(current_) == state.lastCardId && state.weightZeroCount > 1) continue;
      if (state.fewNewCards && NewestTimeOf(current_) == 0) continue;
      if (NeverLearned(current_)) continue;
      // Failed and new cards are accepted without a due test. A known card must be due, unless the
      // time lock is off.
      if (NewestKnown(current_)) {
        if (DueNow(current_, now)) {
          state.due = true;
        } else if (state.timeLock) {
          continue;
        }
        if (PastMaximumInterval(current_, now)) state.maximumInterval = true;
      }
      break;
    }
  } catch (const std::exception&) {
    dialogs_.ErrorBox("Exceptionfehler beim Kartensuche in Karteifach");
  }

  if (!NewestKnown(current_) && NewestTimeOf(current_) != 0) {
    display.status = "Wiederholung nach Fehler";
  }
  display.caption = "Automatische Lernsteuerung Karteifach-Auswahl";
  display.randomDraw = std::to_string(draw);
  display.boxWidth = std::to_string(state.boxWidth);
  return true;
}

// Continues through the index where the previous pass stopped, looking at no more than
// checkRunLength entries. On success current_ is the card found; on failure it is left alone, so
// callers can fall back to the card they had or to a random draw.
bool CardSelection::CheckingPass(std::uint32_t now) {
  const int last = LastPosition();
  if (state.checkPosition > last || state.checkPosition < 2) state.checkPosition = 2;
  const TTbo2& index = file_.positionIndex;
  const int idColumn = index.FieldIndex("ID");
  int entry = static_cast<int>(state.checkPosition);
  auto restart = [this] {
    SetStatus("Neuer Check-Durchlauf", false);
    state.checkPosition = 2;
    return false;
  };
  if (!CardExists(BoxPosAt(entry))) {
    dialogs_.ErrorBox(IndexError("Nr. 12"));
    state.checkPosition = 2;
    return false;
  }

  try {
    int found = 0;
    for (int i = 1; found == 0; ++i) {
      // Both counters advance before an entry is read: with checkPosition 10, entry 11 is looked
      // at first.
      SetStatus("Checking ... " + std::to_string(i), true);
      display.caption = "Automatische Lernsteuerung - Checking";
      ++state.checkPosition;
      if (i > settings.checkRunLength) return false;
      ++entry;
      if (entry > index.RecordCount() || IsEndMarkerId(index.ValueAt(idColumn, entry))) {
        state.checkPosition = 2;
        return false;
      }
      const long long card = BoxPosAt(entry);
      if (card < 2 || card > last) {
        dialogs_.ErrorBox(IndexError("Nr. 2"));
        return restart();
      }
      if (!CardExists(card)) {
        dialogs_.ErrorBox(IndexError("Nr. 1"));
        return restart();
      }
      const int record = static_cast<int>(card);
      if (IdOf(record) == state.lastCardId || NeverLearned(record)) continue;

      if (NewestTimeOf(record) == 0) {
        // An unworked card is taken only where a run of unworked entries meets a worked one,
        // so that a pass does not present new cards one after another.
        ++entry;
        if (entry > index.RecordCount() || BoxPosAt(entry) == kEndSentinelBoxPos) return restart();
        const long long following = BoxPosAt(entry);
        if (!CardExists(following)) {
          dialogs_.ErrorBox(IndexError("(Nr.3)"));
          return restart();
        }
        if (state.fewNewCards || NewestTimeOf(static_cast<int>(following)) == 0) continue;
        SetStatus("unbearbeitete Karte", false);
        // Steps back from the worked neighbour to the new card. If entry 5 is new and entry 6
        // worked, 6 was read for the comparison and 5 is taken.
        --entry;
        const long long unworked = BoxPosAt(entry);
        if (!CardExists(unworked)) {
          dialogs_.ErrorBox(IndexError("(Nr.4)"));
          return restart();
        }
        found = static_cast<int>(unworked);
      } else if (!NewestKnown(record)) {
        // A failed card needs no due test.
        found = record;
      } else if (DueNow(record, now)) {
        state.due = true;
        found = record;
      } else if (PastMaximumInterval(record, now)) {
        state.maximumInterval = true;
        found = record;
      }
    }
    display.caption = "Automatische Lernsteuerung Checkdurchlauf";
    current_ = found;
    return true;
  } catch (const std::exception&) {
    dialogs_.ErrorBox("Exceptionfehler beim Kartenchecking");
    // A value below 2 makes the next pass begin at 2.
    state.checkPosition = 1;
    return false;
  }
}

// Walks the card table in record order and takes the next card that may be shown. AskBox hands the
// choice to RandomChoice without moving the position, so the walk later resumes where it was.
CardSelection::SequenceOutcome CardSelection::SequenceChoice(std::uint32_t now) {
  CheckWeightZero();
  // Repetition starts at narrowingCount failed cards and lasts until none is left: with 5 it
  // begins at 5 and still runs at 1. The first call cannot start it, so this test must come before
  // the flag is cleared below.
  if (!state.firstSequenceCall && state.weightZeroCount >= settings.narrowingCount) {
    state.errorRepetition = true;
    state.boxWidth = settings.minimumWidth;
  }
  if (state.weightZeroCount == 0) state.errorRepetition = false;
  if (state.firstSequenceCall) {
    state.sequencePosition = settings.sequencePosition;
    state.firstSequenceCall = false;
  }
  display.caption = "Lernsteuerung nach Reihenfolge";
  // Failed cards are repeated from the box until none is left.
  if (state.errorRepetition) return SequenceOutcome::AskBox;

  try {
    const TTbo2& cards = file_.cards;
    for (;;) {
      const long position = state.sequencePosition;
      if (position >= cards.RecordCount() || position < 1 ||
          IsEndMarkerId(IdOf(static_cast<int>(position)))) {
        dialogs_.Message("\nKarteiende erreicht. \nLerndurchlauf beendet.");
        state.sequencePosition = 2;
        state.firstSequenceCall = true;
        return SequenceOutcome::Ended;
      }
      const int record = static_cast<int>(position);
      // Advances before the filters; otherwise a skipped card would be read again without end.
      ++state.sequencePosition;
      if (IdOf(record) == state.lastCardId || IsNavigationCard(Card(record)) ||
          HasEmptySide(Card(record))) {
        continue;
      }
      if (NewestKnown(record)) {
        if (DueNow(record, now)) {
          state.due = true;
        } else if (state.timeLock) {
          continue;
        }
        if (PastMaximumInterval(record, now)) {
          state.maximumInterval = true;
          display.status = "Karte mit Maximalzeit";
        }
      }
      // No box draw took place, so the figures of an earlier one are removed.
      display.randomDraw.clear();
      display.boxWidth.clear();
      current_ = record;
      return SequenceOutcome::Found;
    }
  } catch (const std::exception&) {
    dialogs_.ErrorBox("Exceptionfehler bei Suche nach Reihenfolge");
    state.sequencePosition = 2;
    return SequenceOutcome::None;
  }
}

// Sets the flags for one card. The first two are cleared because they may stem from the card
// judged before; due is raised here but not cleared.
void CardSelection::EvaluateDue(int record, std::uint32_t now) {
  const CardHistory history = ReadCardHistory(Card(record));
  state.overlearning = false;
  state.maximumInterval = false;
  if (history.NewestAnswer() == 'w') {
    display.retention = FormatDuration(history.score);
    // A due time equal to now still counts as not due: with 1000, the card is overlearned at 1000
    // and due at 1001.
    if (DueTime(history, settings.timeFactor) >= now) {
      state.overlearning = true;
    } else {
      state.due = true;
    }
    // Must follow the due test, because a passed maximum interval overrides overlearning and so
    // keeps CheckDue from replacing the card.
    if (MaximumIntervalPassed(history.NewestTime(), settings.maximumInterval, now)) {
      state.overlearning = false;
      state.maximumInterval = true;
    }
  } else {
    display.retention = "0";
  }
  // A newest time after now, as from a changed clock, says nothing about overlearning, so the card
  // is kept.
  if (history.NewestTime() != 0 && history.NewestTime() > now) state.overlearning = false;
}

}  // namespace karteo
