#include "learning/learning_step.h"

#include <cstdio>
#include <exception>

namespace karteo {

namespace {

constexpr const char* kHyperlinkCaption = "Visuelle Lernsteuerung mit Hyperlinks";

std::string Decimal(long long value) { return std::to_string(value); }

}  // namespace

LearningShowSettings ReadShowSettings(const IniFile& settings) {
  LearningShowSettings show;
  show.statistics = settings.ReadInteger("Show", "Stat", 0) != 0;
  show.input = settings.ReadInteger("Show", "Input", 0) != 0;
  show.select = settings.ReadInteger("Show", "Select", 0) != 0;
  show.typing = settings.ReadInteger("Show", "Tipp", 0) != 0;
  show.align = settings.ReadInteger("Show", "Align", 0) != 0;
  return show;
}

LearningSession::LearningSession(CardFile& file, CardSelection& selection, const Clock& clock,
                                 Dialogs& dialogs)
    : file_(file), selection_(selection), clock_(clock), dialogs_(dialogs) {}

void LearningSession::Open(const IniFile& settings, long homeCardId, long visualOverviewId,
                           std::optional<long> handoverCardId) {
  ready = false;
  inverse = false;
  typingMode = false;
  timeError_ = false;
  closeRequest = false;
  linkJudgement_ = false;
  navigationDisplay_ = false;
  videoPageChosen = false;
  choiceErrorPending = false;
  typingFinished = false;
  linkReturnChoice = 0;
  linkReturnTyping = 0;
  shownSide = 0;
  requestedSide = 0;
  lastJudged_ = 0;
  linkTarget_ = 0;
  request_ = CardRequest::kNone;
  display_ = LearningDisplay{};

  file_.cards.First();
  file_.positionIndex.First();
  now_ = clock_.Now();
  sessionStart_ = now_;
  previousStep_ = now_;
  selection_.StartSession(LoadSelectionSettings(settings), now_);

  show_ = ReadShowSettings(settings);
  homeCardId_ = homeCardId;
  visualOverviewId_ = visualOverviewId;
  handover_ = handoverCardId;
  if (homeCardId_ >= 1 && !handover_) request_ = CardRequest::kHome;

  current_ = 2;
  file_.cards.GoTo(current_);
}

void LearningSession::Close(IniFile& settings) const {
  selection_.SavePositions(settings);
  settings.WriteString("rowlearn", "checked", selection_.state.sequenceMethod ? "1" : "0");
}

StepOutcome LearningSession::Step(int state) {
  StepOutcome outcome;
  linkJudgement_ = false;
  ready = false;
  if (timeError_) return outcome;
  const std::uint32_t previousNow = now_;
  now_ = clock_.Now();
  // A clock set back during the session would make every interval meaningless: learning
  // stops until the window is opened again.
  if (now_ < previousNow) {
    timeError_ = true;
    return outcome;
  }
  if (companions.StatisticsVisible()) LearningCompanions::Run(companions.clearStatisticsPosition);

  if (handover_) {
    const int record = locator != nullptr ? locator->FindCardRecord(*handover_) : 0;
    handover_.reset();
    current_ = ValidRecordOr2(record);
    navigationDisplay_ = false;
    ShowCurrentCard(outcome, false);
    return outcome;
  }

  switch (state) {
    case kStepShowAgain:
      navigationDisplay_ = false;
      ShowCurrentCard(outcome, false);
      return outcome;
    case kStepLinkKnown:
    case kStepLinkNotKnown:
    case kStepLinkOnly:
      state = state == kStepLinkKnown ? kStepKnown
                                      : (state == kStepLinkNotKnown ? kStepNotKnown : kStepChoose);
      linkJudgement_ = true;
      break;
    case kStepNotKnown:
    case kStepKnown:
    case kStepChoose:
      break;
    default:
      timeError_ = true;
      return outcome;
  }

  EvaluateJudgement(state, outcome);
  ChooseCard(outcome);
  return outcome;
}

void LearningSession::EvaluateJudgement(int state, StepOutcome& outcome) {
  TTbo2& cards = file_.cards;
  if (IsNavigationCard(cards, current_)) return;
  const bool known = state == kStepKnown;
  if (selection_.state.overlearning && known) {
    const CardHistory history = ReadCardHistory(cards, current_);
    // "Known" for a card that was not yet due only confirms what its history says.
    if (history.score > 0 && history.NewestTime() != 0) {
      selection_.state.overlearning = false;
      if (companions.StatisticsVisible()) LearningCompanions::Run(companions.refreshStatistics);
      return;
    }
  }
  const std::uint32_t seconds = SecondsOnCard(now_, previousStep_);
  if (state == kStepChoose) return;
  const CardView card(cards, current_);
  if (IsEndMarkerId(card.Id())) return;

  outcome.judged = true;
  file_.changed = true;
  try {
    const int weightZeroBefore = selection_.state.weightZeroCount;
    const JudgementResult result = RecordJudgement(cards, current_, known, now_, seconds,
                                                   selection_.state.weightZeroCount, dialogs_);
    lastJudged_ = current_;
    weightZeroBeforeJudgement_ = weightZeroBefore;
    if (companions.StatisticsVisible() && companions.statisticsJudged) {
      companions.statisticsJudged(result);
    }
    selection_.UpdatePositionIndex(current_, std::string(CardView(cards, current_).Id()),
                                   result.newRetention, result.oldRetention);
  } catch (const std::exception&) {
    dialogs_.ErrorBox("Exceptionfehler bei Auswertung");
  }
}

void LearningSession::ChooseCard(StepOutcome& outcome) {
  navigationDisplay_ = false;
  bool checkingRan = false;
  if (linkJudgement_ || request_ != CardRequest::kNone)
    selection_.display.caption = kHyperlinkCaption;

  if (linkJudgement_) {
    linkReturnTyping = companions.TypingWindowOpen() ? 1 : 0;
    linkReturnChoice = companions.ChoiceWindowOpen() ? 1 : 0;
    current_ = ValidRecordOr2(linkTarget_);
  } else if (request_ == CardRequest::kHome || request_ == CardRequest::kVisualOverview) {
    const long id = request_ == CardRequest::kHome ? homeCardId_ : visualOverviewId_;
    current_ = ValidRecordOr2(locator != nullptr ? locator->FindCardRecord(id) : 0);
    navigationDisplay_ = true;
  } else if (request_ == CardRequest::kBack) {
    long id = locator != nullptr ? locator->TakeBackTarget() : 0;
    if (id <= 0) id = homeCardId_;
    current_ = ValidRecordOr2(locator != nullptr ? locator->FindCardRecord(id) : 0);
    navigationDisplay_ = IsNavigationCard(file_.cards, current_);
  } else {
    try {
      const ChoiceResult choice = selection_.ChooseNextCard(now_);
      current_ = choice.record;
      checkingRan = choice.checkingRan;
      if (choice.sessionEnded) {
        outcome.sessionEnded = true;
        closeRequest = true;
      }
    } catch (const std::exception&) {
      dialogs_.ErrorBox("Exceptionfehler beim Kartensuche in Karteifach");
    }
    if (current_ < 2 || current_ >= file_.cards.RecordCount()) current_ = ValidRecordOr2(0);
  }
  request_ = CardRequest::kNone;
  file_.cards.GoTo(current_);
  ShowCurrentCard(outcome, checkingRan);
}

void LearningSession::ShowCurrentCard(StepOutcome& outcome, bool checkingRan) {
  TTbo2& cards = file_.cards;
  const bool navigation = navigationDisplay_ || IsNavigationCard(cards, current_);
  navigationDisplay_ = navigation;
  if (!navigation) {
    const ChoiceResult due = selection_.CheckDue(current_, now_, linkJudgement_);
    if (due.record >= 2 && due.record < cards.RecordCount()) current_ = due.record;
    checkingRan = checkingRan || due.checkingRan;
  }
  cards.GoTo(current_);

  display_.presented = Decimal(selection_.state.presentedCount);
  selection_.CardPresented(CardView(cards, current_).Id());

  display_.weightZero = Decimal(selection_.state.weightZeroCount);
  display_.weightZeroAlarm = selection_.state.weightZeroCount >= selection_.settings.narrowingCount;

  if (checkingRan) {
    display_.checkCount = Decimal(selection_.state.checkPosition);
    selection_.display.boxWidth = "--";
    selection_.display.randomDraw = "--";
    display_.labelPos = "Check Pos.";
  } else {
    display_.checkCount = "--";
  }
  UpdateStatus();

  if (companions.choiceCardShown && companions.ChoiceWindowOpen()) {
    companions.choiceCardShown(navigation);
  }
  ready = true;
  LearningCompanions::Run(companions.comparisonClearInput);
  outcome.displayed = true;
}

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

StepOutcome LearningSession::Judge(bool known, bool& judgementLock) {
  StepOutcome outcome;
  if (judgementLock) return outcome;
  if (choiceErrorPending) {
    dialogs_.Message("\nBitte benutzen Sie\nden Button <Lerne ich>\ndes Auswahlantwortfensters",
                     20);
    return outcome;
  }
  if (companions.TypingWindowOpen() && !IsNavigationCard(file_.cards, current_) &&
      !typingFinished) {
    dialogs_.Message("\nBei Tastaturtraining geht das nicht.");
    return outcome;
  }
  typingFinished = false;
  linkJudgement_ = false;
  // An answer window that judged a card reached by a link sends the learner back along it.
  const int linkReturn = known ? 2 : 3;
  if (linkReturnTyping == linkReturn || linkReturnChoice == linkReturn) {
    if (runBack) runBack();
    return outcome;
  }
  LearningCompanions::Run(companions.comparisonClearInput);
  outcome = Step(known ? kStepKnown : kStepNotKnown);
  judgementLock = true;
  if (!known) choiceErrorPending = false;
  if (comparisonOpen) LearningCompanions::Run(companions.comparisonResetStatus);
  return outcome;
}

StepOutcome LearningSession::Undo() {
  // Nothing to take back before the first judgement of the session.
  if (lastJudged_ < 2 || lastJudged_ >= file_.cards.RecordCount() || timeError_) return {};
  current_ = lastJudged_;
  file_.cards.GoTo(current_);
  selection_.state.weightZeroCount = weightZeroBeforeJudgement_;
  if (selection_.state.presentedCount > 0) --selection_.state.presentedCount;
  UndoLastJudgement(file_.cards, current_);
  file_.changed = true;
  StepOutcome outcome = Step(kStepShowAgain);
  outcome.judged = true;
  return outcome;
}

std::optional<int> LearningSession::TurnRequest() const {
  if (!ready) return std::nullopt;
  const int target = shownSide == 1 ? 0 : 1;
  return inverse && !navigationDisplay_ ? 1 - target : target;
}

std::optional<int> LearningSession::SwapSides() {
  inverse = !inverse;
  if (navigationDisplay_) return std::nullopt;
  return TurnRequest();
}

void LearningSession::SetSequenceMethod(bool sequence, IniFile& settings) {
  selection_.state.sequenceMethod = sequence;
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
  if (sessionStart_ != 0 && sessionStart_ < now) {
    const long elapsed = static_cast<long>(now - sessionStart_);
    char text[32];
    std::snprintf(text, sizeof text, "%02ld:%02ld", elapsed / 60, elapsed % 60);
    display_.elapsed = text;
  }
  if (!closeRequest) return false;
  closeRequest = false;
  return true;
}

int LearningSession::ValidRecordOr2(int record) const {
  return record >= 2 && record < file_.cards.RecordCount() ? record : 2;
}

}  // namespace karteo
