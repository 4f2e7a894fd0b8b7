#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "learning/card_selection.h"
#include "learning/history.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/ini_file.h"
#include "platform/random.h"
#include "storage/card_file.h"

namespace karteo {

// The states of a learning step: what is judged and where the next card comes from.
enum LearningState : int {
  kStepNotKnown = 0,      // judge not known, then choose
  kStepKnown = 1,         // judge known, then choose
  kStepChoose = 2,        // no judgement, choose
  kStepShowAgain = 3,     // no judgement, show the current card again (undo)
  kStepLinkKnown = 4,     // judge known, then go to the link target
  kStepLinkNotKnown = 5,  // judge not known, then go to the link target
  kStepLinkOnly = 6,      // no judgement, go to the link target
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

// The windows that accompany a learning session: the per-card statistics view and the answer
// windows. Each window fills in its hooks when it exists; an unset hook means the window is
// not there, and the learning session goes on without it.
struct LearningCompanions {
  // Showing and closing them (the learning window's buttons and its opening and closing).
  std::function<void()> showStatistics;
  std::function<void()> showComparison;
  std::function<void()> showChoice;
  std::function<void()> showTyping;
  std::function<void()> closeComparison;
  std::function<void()> closeChoice;
  // Closes every one of them that is open, and the media player.
  std::function<void()> closeAll;

  std::function<bool()> statisticsVisible;
  std::function<void()> clearStatisticsPosition;
  std::function<void()> refreshStatistics;
  // A judgement was evaluated while the statistics view is visible.
  std::function<void(const JudgementResult&)> statisticsJudged;
  std::function<bool()> choiceWindowOpen;
  // The choice window shows the new card; disabled for a navigation card.
  std::function<void(bool navigation)> choiceCardShown;
  std::function<bool()> typingWindowOpen;
  std::function<void()> typingClearInput;
  std::function<void()> comparisonClearInput;
  // The comparison input takes the font and page colour of the side the learner answers.
  std::function<void(const FontSetting& font, Colour page)> comparisonSetStyle;
  // The typing window takes the shown front side as its template and is refreshed.
  std::function<void()> typingPrepare;
  // The 200 ms tick: the typing window takes the focus it asked for (true: it did, and the
  // tick ends there), and its speed line follows a running exercise.
  std::function<bool()> typingTakeFocus;
  std::function<void()> typingUpdateSpeed;
  // The comparison window's status line back to its neutral state, focus into its input.
  std::function<void()> comparisonResetStatus;

  bool StatisticsVisible() const { return statisticsVisible && statisticsVisible(); }
  bool ChoiceWindowOpen() const { return choiceWindowOpen && choiceWindowOpen(); }
  bool TypingWindowOpen() const { return typingWindowOpen && typingWindowOpen(); }
  static void Run(const std::function<void()>& hook) {
    if (hook) hook();
  }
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
};

// Settings read from the card file settings each time the learning window opens.
struct LearningShowSettings {
  bool statistics = false;  // Show/Stat
  bool input = false;       // Show/Input
  bool select = false;      // Show/Select
  bool typing = false;      // Show/Tipp
  bool align = false;       // Show/Align
};
LearningShowSettings ReadShowSettings(const IniFile& settings);

// One learning session of the learning window: the learning step with its seven states, the
// display of the current card's state, undo, turning and the window's options. Works on the
// open card file through the card selection; "now" is read from the clock once per step.
class LearningSession {
 public:
  LearningSession(CardFile& file, CardSelection& selection, const Clock& clock, Dialogs& dialogs);

  // Opening the window: resets the session, loads the selection settings, and (unless the
  // editor handed a card over) requests the home card. The first step (kStepChoose) follows.
  void Open(const IniFile& settings, long homeCardId, long visualOverviewId,
            std::optional<long> handoverCardId);
  // Closing the window: writes the check and sequence positions and the method.
  void Close(IniFile& settings) const;

  // One learning step with the given state (LearningState; other values freeze the session).
  StepOutcome Step(int state);

  // "Weiß ich" / "Lerne ich" from any of their buttons, menus and keys. judgementLock is the
  // program-wide lock that the main window's timer clears.
  StepOutcome Judge(bool known, bool& judgementLock);
  // Undo: takes back the newest entry of the card judged last and shows it again.
  StepOutcome Undo();

  // The side argument for the display that turns the card: the back if the front is shown
  // and vice versa, swapped in inverse mode. Nothing while no card is ready.
  std::optional<int> TurnRequest() const;
  // Toggles inverse mode; the requested side to show then, or nothing for a navigation card.
  std::optional<int> SwapSides();

  // Options written to the card file settings at once.
  void SetSequenceMethod(bool sequence, IniFile& settings);
  void SetFewNewCards(bool on, IniFile& settings);
  void SetTimeLock(bool on);
  void RestartSequence();

  // The 200 ms tick: the practice time; true when a close was requested (and clears it).
  bool Tick();

  // Navigation: the card a link leads to (a record number), and requests for the next step.
  void SetLinkTarget(int record) { linkTarget_ = record; }
  void Request(CardRequest request) { request_ = request; }
  void ClearRequest() { request_ = CardRequest::kNone; }
  CardRequest PendingRequest() const { return request_; }
  // The back action that a judgement runs when an answer window judged a link return.
  std::function<void()> runBack;

  CardLocator* locator = nullptr;
  LearningCompanions companions;

  // Session state the window and the answer windows read and set.
  bool ready = false;
  int shownSide = 0;
  int requestedSide = 0;
  bool inverse = false;
  bool typingMode = false;
  bool videoPageChosen = false;
  bool comparisonOpen = false;
  bool choiceOpen = false;
  bool choiceErrorPending = false;  // a wrong choice answer waits for "Lerne ich" there
  bool typingFinished = false;      // the typing window judged the card complete
  int linkReturnChoice = 0;         // link return judgement states of the answer windows
  int linkReturnTyping = 0;
  bool closeRequest = false;

  bool TimeError() const { return timeError_; }
  bool LinkJudgement() const { return linkJudgement_; }
  // The card counts as a navigation card for the current display.
  bool NavigationDisplay() const { return navigationDisplay_; }
  int CurrentRecord() const { return current_; }
  long HomeCardId() const { return homeCardId_; }
  long VisualOverviewId() const { return visualOverviewId_; }
  int LastJudgedRecord() const { return lastJudged_; }
  std::uint32_t Now() const { return now_; }
  const LearningDisplay& Display() const { return display_; }
  const LearningShowSettings& Show() const { return show_; }
  CardSelection& Selection() { return selection_; }
  const CardSelection& Selection() const { return selection_; }

 private:
  // Runs the judgement part of a step (B6 to B13); false when the step goes on to the choice
  // without having recorded anything.
  void EvaluateJudgement(int state, StepOutcome& outcome);
  void ChooseCard(StepOutcome& outcome);
  void ShowCurrentCard(StepOutcome& outcome, bool checkingRan);
  void UpdateStatus();
  int ValidRecordOr2(int record) const;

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

  std::uint32_t now_ = 0;
  std::uint32_t previousStep_ = 0;
  std::uint32_t sessionStart_ = 0;
};

}  // namespace karteo
