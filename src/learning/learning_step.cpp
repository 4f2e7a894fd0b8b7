// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/learning_step.h"

#include <algorithm>
#include <cstdio>
#include <exception>

namespace karteo {

namespace {

// Runs a learning session as a chain of steps on the open card file. Step reads the clock, has the
// judgement of the current card recorded, has the next record chosen from a link, a navigation
// request or the card selection, and then shows it. The current record, the pending request and
// the selection's state are shared by these stages, so their order matters. Registered companion
// windows are told at each stage, and their reports in turn decide whether a judgement may go
// through. Open must come before the first step, because it resets the session and clears a time
// error.
constexpr const char* kHyperlinkCaption = "Visuelle Lernsteuerung mit Hyperlinks";

std::string Decimal(long long value) { return std::to_string(value); }

}  // namespace

LearningShowSettings ReadShowSettings(const IniFile& settings) {
  LearningShowSettings show;
  // Any value other than 0 switches an option on; a missing key leaves it off.
  show.statistics = settings.ReadInteger("Show", "Stat", 0) != 0;
  show.input = settings.ReadInteger("Show", "Input", 0) != 0;
  show.select = settings.ReadInteger("Show", "Select", 0) != 0;
  show.typing = settings.ReadInteger("Show", "Tipp", 0) != 0;
  return show;
}

// Only references are kept, so all four objects must outlive the session.
LearningSession::LearningSession(CardFile& file, CardSelection& selection, const Clock& clock,
                                 Dialogs& dialogs)
    : file_(file), selection_(selection), clock_(clock), dialogs_(dialogs) {}

void LearningSession::Open(const IniFile& settings, long homeCardId, long visualOverviewId,
                           std::optional<long> handoverCardId) {
  ready_ = false;
  inverse_ = false;
  typingMode_ = false;
  timeError_ = false;
  closeRequest_ = false;
  linkJudgement_ = false;
  navigationDisplay_ = false;
  videoPageChosen_ = false;
  choiceErrorPending_ = false;
  typingFinished_ = false;
  linkReturnChoice_ = 0;
  linkReturnTyping_ = 0;
  shownSide_ = CardSide::kFront;
  requestedSide_ = CardSide::kFront;
  lastJudged_ = 0;
  linkTarget_ = 0;
  request_ = CardRequest::kNone;
  display_ = LearningDisplay{};

  file_.cards.First();
  file_.positionIndex.First();
  // One clock reading serves as session start, previous step and selection start, so the first
  // interval begins at the same moment everywhere.
  now_ = clock_.Now();
  sessionStart_ = now_;
  previousStep_ = now_;
  selection_.StartSession(LoadSelectionSettings(settings), now_);

  show_ = ReadShowSettings(settings);
  homeCardId_ = homeCardId;
  visualOverviewId_ = visualOverviewId;
  handover_ = handoverCardId;
  // A handed-over card excludes the home request: the handover step returns before ChooseCard, so
  // the request would stay pending and replace the following choice.
  if (homeCardId_ >= 1 && !handover_) request_ = CardRequest::kHome;

  // Record 2 is the lowest one the session accepts, and the fallback of ValidRecordOr2.
  current_ = 2;
  file_.cards.GoTo(current_);
  Notify([](LearningCompanion& companion) { companion.SessionOpened(); });
}

void LearningSession::Close(IniFile& settings) {
  ready_ = false;
  selection_.SavePositions(settings);
  settings.WriteString("rowlearn", "checked", selection_.state.sequenceMethod ? "1" : "0");
  Notify([](LearningCompanion& companion) {
    if (companion.IsOpen()) companion.SessionClosed();
  });
  comparisonOpen_ = false;
  choiceOpen_ = false;
  typingMode_ = false;
}

StepOutcome LearningSession::Step(LearningState state) {
  StepOutcome outcome;
  // Both flags are cleared before any early return, so a step that stops leaves no card that could
  // be turned.
  linkJudgement_ = false;
  ready_ = false;
  if (timeError_) return outcome;
  const std::uint32_t previousNow = now_;
  now_ = clock_.Now();
  // A clock set back during the session would make every interval meaningless: learning
  // stops until the window is opened again.
  if (now_ < previousNow) {
    timeError_ = true;
    return outcome;
  }
  Notify([](LearningCompanion& companion) { companion.StepStarted(); });

  // A handed-over card takes the step whatever state was passed: nothing is judged. It is used up
  // here, so the next step follows its state again.
  if (handover_) {
    const int record = FindCardRecord(*handover_);
    handover_.reset();
    current_ = ValidRecordOr2(record);
    navigationDisplay_ = false;
    ShowCurrentCard(outcome, false);
    return outcome;
  }

  switch (state) {
    case LearningState::kShowAgain:
      navigationDisplay_ = false;
      ShowCurrentCard(outcome, false);
      return outcome;
    case LearningState::kLinkKnown:
    case LearningState::kLinkNotKnown:
    case LearningState::kLinkOnly:
      // Link states become the plain ones, and the flag carries the link on to ChooseCard. State
      // 5, for example, records "not known" and then goes to linkTarget_ instead of a chosen card.
      state = state == LearningState::kLinkKnown
                  ? LearningState::kKnown
                  : (state == LearningState::kLinkNotKnown ? LearningState::kNotKnown
                                                           : LearningState::kChoose);
      linkJudgement_ = true;
      break;
    case LearningState::kNotKnown:
    case LearningState::kKnown:
    case LearningState::kChoose:
      break;
    default:
      // A number outside the seven states cast in from elsewhere: the session stops.
      timeError_ = true;
      return outcome;
  }

  // The judgement must come first: it applies to current_, which ChooseCard replaces, and it
  // updates the position index the choice may rely on.
  EvaluateJudgement(state, outcome);
  ChooseCard(outcome);
  return outcome;
}

// Records a verdict only for ordinary cards; navigation cards, end markers and kChoose leave the
// history as it is. A failure is reported in a box, and the step still goes on to the next card.
void LearningSession::EvaluateJudgement(LearningState state, StepOutcome& outcome) {
  TTbo2& cards = file_.cards;
  if (IsNavigationCard(cards, current_)) return;
  const bool known = state == LearningState::kKnown;
  if (selection_.state.overlearning && known) {
    const CardHistory history = ReadCardHistory(cards, current_);
    // "Known" for a card that was not yet due only confirms what its history says.
    if (history.score > 0 && history.NewestTime() != 0) {
      // Returning here leaves lastJudged_ alone, so Undo still refers to the card recorded before
      // this one.
      selection_.state.overlearning = false;
      Notify([](LearningCompanion& companion) { companion.KnownConfirmed(); });
      return;
    }
  }
  const std::uint32_t seconds = SecondsOnCard(now_, previousStep_);
  if (state == LearningState::kChoose) return;
  const CardView card(cards, current_);
  if (IsEndMarkerId(card.Id())) return;

  // Set before the attempt, so a card file altered before an exception still counts as changed.
  outcome.judged = true;
  file_.changed = true;
  try {
    // Kept from before the recording, since Undo puts this count back.
    const int weightZeroBefore = selection_.state.weightZeroCount;
    const JudgementResult result = RecordJudgement(cards, current_, known, now_, seconds,
                                                   selection_.state.weightZeroCount, dialogs_);
    // Reached only when the recording succeeded; after an exception there, the undo target stays
    // the earlier card.
    lastJudged_ = current_;
    weightZeroBeforeJudgement_ = weightZeroBefore;
    Notify([&result](LearningCompanion& companion) { companion.Judged(result); });
    selection_.UpdatePositionIndex(current_, std::string(CardView(cards, current_).Id()),
                                   result.newRetention, result.oldRetention);
  } catch (const std::exception&) {
    dialogs_.ErrorBox("Exceptionfehler bei Auswertung");
  }
}

// A link comes first, then a navigation request, then the selection. Each way ends on a record
// that has passed a range check.
void LearningSession::ChooseCard(StepOutcome& outcome) {
  navigationDisplay_ = false;
  bool checkingRan = false;
  if (linkJudgement_ || request_ != CardRequest::kNone)
    selection_.display.caption = kHyperlinkCaption;

  if (linkJudgement_) {
    // 1 only notes that the window was open. Judge reacts to 2 and 3, so the way back waits until
    // an answer window reports its verdict through SetLinkReturn.
    linkReturnTyping_ = CompanionOpen(CompanionWindow::kTyping) ? 1 : 0;
    linkReturnChoice_ = CompanionOpen(CompanionWindow::kChoice) ? 1 : 0;
    current_ = ValidRecordOr2(linkTarget_);
  } else if (request_ == CardRequest::kHome || request_ == CardRequest::kVisualOverview) {
    const long id = request_ == CardRequest::kHome ? homeCardId_ : visualOverviewId_;
    current_ = ValidRecordOr2(FindCardRecord(id));
    navigationDisplay_ = true;
  } else if (request_ == CardRequest::kBack) {
    long id = locator_ != nullptr ? locator_->TakeBackTarget() : 0;
    // An empty back stack leads to the home card; if that ID is not found either, the record
    // becomes 2.
    if (id <= 0) id = homeCardId_;
    current_ = ValidRecordOr2(FindCardRecord(id));
    // Unlike the home card, a card reached by going back may be an ordinary one, so the card
    // itself decides.
    navigationDisplay_ = IsNavigationCard(file_.cards, current_);
  } else {
    try {
      const ChoiceResult choice = selection_.ChooseNextCard(now_);
      current_ = choice.record;
      checkingRan = choice.checkingRan;
      if (choice.sessionEnded) {
        outcome.sessionEnded = true;
        // The card is still shown in this step; the window learns of the close at the next Tick.
        closeRequest_ = true;
      }
    } catch (const std::exception&) {
      dialogs_.ErrorBox("Exceptionfehler beim Kartensuche in Karteifach");
    }
    // After an exception current_ still holds the previous card, which is shown again if its
    // number is in range. With a record count of 10, numbers 2 to 9 pass and others become 2.
    if (current_ < 2 || current_ >= file_.cards.RecordCount()) current_ = ValidRecordOr2(0);
  }
  // Cleared on every path, so a request that lost to a link does not come up in a later step.
  request_ = CardRequest::kNone;
  file_.cards.GoTo(current_);
  ShowCurrentCard(outcome, checkingRan);
}

// The common end of all steps that show a card. It may still swap the card for one that is due,
// then fills the texts and only at the end declares the card ready.
void LearningSession::ShowCurrentCard(StepOutcome& outcome, bool checkingRan) {
  TTbo2& cards = file_.cards;
  const bool navigation = navigationDisplay_ || IsNavigationCard(cards, current_);
  navigationDisplay_ = navigation;
  if (!navigation) {
    const ChoiceResult due = selection_.CheckDue(current_, now_, linkJudgement_);
    // The due check may name another card; a record out of range keeps the present one.
    if (due.record >= 2 && due.record < cards.RecordCount()) current_ = due.record;
    checkingRan = checkingRan || due.checkingRan;
  }
  // Positions the table again because the due check may have changed current_, and because
  // handover and undo arrive without passing through ChooseCard.
  cards.GoTo(current_);

  // Taken before CardPresented, so the text shows the count as it stood before this card was
  // reported.
  display_.presented = Decimal(selection_.state.presentedCount);
  selection_.CardPresented(CardView(cards, current_).Id());

  display_.weightZero = Decimal(selection_.state.weightZeroCount);
  // With a narrowingCount of 10 the alarm is off at 9 and on from 10.
  display_.weightZeroAlarm = selection_.state.weightZeroCount >= selection_.settings.narrowingCount;

  // During a checking run the box width and random draw play no part in the choice, so dashes
  // replace them.
  if (checkingRan) {
    display_.checkCount = Decimal(selection_.state.checkPosition);
    selection_.display.boxWidth = "--";
    selection_.display.randomDraw = "--";
    display_.labelPos = "Check Pos.";
  } else {
    display_.checkCount = "--";
  }
  UpdateStatus();

  // Set before the notice, so companions that ask while being told find a ready card.
  ready_ = true;
  Notify([navigation](LearningCompanion& companion) { companion.CardShown(navigation); });
  outcome.displayed = true;
}

// The first matching case names the status, so the order is a ranking. The due and maximumInterval
// flags are cleared when their text is used or a navigation card is shown; a flag outranked by
// another case is left set here.
void LearningSession::UpdateStatus() {
  SelectionState& state = selection_.state;
  std::string& status = selection_.display.status;
  display_.statusAlarm = false;
  const CardHistory history = ReadCardHistory(file_.cards, current_);
  if (navigationDisplay_) {
    status = "Navigationskarte";
    state.due = false;
    state.maximumInterval = false;
  } else if (state.overlearning) {
    status = "Overlearning";
    // A newest answer 'f' with time 0 marks a card never worked on; with a time it is a real
    // error. This test must precede the plain 'f' test, which would catch both.
    display_.statusAlarm = true;
  } else if (history.NewestAnswer() == 'f' && history.NewestTime() == 0) {
    status = "Unbearbeitete Karte";
  } else if (history.NewestAnswer() == 'f') {
    status = "Wiederholung nach Fehler";
  } else if (state.maximumInterval) {
    state.maximumInterval = false;
    status = "Wiederholung Maximalzeit";
  } else if (state.due) {
    state.due = false;
    status = "Behaltenszeit Update";
  } else {
    status = "Zufalls-Auswahl";
  }
}

// Lets a judgement through only if no wrong choice answer is pending and no typing exercise is
// unfinished. A refused one returns an empty outcome, so judgementRan stays false and the caller
// sets no lock.
StepOutcome LearningSession::Judge(bool known) {
  StepOutcome outcome;
  if (choiceErrorPending_) {
    dialogs_.Message("\nBitte benutzen Sie\nden Button <Lerne ich>\ndes Auswahlantwortfensters",
                     20);
    return outcome;
  }
  if (CompanionOpen(CompanionWindow::kTyping) && !IsNavigationCard(file_.cards, current_) &&
      !typingFinished_) {
    dialogs_.Message("\nBei Tastaturtraining geht das nicht.");
    return outcome;
  }
  // The typing window's report is good for one judgement; the next card needs its own.
  typingFinished_ = false;
  linkJudgement_ = false;
  // An answer window that judged a card reached by a link sends the learner back along it.
  const int linkReturn = known ? 2 : 3;
  // The button must agree with the window's verdict: after a 2 (known), "Weiß ich" goes back along
  // the link, while "Lerne ich" looks for 3 and runs a normal step.
  if (linkReturnTyping_ == linkReturn || linkReturnChoice_ == linkReturn) {
    if (runBack_) runBack_();
    return outcome;
  }
  Notify([](LearningCompanion& companion) { companion.JudgementStarted(); });
  outcome = Step(known ? LearningState::kKnown : LearningState::kNotKnown);
  outcome.judgementRan = true;
  if (!known) choiceErrorPending_ = false;
  AnnounceSideChange();
  return outcome;
}

StepOutcome LearningSession::Undo() {
  // Nothing to take back before the first judgement of the session.
  if (lastJudged_ < 2 || lastJudged_ >= file_.cards.RecordCount() || timeError_) return {};
  current_ = lastJudged_;
  file_.cards.GoTo(current_);
  // Restored before the step below, which shows this count and derives the alarm from it.
  selection_.state.weightZeroCount = weightZeroBeforeJudgement_;
  // Lowered because showing the card again reports it to CardPresented once more.
  if (selection_.state.presentedCount > 0) --selection_.state.presentedCount;
  // Must precede the step, as the status text is read from the card's history.
  UndoLastJudgement(file_.cards, current_);
  file_.changed = true;
  StepOutcome outcome = Step(LearningState::kShowAgain);
  // kShowAgain itself records nothing, yet the card file has changed, which the window must learn.
  outcome.judged = true;
  return outcome;
}

std::optional<CardSide> LearningSession::TurnRequest() const {
  if (!ready_) return std::nullopt;
  const CardSide target = Opposite(shownSide_);
  // The display swaps sides itself in inverse mode, so the argument is swapped beforehand. With
  // the front shown, the target is the back, and the argument passed is the front.
  return inverse_ && !navigationDisplay_ ? Opposite(target) : target;
}

std::optional<CardSide> LearningSession::SwapSides() {
  // Toggled even on a navigation card, where it takes effect only with the next ordinary card.
  inverse_ = !inverse_;
  if (navigationDisplay_) return std::nullopt;
  return TurnRequest();
}

void LearningSession::SetSequenceMethod(bool sequence, IniFile& settings) {
  selection_.SetSequenceMethod(sequence, LoadSequencePosition(settings));
  settings.WriteString("rowlearn", "checked", sequence ? "1" : "0");
}

void LearningSession::SetFewNewCards(bool on, IniFile& settings) {
  selection_.state.fewNewCards = on;
  settings.WriteString("newcards", "checked", on ? "1" : "0");
}

void LearningSession::SetTimeLock(bool on) { selection_.SetTimeLock(on); }

void LearningSession::RestartSequence() { selection_.RestartSequence(); }

bool LearningSession::Tick() {
  const std::uint32_t now = clock_.Now();
  // A start of 0 means no session was opened; a clock at or before the start leaves the old text.
  if (sessionStart_ != 0 && sessionStart_ < now) {
    const long elapsed = static_cast<long>(now - sessionStart_);
    char text[32];
    // Minutes run on past the hour: 3725 seconds give "62:05".
    std::snprintf(text, sizeof text, "%02ld:%02ld", elapsed / 60, elapsed % 60);
    display_.elapsed = text;
  }
  if (!closeRequest_) return false;
  // Cleared on reading, so one request closes the window once.
  closeRequest_ = false;
  return true;
}

void LearningSession::Register(LearningCompanion& companion) {
  // A second registration is ignored; otherwise the companion would hear each notice twice.
  if (std::find(companions_.begin(), companions_.end(), &companion) == companions_.end()) {
    companions_.push_back(&companion);
  }
}

void LearningSession::Unregister(LearningCompanion& companion) {
  companions_.erase(std::remove(companions_.begin(), companions_.end(), &companion),
                    companions_.end());
}

bool LearningSession::HasCompanion(CompanionWindow window) const {
  return std::any_of(
      companions_.begin(), companions_.end(),
      [window](const LearningCompanion* companion) { return companion->Is(window); });
}

bool LearningSession::CompanionOpen(CompanionWindow window) const {
  return std::any_of(companions_.begin(), companions_.end(),
                     [window](const LearningCompanion* companion) {
                       return companion->Is(window) && companion->IsOpen();
                     });
}

bool LearningSession::ShowCompanion(CompanionWindow window) {
  if (!HasCompanion(window)) return false;
  // The flags are set before the notice, so a window that queries the session while opening sees
  // the new state.
  if (window == CompanionWindow::kComparison) comparisonOpen_ = true;
  if (window == CompanionWindow::kChoice) choiceOpen_ = true;
  if (window == CompanionWindow::kTyping) typingMode_ = true;
  Notify([window](LearningCompanion& companion) {
    if (companion.Is(window)) companion.ShowWindow();
  });
  return true;
}

void LearningSession::CloseCompanion(CompanionWindow window) {
  if (window == CompanionWindow::kComparison) comparisonOpen_ = false;
  if (window == CompanionWindow::kChoice) choiceOpen_ = false;
  Notify([window](LearningCompanion& companion) {
    if (companion.Is(window)) companion.CloseWindow();
  });
}

void LearningSession::LeaveByNavigation() {
  Notify([](LearningCompanion& companion) { companion.NavigationStarted(); });
}

void LearningSession::AnnounceSideStyle(const FontSetting& font, Colour page) {
  Notify([&font, page](LearningCompanion& companion) { companion.SideStyle(font, page); });
}

void LearningSession::AnnounceTypingTemplate() {
  Notify([](LearningCompanion& companion) { companion.TypingTemplateShown(); });
}

void LearningSession::AnnounceSideChange() {
  Notify([](LearningCompanion& companion) { companion.SideChanged(); });
}

bool LearningSession::CompanionTookFocus() {
  // Stops at the first companion that takes the focus; those registered after it are not asked in
  // this tick.
  return std::any_of(companions_.begin(), companions_.end(),
                     [](LearningCompanion* companion) { return companion->TakeFocus(); });
}

void LearningSession::TickCompanions() {
  Notify([](LearningCompanion& companion) { companion.Tick(); });
}

int LearningSession::LinkReturn(CompanionWindow window) const {
  // Only the typing window has its own value; any other window kind reads the choice window's.
  return window == CompanionWindow::kTyping ? linkReturnTyping_ : linkReturnChoice_;
}

void LearningSession::SetLinkReturn(CompanionWindow window, int state) {
  (window == CompanionWindow::kTyping ? linkReturnTyping_ : linkReturnChoice_) = state;
}

int LearningSession::FindCardRecord(long id) const {
  // Without a locator every search yields 0, which ValidRecordOr2 turns into record 2.
  return locator_ != nullptr ? locator_->FindCardRecord(id) : 0;
}

int LearningSession::ValidRecordOr2(int record) const {
  return record >= 2 && record < file_.cards.RecordCount() ? record : 2;
}

}  // namespace karteo
