// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>

#include "hypertext/back_stack.h"
#include "learning/learning_step.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "storage/card_file.h"

namespace karteo {

// The answers of the query window that judges the card a link leaves.
enum class QueryAnswer : int {
  kNotKnown = 0,
  kKnown = 1,
  kShow = 2,  // turn the card to its answer instead of leaving it
};

// What a navigation command did, for the learning window to reflect.
struct NavigationOutcome {
  bool turn = false;                // the learner asked to see the answer first
  std::optional<StepOutcome> step;  // a learning step ran
};

// Link navigation in the learning window: following a clicked link, the home and visual
// overview buttons and the back button. The card that is left is judged first through the
// query window, unless it is a navigation card. Keeps the learning window's back stack.
class LearningLinkNavigation final : public CardLocator {
 public:
  LearningLinkNavigation(LearningSession& session, CardFile& file, const Clock& clock,
                         Dialogs& dialogs);

  // Shows the query window modally and returns its answer.
  std::function<QueryAnswer()> askQuery;

  // Opening the learning window empties the trail.
  void Clear() { backStack.Clear(); }

  // A mouse button went down on a link to the card with that ID.
  NavigationOutcome LinkClick(long target);
  NavigationOutcome Home();
  NavigationOutcome VisualOverview();
  NavigationOutcome Back();

  int FindCardRecord(long id) override;
  long TakeBackTarget() override;

  BackStack backStack;

 private:
  NavigationOutcome GoToRequested(CardRequest request, long id);
  bool CurrentIsNavigationCard() const;
  QueryAnswer Ask();

  LearningSession& session_;
  CardFile& file_;
  const Clock& clock_;
  Dialogs& dialogs_;
};

}  // namespace karteo
