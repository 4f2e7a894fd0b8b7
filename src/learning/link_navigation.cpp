// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/link_navigation.h"

#include "cards/card_predicates.h"
#include "cards/card_view.h"
#include "cards/history_rows.h"
#include "hypertext/link_index.h"
#include "hypertext/link_state.h"

namespace karteo {

// Carries out leaving a card through a clicked link or the home, visual overview and back buttons,
// with at most one session_.Step per command. Ask supplies the judgement for that step, except on
// navigation cards and, for the buttons, while the typing window is open; kShow sets turn and runs
// no step. LinkClick gives the session a target record, whereas the buttons leave a CardRequest
// there before stepping. The trail is filled by LinkClick, trimmed by Back and popped by
// TakeBackTarget.
LearningLinkNavigation::LearningLinkNavigation(LearningSession& session, CardFile& file,
                                               const Clock& clock, Dialogs& dialogs)
    : session_(session), file_(file), clock_(clock), dialogs_(dialogs) {}

int LearningLinkNavigation::FindCardRecord(long id) {
  return FindCardPosition(file_, id, dialogs_);
}

// Takes the entry off the trail, so a second call gives a different one. Back only clears slots
// and leaves the popping to this method.
long LearningLinkNavigation::TakeBackTarget() { return backStack.Pop(); }

bool LearningLinkNavigation::CurrentIsNavigationCard() const {
  return IsNavigationCard(file_.cards, session_.CurrentRecord());
}

QueryAnswer LearningLinkNavigation::Ask() {
  // Without a query window the learner is shown the answer, the one answer that changes
  // nothing in the card's history.
  return askQuery ? askQuery() : QueryAnswer::kShow;
}

NavigationOutcome LearningLinkNavigation::LinkClick(long target) {
  NavigationOutcome outcome;
  const long currentId = ParseDecimal(CardView(file_.cards, session_.CurrentRecord()).Id());
  // Pushed before the lookup, so the card being left is on the trail even when the target is not
  // found or the learner chooses kShow.
  backStack.Push(static_cast<std::int32_t>(currentId));
  const int record = FindCardPosition(file_, target, dialogs_);
  if (record == 0) return outcome;
  if (CurrentIsNavigationCard()) {
    session_.SetLinkTarget(record);
    outcome.step = session_.Step(LearningState::kLinkOnly);
    return outcome;
  }
  switch (Ask()) {
    case QueryAnswer::kKnown:
      session_.SetLinkTarget(record);
      outcome.step = session_.Step(LearningState::kLinkKnown);
      break;
    case QueryAnswer::kNotKnown:
      session_.SetLinkTarget(record);
      outcome.step = session_.Step(LearningState::kLinkNotKnown);
      break;
    case QueryAnswer::kShow:
      outcome.turn = true;
      break;
  }
  return outcome;
}

NavigationOutcome LearningLinkNavigation::GoToRequested(CardRequest request, long id) {
  NavigationOutcome outcome;
  // Returns before the session is touched: an earlier request stays set and the card is not left.
  if (id <= 0) return outcome;
  session_.Request(request);
  // Read before LeaveByNavigation, so the test below sees the window as it was when the command
  // came.
  const bool typingOpen = session_.CompanionOpen(CompanionWindow::kTyping);
  session_.LeaveByNavigation();
  if (CurrentIsNavigationCard() || typingOpen) {
    outcome.step = session_.Step(LearningState::kChoose);
    return outcome;
  }
  switch (Ask()) {
    case QueryAnswer::kKnown:
      outcome.step = session_.Step(LearningState::kKnown);
      break;
    case QueryAnswer::kNotKnown:
      outcome.step = session_.Step(LearningState::kNotKnown);
      break;
    case QueryAnswer::kShow:
      // The learner looks at the answer first; the next judgement then leads there.
      outcome.turn = true;
      break;
  }
  return outcome;
}

NavigationOutcome LearningLinkNavigation::Home() {
  return GoToRequested(CardRequest::kHome, session_.HomeCardId());
}

NavigationOutcome LearningLinkNavigation::VisualOverview() {
  return GoToRequested(CardRequest::kVisualOverview, session_.VisualOverviewId());
}

NavigationOutcome LearningLinkNavigation::Back() {
  NavigationOutcome outcome;
  session_.ClearRequest();
  // Cards on the trail that are known and not yet due need no visit on the way back.
  const SelectionSettings& settings = session_.Selection().settings;
  const DueSettings due{clock_.Now(), settings.timeFactor,
                        static_cast<long>(settings.maximumInterval)};
  // Runs from the highest slot down and skips empty ones. With ids 5, 8, 0 in the last three
  // slots, 8 known and 5 not, slot 8 is cleared and the loop stops at 5, which keeps everything
  // below it.
  for (int slot = BackStack::kSlots - 1; slot >= 0; --slot) {
    const std::int32_t id = backStack.At(slot);
    if (id <= 0) continue;
    if (LinkState(file_, id, due, dialogs_) != static_cast<int>(LinkStateValue::kKnown)) break;
    backStack.ClearSlot(slot);
  }

  session_.Request(CardRequest::kBack);
  const bool typingOpen = session_.CompanionOpen(CompanionWindow::kTyping);
  session_.LeaveByNavigation();

  LearningState state = LearningState::kChoose;
  // The learner is asked only when no answer window has a say: a choice result of 2 or more goes
  // to the other branch, as do navigation cards and an open typing window. There the state stays
  // kChoose unless a window result replaces it.
  if (!CurrentIsNavigationCard() && !typingOpen &&
      session_.LinkReturn(CompanionWindow::kChoice) <= 1) {
    const QueryAnswer answer = Ask();
    if (answer == QueryAnswer::kShow) {
      outcome.turn = true;
      return outcome;
    }
    state = answer == QueryAnswer::kKnown ? LearningState::kKnown : LearningState::kNotKnown;
  } else {
    // An answer window that judged the card reached by a link decides the judgement.
    std::optional<CompanionWindow> judging;
    if (typingOpen && session_.LinkReturn(CompanionWindow::kTyping) > 1) {
      judging = CompanionWindow::kTyping;
    } else if (session_.CompanionOpen(CompanionWindow::kChoice) &&
               session_.LinkReturn(CompanionWindow::kChoice) >= 2) {
      judging = CompanionWindow::kChoice;
    }
    if (judging) {
      const int linkReturn = session_.LinkReturn(*judging);
      // 2 means known and 3 not known; a higher value ends the command without a step, with the
      // kBack request still set.
      if (linkReturn != 2 && linkReturn != 3) return outcome;
      state = linkReturn == 2 ? LearningState::kKnown : LearningState::kNotKnown;
      // Used up here, so the same result cannot judge another card on the next Back.
      session_.SetLinkReturn(*judging, 0);
    }
  }
  outcome.step = session_.Step(state);
  return outcome;
}

}  // namespace karteo
