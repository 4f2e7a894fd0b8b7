// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "learning/card_selection.h"
#include "learning/card_side.h"
#include "learning/history.h"
#include "learning/learning_companion.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/ini_file.h"
#include "platform/random.h"
#include "storage/card_file.h"

namespace karteo {

// The states of a learning step: what is judged and where the next card comes from. The
// numbers are the ones the learning window's handlers are documented with.
enum class LearningState : int {
  kNotKnown = 0,      // judge not known, then choose
  kKnown = 1,         // judge known, then choose
  kChoose = 2,        // no judgement, choose
  kShowAgain = 3,     // no judgement, show the current card again (undo)
  kLinkKnown = 4,     // judge known, then go to the link target
  kLinkNotKnown = 5,  // judge not known, then go to the link target
  kLinkOnly = 6,      // no judgement, go to the link target
};

// A card that navigation asked for instead of the next choice.
enum class CardRequest { kNone, kHome, kVisualOverview, kBack };

// Where navigation requests lead. Link navigation provides it (it owns the link index lookup
// and the back stack).
class CardLocator {
 public:
  virtual ~CardLocator() = default;
  // The card table record of the card with that numeric ID; 0 when there is none.
  virtual int FindCardRecord(long id) = 0;
  // The ID in the back stack's top slot, removed from it; 0 when the stack is empty.
  virtual long TakeBackTarget() = 0;
};

// What the learning window shows in its own fields besides the selection texts.
struct LearningDisplay {
  std::string presented = "000";  // DisplayJetztGeuebt
  std::string weightZero;         // DisplayAnzGewNull
  bool weightZeroAlarm = false;   // red with yellow bold font: the box is narrowed
  std::string checkCount = "--";  // DisplayCheckAnzahl
  std::string labelPos = "000";   // LabelPos
  bool statusAlarm = false;       // DisplayStatus on red ("Overlearning")
  std::string elapsed = "00:00";  // DisplayUebungszeit
};

// What one learning step did, for the window to reflect.
struct StepOutcome {
  bool displayed = false;     // a card is on display: the window shows its requested side
  bool judged = false;        // a judgement was recorded: the card file has changed
  bool sessionEnded = false;  // the sequence method reached the end: close the window
  bool judgementRan = false;  // "Weiß ich" / "Lerne ich" went through: the judgement lock holds
};

// Settings read from the card file settings each time the learning window opens.
struct LearningShowSettings {
  bool statistics = false;  // Show/Stat
  bool input = false;       // Show/Input
  bool select = false;      // Show/Select
  bool typing = false;      // Show/Tipp
};
LearningShowSettings ReadShowSettings(const IniFile& settings);

// One learning session of the learning window: the learning step with its seven states, the
// display of the current card's state, undo, turning and the window's options. Works on the
// open card file through the card selection; "now" is read from the clock once per step.
class LearningSession {
 public:
  LearningSession(CardFile& file, CardSelection& selection, const Clock& clock, Dialogs& dialogs);

  // Opening the window: resets the session, loads the selection settings, and (unless the
  // editor handed a card over) requests the home card. The first step (kChoose) follows.
  void Open(const IniFile& settings, long homeCardId, long visualOverviewId,
            std::optional<long> handoverCardId);
  // Closing the window: no card is ready any more, the check and sequence positions and the
  // method are written, and the companion windows close.
  void Close(IniFile& settings);

  // One learning step with the given state; a number outside the seven states freezes the
  // session.
  StepOutcome Step(LearningState state);

  // "Weiß ich" / "Lerne ich" from any of their buttons, menus and keys; the caller asks the
  // program's judgement lock first and sets it when the judgement ran.
  StepOutcome Judge(bool known);
  // Undo: takes back the newest entry of the card judged last and shows it again.
  StepOutcome Undo();

  // The side argument for the display that turns the card: the back if the front is shown
  // and vice versa, swapped in inverse mode. Nothing while no card is ready.
  std::optional<CardSide> TurnRequest() const;
  // Toggles inverse mode; the requested side to show then, or nothing for a navigation card.
  std::optional<CardSide> SwapSides();

  // The display asked for a side (before the inverse swap) and showed one.
  void SideRequested(CardSide side) { requestedSide_ = side; }
  void SideShown(CardSide side) { shownSide_ = side; }
  // The learner chose the video page: the next display of the side stays on it.
  void ChooseVideoPage(bool chosen) { videoPageChosen_ = chosen; }

  // Options written to the card file settings at once. Switching to the sequence method
  // takes the sequence position stored there for the method's first choice.
  void SetSequenceMethod(bool sequence, IniFile& settings);
  void SetFewNewCards(bool on, IniFile& settings);
  void SetTimeLock(bool on);
  void RestartSequence();

  // The 200 ms tick: the practice time; true when a close was requested (and clears it).
  bool Tick();
  // The window closes at the next tick.
  void RequestClose() { closeRequest_ = true; }

  // Navigation: where requests lead, the card a link leads to (a record number), and
  // requests for the next step.
  void SetLocator(CardLocator& locator) { locator_ = &locator; }
  void SetLinkTarget(int record) { linkTarget_ = record; }
  void Request(CardRequest request) { request_ = request; }
  void ClearRequest() { request_ = CardRequest::kNone; }
  CardRequest PendingRequest() const { return request_; }
  // A link, the home or the back button is about to leave the card.
  void LeaveByNavigation();
  // The back action that a judgement runs when an answer window judged a link return.
  void SetBackAction(std::function<void()> back) { runBack_ = std::move(back); }

  // The companion windows. Several may be registered; each hears every notice in the order
  // of registration. A companion unregisters before it goes away.
  void Register(LearningCompanion& companion);
  void Unregister(LearningCompanion& companion);
  bool HasCompanion(CompanionWindow window) const;
  bool CompanionOpen(CompanionWindow window) const;
  // Shows and closes a companion window from the learning window's buttons; Show does
  // nothing (false) when no such window is registered.
  bool ShowCompanion(CompanionWindow window);
  void CloseCompanion(CompanionWindow window);
  // The display passes on what companion windows take from it.
  void AnnounceSideStyle(const FontSetting& font, Colour page);
  void AnnounceTypingTemplate();
  // The other side of the card came up, or a new card after a judgement.
  void AnnounceSideChange();
  // The 200 ms tick for the companions: true when one of them took the focus (the tick ends
  // there); TickCompanions then lets them follow a running exercise.
  bool CompanionTookFocus();
  void TickCompanions();

  // Reports of the answer windows.
  // A wrong choice answer waits for "Lerne ich" in the choice window.
  void ChoiceAnsweredWrongly() { choiceErrorPending_ = true; }
  // "weiter" in the choice window lets the learner go on.
  void ChoiceErrorResolved() { choiceErrorPending_ = false; }
  bool ChoiceErrorPending() const { return choiceErrorPending_; }
  // The typing window judged the exercise complete: the card may be judged.
  void TypingExerciseFinished() { typingFinished_ = true; }
  bool TypingFinishedReported() const { return typingFinished_; }
  // The link return judgement state of the choice or the typing window: 0 none, 1 the card
  // was reached by a link while the window was open, 2 the window judged it known, 3 not known.
  int LinkReturn(CompanionWindow window) const;
  void SetLinkReturn(CompanionWindow window, int state);

  bool Ready() const { return ready_; }
  CardSide ShownSide() const { return shownSide_; }
  CardSide RequestedSide() const { return requestedSide_; }
  bool Inverse() const { return inverse_; }
  // The typing training window was shown from this window: the display prepares its template.
  bool TypingMode() const { return typingMode_; }
  bool VideoPageChosen() const { return videoPageChosen_; }
  bool ComparisonOpen() const { return comparisonOpen_; }
  bool ChoiceOpen() const { return choiceOpen_; }
  bool TimeError() const { return timeError_; }
  bool LinkJudgement() const { return linkJudgement_; }
  // The card counts as a navigation card for the current display.
  bool NavigationDisplay() const { return navigationDisplay_; }
  int CurrentRecord() const { return current_; }
  long HomeCardId() const { return homeCardId_; }
  long VisualOverviewId() const { return visualOverviewId_; }
  // The editor made another card the home card or the visual overview's start card.
  void SetNavigationCards(long homeCardId, long visualOverviewId) {
    homeCardId_ = homeCardId;
    visualOverviewId_ = visualOverviewId;
  }
  int LastJudgedRecord() const { return lastJudged_; }
  std::uint32_t Now() const { return now_; }
  const LearningDisplay& Display() const { return display_; }
  const LearningShowSettings& Show() const { return show_; }
  CardSelection& Selection() { return selection_; }
  const CardSelection& Selection() const { return selection_; }

 private:
  // Runs the judgement part of a step (B6 to B13); false when the step goes on to the choice
  // without having recorded anything.
  void EvaluateJudgement(LearningState state, StepOutcome& outcome);
  void ChooseCard(StepOutcome& outcome);
  void ShowCurrentCard(StepOutcome& outcome, bool checkingRan);
  void UpdateStatus();
  int ValidRecordOr2(int record) const;
  int FindCardRecord(long id) const;
  // Tells every registered companion, in the order of registration. A companion may
  // unregister while it is told (a window that closes with the session).
  template <typename Notice>
  void Notify(Notice notice) {
    const std::vector<LearningCompanion*> listeners = companions_;
    for (LearningCompanion* companion : listeners) notice(*companion);
  }

  CardFile& file_;
  CardSelection& selection_;
  const Clock& clock_;
  Dialogs& dialogs_;

  LearningDisplay display_;
  LearningShowSettings show_;
  long homeCardId_ = 0;
  long visualOverviewId_ = 0;
  std::optional<long> handover_;

  int current_ = 0;
  int lastJudged_ = 0;
  int weightZeroBeforeJudgement_ = 0;
  int linkTarget_ = 0;
  CardRequest request_ = CardRequest::kNone;
  bool linkJudgement_ = false;
  bool navigationDisplay_ = false;
  bool timeError_ = false;

  CardLocator* locator_ = nullptr;
  std::function<void()> runBack_;
  std::vector<LearningCompanion*> companions_;

  bool ready_ = false;
  CardSide shownSide_ = CardSide::kFront;
  CardSide requestedSide_ = CardSide::kFront;
  bool inverse_ = false;
  bool typingMode_ = false;
  bool videoPageChosen_ = false;
  bool comparisonOpen_ = false;
  bool choiceOpen_ = false;
  bool choiceErrorPending_ = false;
  bool typingFinished_ = false;
  int linkReturnChoice_ = 0;
  int linkReturnTyping_ = 0;
  bool closeRequest_ = false;

  std::uint32_t now_ = 0;
  std::uint32_t previousStep_ = 0;
  std::uint32_t sessionStart_ = 0;
};

}  // namespace karteo
