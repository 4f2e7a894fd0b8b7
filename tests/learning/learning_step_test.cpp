// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/learning_step.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cards/history_rows.h"
#include "platform/ini_file.h"
#include "selection_fixture.h"
#include "support/card_file_builder.h"
#include "support/fake_clock.h"
#include "support/fake_random.h"
#include "support/recording_companion.h"
#include "support/recording_dialogs.h"
#include "support/temp_dir.h"

namespace karteo::testing {
namespace {

// Finds cards by scanning the card table, and serves a scripted back trail.
class TableLocator final : public CardLocator {
 public:
  explicit TableLocator(const CardFile& file) : file_(file) {}
  // Ids are stored as padded text such as "000005", so they are compared as numbers. 0 means not
  // found and cannot be mistaken for a card, as the cards begin at record 2.
  int FindCardRecord(long id) override {
    for (int record = 2; record < file_.cards.RecordCount(); ++record) {
      if (ParseDecimal(CardView(file_.cards, record).Id()) == id) return record;
    }
    return 0;
  }
  // Takes the newest target from the end and removes it, so repeated calls walk further back. 0
  // means the trail is used up.
  long TakeBackTarget() override {
    if (trail.empty()) return 0;
    const long id = trail.back();
    trail.pop_back();
    return id;
  }
  std::vector<long> trail;

 private:
  // A reference to the fixture's file, which Start fills later by assignment. The object stays the
  // same, so the locator sees the cards built then.
  const CardFile& file_;
};

// Holds a complete session with a clock, random source and dialogs the tests control. Start must
// run first, since selection and session are empty pointers until then; extraSettings and
// companions have to be filled before it to have an effect.
class LearningSessionTest : public ::testing::Test {
 protected:
  // Builds the card file and opens a session on it, as the learning window's opening does.
  void Start(const CardFileBuilder& builder, long homeId = 0) {
    file = builder.Build();
    // Set after the build, because the assignment above replaces the whole file object, its path
    // included.
    file.settingsPath = dir.File("kartei.ini");
    IniFile settings(file.settingsPath);
    settings.WriteInteger("CHK", "n", 0);  // no checking pass unless a test asks for one
    // Written after the default above, so that a test can override it.
    for (const auto& [key, value] : extraSettings) {
      settings.WriteString(key.first, key.second, value);
    }
    selection = std::make_unique<CardSelection>(file, random, dialogs);
    session = std::make_unique<LearningSession>(file, *selection, clock, dialogs);
    session->SetLocator(locator);
    // Registered before Open, so that the companions also hear the notice of the opening.
    for (LearningCompanion* companion : companions) session->Register(*companion);
    // Opening reads the settings, so the writes above must come first. Without a home card homeId
    // is 0.
    session->Open(IniFile(file.settingsPath), homeId, 0, std::nullopt);
    // Opening alone shows no card; this step chooses the first one. Its outcome is kept for tests
    // that check the opening.
    outcome = session->Step(LearningState::kChoose);
  }
  StepOutcome Judge(bool known) { return session->Judge(known); }
  std::string Field(int record, const std::string& column) const {
    return FieldOf(file.cards, record, column);
  }
  std::string CurrentId() const { return Field(session->CurrentRecord(), "ID"); }
  // The answer row runs from newest to oldest, with 'w' for known and 'f' for not known.
  char NewestAnswer(int record) const { return Field(record, "YesNoRow")[0]; }

  // Cards with ids from 1 and no history. As records begin at 2, card 1 is record 2 and card 9 is
  // record 10.
  static CardFileBuilder Unworked(int count) {
    CardFileBuilder builder;
    builder.AddMany(count, 1, [](TestCard card, int) { return card; });
    return builder;
  }

  // Section and key, then the value to write.
  std::vector<std::pair<std::pair<std::string, std::string>, std::string>> extraSettings;
  std::vector<LearningCompanion*> companions;  // registered before the session opens
  TempDir dir;
  FakeClock clock{kNow};
  FakeRandom random;
  RecordingDialogs dialogs;
  CardFile file;
  TableLocator locator{file};
  RecordingCompanion typing{CompanionWindow::kTyping};
  RecordingCompanion choice{CompanionWindow::kChoice};
  // Declared after the objects they are built on, so they are destroyed first.
  std::unique_ptr<CardSelection> selection;
  std::unique_ptr<LearningSession> session;
  StepOutcome outcome;
};

// The home card takes precedence over the normal choice, and being displayed as a navigation card
// changes both the status and the caption.
TEST_F(LearningSessionTest, HomeCardIsShownFirstAsNavigationCard) {
  Start(Unworked(12), 5);
  EXPECT_TRUE(outcome.displayed);
  EXPECT_EQ(CurrentId(), "000005");
  EXPECT_TRUE(session->NavigationDisplay());
  EXPECT_EQ(selection->display.status, "Navigationskarte");
  EXPECT_EQ(selection->display.caption, "Visuelle Lernsteuerung mit Hyperlinks");
}

TEST_F(LearningSessionTest, AHomeCardSetWhileLearningIsTheOneHomeLeadsTo) {
  Start(Unworked(12), 5);
  // The first id replaces the home card 5 given on opening, the second becomes the target of the
  // visual overview. A request only notes the wish; the next step carries it out.
  session->SetNavigationCards(7, 9);
  session->Request(CardRequest::kHome);
  session->Step(LearningState::kChoose);
  EXPECT_EQ(CurrentId(), "000007");
  session->Request(CardRequest::kVisualOverview);
  session->Step(LearningState::kChoose);
  EXPECT_EQ(CurrentId(), "000009");
}

TEST_F(LearningSessionTest, WithoutHomeCardTheFirstCardIsChosen) {
  Start(Unworked(12));
  EXPECT_FALSE(session->NavigationDisplay());
  EXPECT_EQ(selection->display.status, "Unbearbeitete Karte");
  EXPECT_EQ(session->Display().presented, "0");
  EXPECT_TRUE(session->Ready());
}

TEST_F(LearningSessionTest, KnownOnNavigationCardRecordsNothingAndMovesOn) {
  CardFileBuilder builder;
  // The home card carries navigation marks in its question and has no history.
  builder.Add(TestCard(1).Question("<navigation><home><br>Start"));
  builder.AddMany(11, 2, [](TestCard card, int) { return card; });
  Start(builder, 1);
  ASSERT_EQ(CurrentId(), "000001");
  // The three history fields are joined so that one comparison shows whether any of them changed.
  const std::string before = Field(2, "YesNoRow") + Field(2, "TimeRow") + Field(2, "Score");

  const StepOutcome judged = Judge(true);

  EXPECT_FALSE(judged.judged);
  EXPECT_FALSE(file.changed);
  EXPECT_EQ(Field(2, "YesNoRow") + Field(2, "TimeRow") + Field(2, "Score"), before);
  EXPECT_TRUE(judged.displayed);
  // The answer still serves to leave the card, although nothing is recorded.
  EXPECT_NE(CurrentId(), "000001");
}

// Every card is known and rests far from its due time; with nothing due the card drawn last
// is shown as an overlearning card.
struct OverlearningCase {
  bool known;
  bool recorded;
};

class OverlearningTest : public LearningSessionTest,
                         public ::testing::WithParamInterface<OverlearningCase> {};

// A card shown ahead of its time gains nothing from being known, so its history stays as it was.
// Not knowing it is news: the answer is recorded and the score falls to 0.
TEST_P(OverlearningTest, OnlyNotKnownIsRecordedOnAnOverlearningCard) {
  CardFileBuilder resting;
  // Twelve cards that rest for ten days leave nothing due, which forces the overlearning display.
  resting.AddMany(12, 1, [](TestCard, int i) { return RestingCard(i + 1, 10 * kDay); });
  Start(resting);
  ASSERT_EQ(selection->display.status, "Overlearning");
  ASSERT_TRUE(session->Display().statusAlarm);
  const int shown = session->CurrentRecord();
  const std::string before = Field(shown, "YesNoRow");

  const StepOutcome judged = Judge(GetParam().known);

  EXPECT_EQ(judged.judged, GetParam().recorded);
  if (GetParam().recorded) {
    EXPECT_EQ(NewestAnswer(shown), 'f');
    EXPECT_EQ(Field(shown, "Score"), "000000000");
  } else {
    EXPECT_EQ(Field(shown, "YesNoRow"), before);
  }
  EXPECT_TRUE(judged.displayed);
}

INSTANTIATE_TEST_SUITE_P(Judgements, OverlearningTest,
                         ::testing::Values(OverlearningCase{true, false},
                                           OverlearningCase{false, true}));

// A recorded answer must show in the card's history, in the position index, in the count of zero
// scores and in the file's changed mark.
TEST_F(LearningSessionTest, JudgementRecordsHistoryMovesIndexAndMarksFileChanged) {
  Start(Unworked(12));
  const int judgedRecord = session->CurrentRecord();
  clock.Advance(30);

  const StepOutcome judged = Judge(false);

  EXPECT_TRUE(judged.judged);
  EXPECT_TRUE(file.changed);
  EXPECT_EQ(session->LastJudgedRecord(), judgedRecord);
  // An unworked card already has 64 times 'f', so this row looks the same before and after. The
  // score and the time learned are what prove the recording.
  EXPECT_EQ(Field(judgedRecord, "YesNoRow"), "f" + std::string(63, 'f'));
  EXPECT_EQ(Field(judgedRecord, "Score"), "000000000");
  // The 30 seconds the clock advanced since the card was shown.
  EXPECT_EQ(Field(judgedRecord, "TimeLearned"), "30");
  // Not known goes to the front of the position index.
  EXPECT_EQ(IndexOrder(file.positionIndex).front(), judgedRecord);
  EXPECT_EQ(selection->state.weightZeroCount, 1);
}

// Seconds waited before answering, and the time then credited to the card.
struct SecondsCase {
  std::uint32_t wait;
  const char* timeLearned;
};

class SecondsOnCardTest : public LearningSessionTest,
                          public ::testing::WithParamInterface<SecondsCase> {};

// The record is noted before judging, because Judge moves on to another card.
TEST_P(SecondsOnCardTest, TimeOnCardCountsFromThePreviousStep) {
  Start(Unworked(12));
  clock.Advance(GetParam().wait);
  const int judgedRecord = session->CurrentRecord();
  Judge(true);
  EXPECT_EQ(Field(judgedRecord, "TimeLearned"), GetParam().timeLearned);
}

// Up to 180 seconds count in full. A longer wait is taken as a break and credited with 20 seconds,
// so 181 gives 20.
INSTANTIATE_TEST_SUITE_P(Waits, SecondsOnCardTest,
                         ::testing::Values(SecondsCase{40, "40"}, SecondsCase{180, "180"},
                                           SecondsCase{181, "20"}));

// The window sets the program's judgement lock only after a judgement that went through.
TEST_F(LearningSessionTest, AJudgementThatRanSaysSoForTheJudgementLock) {
  Start(Unworked(12));
  const StepOutcome judged = session->Judge(true);
  EXPECT_TRUE(judged.judged);
  EXPECT_TRUE(judged.judgementRan);
  // An unanswered choice error makes the next judgement refuse, which gives a call that did not
  // run.
  session->ChoiceAnsweredWrongly();
  EXPECT_FALSE(session->Judge(true).judgementRan);
}

struct RefusalCase {
  const char* name;
  bool choiceErrorPending;
  bool typingOpen;
  const char* message;
  int extraHeight;
};

class JudgementRefusalTest : public LearningSessionTest,
                             public ::testing::WithParamInterface<RefusalCase> {};

// A refusal must leave the shown card in place and explain itself in exactly one dialog. The two
// causes are a wrong choice answer still to be confirmed and an open typing window with its
// exercise unfinished.
TEST_P(JudgementRefusalTest, RefusedJudgementTellsWhyAndRecordsNothing) {
  Start(Unworked(12));
  if (GetParam().choiceErrorPending) session->ChoiceAnsweredWrongly();
  typing.open = GetParam().typingOpen;
  // Registered only after the start, so the opening takes place without a typing window.
  session->Register(typing);
  const int shown = session->CurrentRecord();

  const StepOutcome judged = Judge(true);

  EXPECT_FALSE(judged.judged);
  EXPECT_EQ(session->CurrentRecord(), shown);
  ASSERT_EQ(dialogs.events.size(), 1u);
  EXPECT_EQ(dialogs.events[0].text, GetParam().message);
  EXPECT_EQ(dialogs.events[0].extraHeight, GetParam().extraHeight);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, JudgementRefusalTest,
    ::testing::Values(RefusalCase{"ChoicePending", true, false,
                                  "\nBitte benutzen Sie\nden Button <Lerne ich>\ndes "
                                  "Auswahlantwortfensters",
                                  20},
                      RefusalCase{"TypingUnfinished", false, true,
                                  "\nBei Tastaturtraining geht das nicht.", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// An open typing window blocks a judgement only until the exercise is reported finished. The
// judgement uses that report up, so the next card needs its own.
TEST_F(LearningSessionTest, FinishedTypingExerciseMayBeJudged) {
  Start(Unworked(12));
  typing.open = true;
  session->Register(typing);
  session->TypingExerciseFinished();
  EXPECT_TRUE(Judge(true).judged);
  EXPECT_FALSE(session->TypingFinishedReported());
}

TEST_F(LearningSessionTest, AnswerWindowJudgementOfALinkReturnGoesBack) {
  Start(Unworked(12));
  int backs = 0;
  // Counts the calls, since going back is handed to this action and leaves the session's own card
  // unchanged.
  session->SetBackAction([&backs] { ++backs; });
  // The 3 marks a wrong choice answer, which only the answer "not known" matches.
  session->SetLinkReturn(CompanionWindow::kChoice, 3);

  EXPECT_TRUE(Judge(true).judged);  // "known" does not match a wrong choice answer
  EXPECT_EQ(backs, 0);
  const int shown = session->CurrentRecord();
  // Now the answer matches, so the session calls the back action instead of recording, and the
  // card stays.
  EXPECT_FALSE(Judge(false).judged);
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(session->CurrentRecord(), shown);
}

TEST_F(LearningSessionTest, UndoShowsJudgedCardWithItsPreviousHistory) {
  Start(Unworked(12));
  const int judgedRecord = session->CurrentRecord();
  const int weightZero = selection->state.weightZeroCount;
  Judge(false);
  // The judgement must have moved on; otherwise finding the judged card again after the undo would
  // prove nothing.
  ASSERT_NE(session->CurrentRecord(), judgedRecord);

  const StepOutcome undone = session->Undo();

  EXPECT_TRUE(undone.displayed);
  EXPECT_EQ(session->CurrentRecord(), judgedRecord);
  // The undo restores the unworked state: the full row of 'f', no times and the score 1. The
  // weight-zero count, raised by the answer "not known", returns to its old value.
  EXPECT_EQ(Field(judgedRecord, "YesNoRow"), std::string(64, 'f'));
  EXPECT_EQ(ParseTimeRow(Field(judgedRecord, "TimeRow")).times, TimeRow{});
  EXPECT_EQ(Field(judgedRecord, "Score"), "1");
  EXPECT_EQ(selection->state.weightZeroCount, weightZero);
  EXPECT_EQ(session->Display().presented, "1");
}

TEST_F(LearningSessionTest, UndoTwiceTakesBackTwoEntriesOfTheSameCard) {
  CardFileBuilder builder;
  // Score 0 makes this card due while the other eleven rest for 30 days, so it is sure to be
  // chosen. Its two known entries stand for earlier sessions.
  builder.Add(TestCard(1).Known(kNow - 5 * kDay).Known(kNow - 2 * kDay).Score(0));
  builder.AddMany(11, 2, [](TestCard, int i) { return RestingCard(i + 2, 30 * kDay); });
  Start(builder);
  ASSERT_EQ(CurrentId(), "000001");
  Judge(true);
  // The new 'w' stands in front of the two the card was built with.
  ASSERT_EQ(Field(2, "YesNoRow").substr(0, 4), "wwwf");

  session->Undo();
  EXPECT_EQ(Field(2, "YesNoRow").substr(0, 3), "wwf");
  // The second undo reaches past this session's judgement and removes the built-in entry from two
  // days ago. The one from five days ago is then the newest.
  session->Undo();
  EXPECT_EQ(Field(2, "YesNoRow").substr(0, 2), "wf");
  EXPECT_EQ(ParseTimeRow(Field(2, "TimeRow")).times[0], kNow - 5 * kDay);
}

// With nothing to take back, the undo neither shows a card nor marks the file as changed.
TEST_F(LearningSessionTest, UndoBeforeAnyJudgementDoesNothing) {
  Start(Unworked(12));
  const int shown = session->CurrentRecord();
  const StepOutcome undone = session->Undo();
  EXPECT_FALSE(undone.displayed);
  EXPECT_EQ(session->CurrentRecord(), shown);
  EXPECT_FALSE(file.changed);
}

TEST_F(LearningSessionTest, ClockSetBackFreezesTheSessionUntilItIsOpenedAgain) {
  Start(Unworked(12));
  const int shown = session->CurrentRecord();
  // The card was shown at kNow, so an answer a minute earlier would mean a negative time on the
  // card.
  clock.Set(kNow - 60);

  EXPECT_FALSE(Judge(true).judged);
  EXPECT_TRUE(session->TimeError());
  EXPECT_FALSE(session->Ready());
  // A recorded "known" would have put 'w' in front.
  EXPECT_EQ(NewestAnswer(shown), 'f');

  clock.Set(kNow + 60);  // even a clock that is right again changes nothing
  EXPECT_FALSE(Judge(true).judged);
  EXPECT_FALSE(session->Undo().displayed);
  EXPECT_FALSE(session->TurnRequest().has_value());
  // The freeze is silent; callers learn of it from TimeError() and Ready().
  EXPECT_TRUE(dialogs.events.empty());

  // Opening the session again clears the error, as the clock is now ahead of the last step.
  session->Open(IniFile(file.settingsPath), 0, 0, std::nullopt);
  EXPECT_TRUE(session->Step(LearningState::kChoose).displayed);
  EXPECT_FALSE(session->TimeError());
  EXPECT_TRUE(Judge(true).judged);
}

TEST_F(LearningSessionTest, UndoIsRefusedWhileTheClockErrorHolds) {
  Start(Unworked(12));
  const int judged = session->CurrentRecord();
  // Gives the undo something it could take back, so the refusal below is not merely an empty undo.
  ASSERT_TRUE(Judge(false).judged);
  const std::string history = Field(judged, "TimeRow") + Field(judged, "YesNoRow");
  clock.Set(kNow - 60);
  ASSERT_FALSE(Judge(true).judged);
  ASSERT_TRUE(session->TimeError());
  // The judgement above set the mark. Clearing it lets the last check show that the refused undo
  // changed nothing.
  file.changed = false;

  // Taking the judgement back would rewrite a history whose times can no longer be trusted.
  EXPECT_FALSE(session->Undo().displayed);
  EXPECT_EQ(Field(judged, "TimeRow") + Field(judged, "YesNoRow"), history);
  EXPECT_EQ(NewestAnswer(judged), 'f');
  EXPECT_FALSE(file.changed);
}

// A state outside the known ones is treated like a clock error: no card is shown, and TimeError()
// reports the freeze.
TEST_F(LearningSessionTest, UnknownStepStateFreezesTheSession) {
  Start(Unworked(12));
  EXPECT_FALSE(session->Step(static_cast<LearningState>(7)).displayed);
  EXPECT_TRUE(session->TimeError());
}

// Following a link answers the card being left and opens the target in one step.
TEST_F(LearningSessionTest, LinkStepJudgesTheCardLeftAndGoesToTheTarget) {
  Start(Unworked(12));
  const int left = session->CurrentRecord();
  choice.open = true;
  session->Register(choice);
  // The target is a record, not an id, so id 9 is looked up first and gives record 10.
  session->SetLinkTarget(locator.FindCardRecord(9));

  const StepOutcome step = session->Step(LearningState::kLinkKnown);

  EXPECT_TRUE(step.judged);
  // kLinkKnown records the card left as known.
  EXPECT_EQ(NewestAnswer(left), 'w');
  EXPECT_EQ(CurrentId(), "000009");
  EXPECT_TRUE(session->LinkJudgement());
  // Only the choice window was registered and open during the step, so only it gets a return
  // value; the typing window keeps 0.
  EXPECT_EQ(session->LinkReturn(CompanionWindow::kChoice), 1);
  EXPECT_EQ(session->LinkReturn(CompanionWindow::kTyping), 0);
  EXPECT_EQ(selection->display.caption, "Visuelle Lernsteuerung mit Hyperlinks");
}

TEST_F(LearningSessionTest, LinkTargetOutsideTheCardsBecomesTheFirstCard) {
  Start(Unworked(12));
  // One place past the last card, the nearest value that is out of range.
  session->SetLinkTarget(file.cards.RecordCount());  // the end sentinel
  session->Step(LearningState::kLinkOnly);
  EXPECT_EQ(session->CurrentRecord(), 2);
}

// Back prefers the trail and falls back to the home card when the locator returns 0.
TEST_F(LearningSessionTest, BackWithEmptyTrailGoesToTheHomeCard) {
  Start(Unworked(12), 4);
  Judge(true);  // leaves the home card
  ASSERT_NE(CurrentId(), "000004");
  session->Request(CardRequest::kBack);
  session->Step(LearningState::kChoose);
  EXPECT_EQ(CurrentId(), "000004");

  locator.trail = {7};
  session->Request(CardRequest::kBack);
  session->Step(LearningState::kChoose);
  EXPECT_EQ(CurrentId(), "000007");
  // A card reached through the trail is shown as an ordinary card, unlike the home card.
  EXPECT_FALSE(session->NavigationDisplay());
}

TEST_F(LearningSessionTest, ClosingWritesPositionsAndMethod) {
  // Positions other than the defaults, so values written on closing can be told from a missing
  // key.
  extraSettings = {{{"CHK", "rpos"}, "17"}, {{"ROW", "Pos"}, "9"}};
  Start(Unworked(12));
  IniFile settings(file.settingsPath);
  session->SetSequenceMethod(true, settings);
  // Both switches are written at once, not only when the session closes.
  EXPECT_EQ(settings.ReadString("rowlearn", "checked", ""), "1");
  session->SetFewNewCards(true, settings);
  EXPECT_EQ(settings.ReadString("newcards", "checked", ""), "1");

  session->Close(settings);
  EXPECT_EQ(settings.ReadInteger("CHK", "rpos", 0), 17);
  // The position read as 9 is written back as 8, while the checking position above returns
  // unchanged.
  EXPECT_EQ(settings.ReadInteger("ROW", "Pos", 0), 8);
  EXPECT_EQ(settings.ReadString("rowlearn", "checked", ""), "1");
}

// The first sequence call of a session takes the position stored in the card file
// settings when the method is switched on, even after "Bei Reihenfolge zum Anfang gehen".
TEST_F(LearningSessionTest, SwitchingToTheSequenceStartsAtTheStoredPosition) {
  extraSettings = {{{"ROW", "Pos"}, "3"}};
  Start(Unworked(12));
  // Picks a record that is not shown already, so that arriving there is a real move.
  const int stored = session->CurrentRecord() == 8 ? 9 : 8;
  IniFile settings(file.settingsPath);
  // Written after the session opened with 3. Reaching this record shows that the position is read
  // when the method is switched on, not on opening.
  settings.WriteInteger("ROW", "Pos", stored);
  session->RestartSequence();
  session->SetSequenceMethod(true, settings);

  Judge(true);

  EXPECT_EQ(session->CurrentRecord(), stored);
  EXPECT_EQ(selection->display.caption, "Lernsteuerung nach Reihenfolge");
}

// Two companion windows sharing one log, registered before the session opens.
class CompanionNoticeTest : public LearningSessionTest {
 protected:
  // The log pointers must be set and the companions listed before Start, or the notice of the
  // opening would be lost.
  CompanionNoticeTest() {
    statistics.log = &log;
    comparison.log = &log;
    companions = {&statistics, &comparison};
  }
  // The notice to each of the two, in registration order.
  static std::vector<std::string> Both(const std::vector<std::string>& notices) {
    // Grouped by notice, not by companion: {"opened", "step"} gives "a: opened", "b: opened", "a:
    // step", "b: step".
    std::vector<std::string> expected;
    for (const std::string& notice : notices) {
      expected.push_back("a: " + notice);
      expected.push_back("b: " + notice);
    }
    return expected;
  }
  // Empties the log while returning it, so the next check sees only newer notices.
  std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

  std::vector<std::string> log;
  RecordingCompanion statistics{CompanionWindow::kStatistics, "a"};
  RecordingCompanion comparison{CompanionWindow::kComparison, "b"};
};

// Follows the notices through opening, one judgement, the separate announcements and closing. The
// order is part of the contract: "judging" comes before the step, and "judged" follows with the
// old and new score before the next card is shown.
TEST_F(CompanionNoticeTest, EveryCompanionHearsEveryNoticeInOrder) {
  Start(Unworked(12));
  EXPECT_EQ(TakeLog(), Both({"opened", "step", "shown"}));

  const int left = session->CurrentRecord();
  const std::string scoreBefore = Field(left, "Score");
  Judge(true);
  // The field pads its numbers with zeros, so both scores pass through a number to match the
  // notice.
  const std::string judged = "judged " + std::to_string(std::stoll(scoreBefore)) + "->" +
                             std::to_string(std::stoll(Field(left, "Score")));
  EXPECT_EQ(TakeLog(), Both({"judging", "step", judged, "shown", "side"}));

  FontSetting font;
  font.name = "Arial";
  session->AnnounceSideStyle(font, 0xFF00);
  session->AnnounceTypingTemplate();
  session->LeaveByNavigation();
  session->AnnounceSideChange();
  // Neither companion wants the focus, so both are asked and both appear in the log.
  EXPECT_FALSE(session->CompanionTookFocus());
  session->TickCompanions();
  // 0xFF00 is 65280 in decimal.
  EXPECT_EQ(TakeLog(), Both({"style Arial 65280", "template", "leaving", "side", "focus", "tick"}));

  // Closing the session closes the companions that are open, and leaves the others alone.
  comparison.open = true;
  IniFile settings(file.settingsPath);
  session->Close(settings);
  EXPECT_EQ(TakeLog(), std::vector<std::string>{"b: closed"});
}

TEST_F(CompanionNoticeTest, NavigationCardIsAnnouncedAsSuch) {
  Start(Unworked(12), 3);
  EXPECT_EQ(TakeLog(), Both({"opened", "step", "shown navigation"}));
}

// Covers both ends of registration: a companion taken off the list stays silent, and one
// registered twice hears a notice once.
TEST_F(CompanionNoticeTest, UnregisteredCompanionHearsNoMore) {
  Start(Unworked(12));
  session->Unregister(statistics);
  session->Register(comparison);  // a second registration adds no second listener
  // Drops the notices from the opening, which both companions still heard.
  TakeLog();
  session->TickCompanions();
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"b: tick"}));
}

// A companion is found by its window kind, so only the comparison window is shown and closed.
// Asking for a kind nobody registered returns false and leaves no trace in the log.
TEST_F(CompanionNoticeTest, WindowsAreShownAndClosedByTheirKind) {
  Start(Unworked(12));
  TakeLog();
  EXPECT_TRUE(session->HasCompanion(CompanionWindow::kComparison));
  EXPECT_FALSE(session->HasCompanion(CompanionWindow::kTyping));

  EXPECT_TRUE(session->ShowCompanion(CompanionWindow::kComparison));
  EXPECT_TRUE(session->ComparisonOpen());
  EXPECT_TRUE(session->CompanionOpen(CompanionWindow::kComparison));
  EXPECT_FALSE(session->CompanionOpen(CompanionWindow::kStatistics));
  // Without a typing window there is nothing to show, and typing mode stays off.
  EXPECT_FALSE(session->ShowCompanion(CompanionWindow::kTyping));
  EXPECT_FALSE(session->TypingMode());

  session->CloseCompanion(CompanionWindow::kComparison);
  EXPECT_FALSE(session->ComparisonOpen());
  EXPECT_FALSE(session->CompanionOpen(CompanionWindow::kComparison));
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"b: show", "b: close"}));
}

// The question goes round in registration order and stops at the first yes, so b is not asked.
TEST_F(CompanionNoticeTest, TheFirstCompanionThatTakesTheFocusEndsTheQuestion) {
  Start(Unworked(12));
  TakeLog();
  statistics.wantsFocus = true;
  EXPECT_TRUE(session->CompanionTookFocus());
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"a: focus"}));
}

// The mode, the side now visible and the side argument a turn must then ask for.
struct TurnCase {
  bool inverse;
  CardSide shownSide;
  CardSide requested;
};

class TurnRequestTest : public LearningSessionTest,
                        public ::testing::WithParamInterface<TurnCase> {};

// SideShown must come first, as the request is worked out from the side last reported. With
// inverse mode on and the back visible, the request is the back again, which the display swaps to
// the front.
TEST_P(TurnRequestTest, TurnAsksForTheOtherSide) {
  Start(Unworked(12));
  if (GetParam().inverse) session->SwapSides();
  session->SideShown(GetParam().shownSide);
  EXPECT_EQ(session->TurnRequest(), GetParam().requested);
}

// In inverse mode the side argument is swapped once more by the display.
INSTANTIATE_TEST_SUITE_P(Sides, TurnRequestTest,
                         ::testing::Values(TurnCase{false, CardSide::kFront, CardSide::kBack},
                                           TurnCase{false, CardSide::kBack, CardSide::kFront},
                                           TurnCase{true, CardSide::kBack, CardSide::kBack},
                                           TurnCase{true, CardSide::kFront, CardSide::kFront}));

// Card 3 is the home card and shown for navigation, so there is no side to show anew, but the mode
// still changes for the cards that follow.
TEST_F(LearningSessionTest, SwapOnANavigationCardOnlySwitchesInverseMode) {
  Start(Unworked(12), 3);
  EXPECT_FALSE(session->SwapSides().has_value());
  EXPECT_TRUE(session->Inverse());
}

// The close request is used up by the first tick that reports it; a second tick returning true
// would close twice.
TEST_F(LearningSessionTest, TickShowsPracticeTimeAndDeliversACloseRequestOnce) {
  Start(Unworked(12));
  clock.Advance(65 * 60 + 5);
  session->RequestClose();
  EXPECT_TRUE(session->Tick());
  // 3905 seconds make 65 minutes and 5 seconds; the minutes run past 60 without turning into
  // hours.
  EXPECT_EQ(session->Display().elapsed, "65:05");
  EXPECT_FALSE(session->Tick());
}

TEST_F(LearningSessionTest, ShowSettingsAreReadOnOpening) {
  extraSettings = {{{"Show", "Tipp"}, "1"}};
  Start(Unworked(12));
  EXPECT_TRUE(session->Show().typing);
  // This key was not written, so the switch stays off.
  EXPECT_FALSE(session->Show().statistics);
}

}  // namespace
}  // namespace karteo::testing
