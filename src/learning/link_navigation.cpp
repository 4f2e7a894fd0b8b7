#include "learning/link_navigation.h"

#include "cards/card_predicates.h"
#include "cards/card_view.h"
#include "cards/history_rows.h"
#include "hypertext/link_index.h"
#include "hypertext/link_state.h"

namespace karteo {

LearningLinkNavigation::LearningLinkNavigation(LearningSession& session, CardFile& file,
                                               const Clock& clock, Dialogs& dialogs)
    : session_(session), file_(file), clock_(clock), dialogs_(dialogs) {}

int LearningLinkNavigation::FindCardRecord(long id) {
  return FindCardPosition(file_, id, dialogs_);
}

long LearningLinkNavigation::TakeBackTarget() { return backStack.Pop(); }

bool LearningLinkNavigation::CurrentIsNavigationCard() const {
  return IsNavigationCard(file_.cards, session_.CurrentRecord());
}

int LearningLinkNavigation::Ask() {
  // Without a query window the learner is shown the answer, the one answer that changes
  // nothing in the card's history.
  return askQuery ? askQuery() : kQueryShow;
}

NavigationOutcome LearningLinkNavigation::LinkClick(long target) {
  NavigationOutcome outcome;
  const long currentId = ParseDecimal(CardView(file_.cards, session_.CurrentRecord()).Id());
  backStack.Push(static_cast<std::int32_t>(currentId));
  const int record = FindCardPosition(file_, target, dialogs_);
  if (record == 0) return outcome;
  if (CurrentIsNavigationCard()) {
    session_.SetLinkTarget(record);
    outcome.step = session_.Step(kStepLinkOnly);
    return outcome;
  }
  switch (Ask()) {
    case kQueryKnown:
      session_.SetLinkTarget(record);
      outcome.step = session_.Step(kStepLinkKnown);
      break;
    case kQueryNotKnown:
      session_.SetLinkTarget(record);
      outcome.step = session_.Step(kStepLinkNotKnown);
      break;
    default:
      outcome.turn = true;
      break;
  }
  return outcome;
}

NavigationOutcome LearningLinkNavigation::GoToRequested(CardRequest request, long id) {
  NavigationOutcome outcome;
  if (id <= 0) return outcome;
  session_.Request(request);
  LearningCompanions& companions = session_.companions;
  const bool typingOpen = companions.TypingWindowOpen();
  if (typingOpen) LearningCompanions::Run(companions.typingClearInput);
  if (CurrentIsNavigationCard() || typingOpen) {
    outcome.step = session_.Step(kStepChoose);
    return outcome;
  }
  switch (Ask()) {
    case kQueryKnown:
      outcome.step = session_.Step(kStepKnown);
      break;
    case kQueryNotKnown:
      outcome.step = session_.Step(kStepNotKnown);
      break;
    default:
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
  for (int slot = BackStack::kSlots - 1; slot >= 0; --slot) {
    const std::int32_t id = backStack.At(slot);
    if (id <= 0) continue;
    if (LinkState(file_, id, due, dialogs_) != static_cast<int>(LinkStateValue::kKnown)) break;
    backStack.ClearSlot(slot);
  }

  session_.Request(CardRequest::kBack);
  LearningCompanions& companions = session_.companions;
  const bool typingOpen = companions.TypingWindowOpen();
  if (typingOpen) LearningCompanions::Run(companions.typingClearInput);

  int state = kStepChoose;
  if (!CurrentIsNavigationCard() && !typingOpen && session_.linkReturnChoice <= 1) {
    const int answer = Ask();
    if (answer != kQueryKnown && answer != kQueryNotKnown) {
      outcome.turn = true;
      return outcome;
    }
    state = answer == kQueryKnown ? kStepKnown : kStepNotKnown;
  } else {
    // An answer window that judged the card reached by a link decides the judgement.
    int* linkReturn = nullptr;
    if (typingOpen && session_.linkReturnTyping > 1) {
      linkReturn = &session_.linkReturnTyping;
    } else if (companions.ChoiceWindowOpen() && session_.linkReturnChoice >= 2) {
      linkReturn = &session_.linkReturnChoice;
    }
    if (linkReturn != nullptr) {
      if (*linkReturn != 2 && *linkReturn != 3) return outcome;
      state = *linkReturn == 2 ? kStepKnown : kStepNotKnown;
      *linkReturn = 0;
    }
  }
  outcome.step = session_.Step(state);
  return outcome;
}

}  // namespace karteo
