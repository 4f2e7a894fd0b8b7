// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "learning/history.h"
#include "platform/geometry.h"
#include "storage/card_file.h"

namespace karteo {

// The windows that accompany a learning session.
enum class CompanionWindow {
  kStatistics,  // the per-card statistics view
  kComparison,  // comparison input
  kChoice,      // multiple choice
  kTyping,      // typing training
};

// A window that follows the learning session. It registers with the session, which tells it
// what happens and asks it what only it knows; every method does nothing unless the window
// has something to do there. A window that is hidden decides itself to ignore a notice.
class LearningCompanion {
 public:
  virtual ~LearningCompanion() = default;

  // Which window this is: the learning window's buttons show and close it by that name.
  virtual bool Is(CompanionWindow window) const = 0;
  virtual bool IsOpen() const { return false; }
  // Shows the window, fresh for the card on display.
  virtual void ShowWindow() {}
  virtual void CloseWindow() {}

  virtual void SessionOpened() {}
  // The learning window closes: every companion that is open closes with it.
  virtual void SessionClosed() {}

  // A learning step begins (the statistics view forgets its place in the card list).
  virtual void StepStarted() {}
  // The learner is about to judge the shown card (the comparison input empties).
  virtual void JudgementStarted() {}
  // A judgement was recorded, with the retention times before and after it.
  virtual void Judged(const JudgementResult& /*result*/) {}
  // "Known" for a card that was not yet due only confirmed its history; nothing recorded.
  virtual void KnownConfirmed() {}
  // A new card is on display; a navigation card is never judged in an answer window.
  virtual void CardShown(bool /*navigation*/) {}
  // A link, the home or the back button leaves the card (the typing input empties).
  virtual void NavigationStarted() {}
  // The other side came up or a new card after a judgement: answer status back to neutral.
  virtual void SideChanged() {}
  // The font and page colour of the side the learner answers.
  virtual void SideStyle(const FontSetting& /*font*/, Colour /*page*/) {}
  // The front side now on display is the template to type.
  virtual void TypingTemplateShown() {}

  // The 200 ms tick. TakeFocus comes first: true when this window took the focus it asked for,
  // and the tick ends there.
  virtual bool TakeFocus() { return false; }
  virtual void Tick() {}
};

}  // namespace karteo
