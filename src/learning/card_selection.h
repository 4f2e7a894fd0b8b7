// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "learning/history.h"
#include "learning/position_index.h"
#include "learning/selection_display.h"
#include "learning/selection_settings.h"
#include "platform/dialogs.h"
#include "platform/random.h"
#include "storage/card_file.h"

namespace karteo {

// The selection state of one learning session.
struct SelectionState {
  long boxWidth = 2;
  int weightZeroCount = 0;
  long presentedCount = 0;
  std::string lastCardId;
  long checkPosition = 1;
  long sequencePosition = 2;
  bool firstSequenceCall = true;
  bool errorRepetition = false;
  bool timeLock = true;
  bool fewNewCards = false;
  bool sequenceMethod = false;
  // Results of the due tests of the chosen card, read (and cleared) by the status display.
  bool due = false;
  bool maximumInterval = false;
  bool overlearning = false;
};

// What a choice did.
struct ChoiceResult {
  int record = 0;            // the card table record now current (the chosen card)
  bool checkingRan = false;  // a checking pass ran
  // The sequence method reached the end of the card table: the learning session is over
  // and the learning window closes.
  bool sessionEnded = false;
};

// Chooses the card to present next: random draws from the box of the worst-known cards,
// the periodic checking pass, the time lock, and the sequence method. Works on the open
// card file's card table and position index; "now" comes in with every call.
class CardSelection {
 public:
  CardSelection(CardFile& file, Random& random, Dialogs& dialogs);

  // Starts a learning session with loaded settings: resets the state, seeds the random
  // source with now and counts the weight-0 cards.
  void StartSession(const SelectionSettings& loaded, std::uint32_t now);

  // Counts the weight-0 cards at the front of the position index into the state.
  int CountWeightZero();
  // Moves the judged card in the position index (previousRetention: its Score before the
  // judgement, when known: the index is then searched while it is in order instead of
  // walked), then applies the box width rule.
  void UpdatePositionIndex(int record, std::string_view id, long long retention,
                           std::optional<long long> previousRetention = {});
  // Narrows the box to the minimum when failed cards pile up, widens it when none is left.
  void ApplyBoxWidthRule();
  // A checking pass is due for the card about to be chosen.
  bool CheckingDue() const;
  // Chooses the next card and makes it the card table's current record.
  ChoiceResult ChooseNextCard(std::uint32_t now);
  // The due test of the chosen card with the time lock's second checking pass; fills
  // DisplayBeh and DisplayZuletzt. Returns the card to present (maybe a replacement).
  ChoiceResult CheckDue(int record, std::uint32_t now, bool linkJudgement = false);
  // Counts a presented card and remembers its ID.
  void CardPresented(std::string_view id);
  // Switches the time lock; off widens the box to the maximum.
  void SetTimeLock(bool on);
  // "Bei Reihenfolge zum Anfang gehen": the sequence starts again at the first card.
  void RestartSequence();
  // Switches between the standard and the sequence method. The sequence position stored in
  // the card file settings by then is where the method's first choice of the session starts.
  void SetSequenceMethod(bool sequence, long storedSequencePosition);
  // Writes CHK/rpos and ROW/Pos (the sequence position minus 1) on closing.
  void SavePositions(IniFile& settings) const;

  SelectionSettings settings;
  SelectionState state;
  SelectionDisplay display;

 private:
  enum class SequenceOutcome { Found, AskBox, Ended, None };

  bool RandomChoice(std::uint32_t now);
  bool CheckingPass(std::uint32_t now);
  SequenceOutcome SequenceChoice(std::uint32_t now);
  void CheckWeightZero();
  // Overlearning, due and maximum-interval flags of one card, and DisplayBeh.
  void EvaluateDue(int record, std::uint32_t now);
  void SetStatus(std::string text, bool repaint);

  // Finds the column numbers of the card table and of the position index's BoxPos, at the
  // start of every choice and due test: opening another card file may change them.
  void FindColumns();
  CardView Card(int record) const;
  int LastPosition() const;
  bool CardExists(long long record) const;
  long long BoxPosAt(int entry) const;
  std::string_view IdOf(int record) const;
  std::uint32_t NewestTimeOf(int record) const;
  bool NewestKnown(int record) const;
  // Navigation cards, cards with an empty side and the end marker are never presented.
  bool NeverLearned(int record) const;
  bool DueNow(int record, std::uint32_t now) const;
  bool PastMaximumInterval(int record, std::uint32_t now) const;

  CardFile& file_;
  Random& random_;
  Dialogs& dialogs_;
  int current_ = 0;  // the card table record of the current card
  CardColumns columns_;
  int boxPosColumn_ = 0;
  // Only this session changes the position index while it runs.
  PositionIndexOrder indexOrder_;
};

}  // namespace karteo
