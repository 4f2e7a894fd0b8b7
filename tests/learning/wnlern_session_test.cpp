// SPDX-License-Identifier: GPL-3.0-or-later
// The learning window as the learner meets it: opening, judging, undo, turning, options and
// closing.
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QWindow>

#include "learning/dlfrage.h"
#include "learning_window_fixture.h"
#include "storage/card_file_settings.h"
#include "support/recording_companion.h"

namespace karteo::testing {
namespace {

// The setting is text as it stands in the card file's settings, "1" meaning that typing training
// is on.
struct UndoCase {
  const char* tipp;
  bool undoEnabled;
};

class UndoButtonTest : public LearningWindowTest, public ::testing::WithParamInterface<UndoCase> {};

TEST_P(UndoButtonTest, TypingTrainingAtOpeningDisablesUndo) {
  Load(Unworked(12));
  // The setting goes in between loading and showing, because the window takes it over as it opens.
  Setting("Show", "Tipp", GetParam().tipp);
  ShowWindow();
  EXPECT_EQ(Find<QToolButton>("SpeedButtonUndo")->isEnabled(), GetParam().undoEnabled);
}

INSTANTIATE_TEST_SUITE_P(Settings, UndoButtonTest,
                         ::testing::Values(UndoCase{"0", true}, UndoCase{"1", false}));

TEST_F(LearningWindowTest, EnterTwiceWithinOneTimerTickJudgesOneCard) {
  program.LockJudgement();  // left over from the selection that opened the card file
  Open(Unworked(12));
  // The lock set above must be gone once the window is open, or this first press would judge
  // nothing. The second press comes without the clock having moved and falls into the lock that
  // the first one set.
  Press(Qt::Key_Return);
  Press(Qt::Key_Return);
  EXPECT_EQ(CardsWithNewestAnswer('w'), 1);
  EXPECT_TRUE(program.JudgementLocked());
  EXPECT_TRUE(program.state.cardFile.changed);

  // The lock is released by the test clock and not by real time, so the test does not have to
  // wait. After that Delete judges the next card as not known.
  clock.AdvanceMilliseconds(JudgementLock::kHoldMilliseconds);
  Press(Qt::Key_Delete);
  EXPECT_EQ(CardsWithNewestAnswer('f'), 1);
}

// The second argument of the opening call is the home card, here the fourth, and it comes up
// before any practice card.
TEST_F(LearningWindowTest, HomeCardIsShownFirstAsNavigationCard) {
  Open(Unworked(12), 4);
  EXPECT_EQ(Text("DisplayStatus"), "Navigationskarte");
  EXPECT_EQ(StatusLine(), QString::fromUtf8("Linkmap Pos.  - 4"));
  EXPECT_EQ(window->windowTitle(), "Visuelle Lernsteuerung mit Hyperlinks");
}

TEST_F(LearningWindowTest, AHomeCardSetWhileLearningIsTheOneHomeLeadsTo) {
  CardFileBuilder builder;
  // The index counts from 0 while the cards count from 1, so index 3 is card 4, the home card
  // given at opening.
  builder.AddMany(12, 1, [](TestCard card, int i) {
    // The home card on display is left without asking whether it was known.
    if (i == 3) card.Question("<navigation><home><br>Start");
    return card;
  });
  Open(builder, 4);
  // Storing alone changes only the card file; the notification is what tells the open window about
  // it. The jump must then end at card 9 and not at card 4, which was home at opening.
  StoreHomeCard(program.state.cardFile, "000009");
  program.navigationCardsChanged.Notify();
  Click("SpeedButtonHome");
  EXPECT_EQ(StatusLine(), QString::fromUtf8("Linkmap Pos.  - 9"));
}

TEST_F(LearningWindowTest, DisplayFieldsShowTheLearningState) {
  CardFileBuilder builder;
  builder.Add(FailedCard(1));
  builder.AddMany(11, 2, [](TestCard card, int) { return card; });
  Open(builder);
  EXPECT_EQ(Text("DisplayStatus"), "Wiederholung nach Fehler");
  EXPECT_EQ(Text("DisplayJetztGeuebt"), "0");
  // Exactly one card, the failed one, was not known last time. Judging it as known below takes the
  // count from 1 to 0 and raises the number of practised cards from 0 to 1.
  EXPECT_EQ(Text("DisplayAnzGewNull"), "1");
  EXPECT_EQ(Text("DisplayBeh"), "0");
  EXPECT_EQ(Text("DisplayCheckAnzahl"), "--");
  EXPECT_EQ(Text("Edit1"), "zuletzt falsch:");
  EXPECT_EQ(Text("EditZeitsperre"), "Zeitsperre ein");
  EXPECT_EQ(StatusLine(), QString::fromUtf8("Frageseite Übungskarte Pos.  - 1"));

  Click("BtWeissIch");
  EXPECT_EQ(Text("DisplayJetztGeuebt"), "1");
  EXPECT_EQ(Text("DisplayAnzGewNull"), "0");
}

TEST_F(LearningWindowTest, WeightZeroFieldTurnsRedWhenTheBoxNarrows) {
  CardFileBuilder builder;
  // The card handed in is dropped for a failed one, so its number has to be worked out again:
  // index 0 gives card 1, index 4 gives card 5. The seven cards that follow continue at 6.
  builder.AddMany(5, 1, [](TestCard, int i) { return FailedCard(i + 1); });
  builder.AddMany(7, 6, [](TestCard card, int) { return card; });
  Open(builder);
  EXPECT_EQ(Text("DisplayAnzGewNull"), "5");
  EXPECT_TRUE(Find<QLineEdit>("DisplayAnzGewNull")->styleSheet().contains("#ff0000"));
}

TEST_F(LearningWindowTest, LearningDisablesTheMainWindowUntilClosed) {
  Open(Unworked(12));
  // Looking a command up with "at" throws if the window never switched it, so a command left out
  // fails the test and does not count as disabled.
  EXPECT_FALSE(mainWindow.commands.at("TbLern"));
  EXPECT_FALSE(mainWindow.commands.at("MDatabase"));
  EXPECT_FALSE(mainWindow.startButtonsVisible);
  EXPECT_TRUE(program.state.learningWindowOpen);

  window->close();

  EXPECT_TRUE(mainWindow.commands.at("TbLern"));
  EXPECT_TRUE(mainWindow.commands.at("MDatabase"));
  EXPECT_TRUE(mainWindow.startButtonsVisible);
  EXPECT_FALSE(program.state.learningWindowOpen);
  // Closing may stop the player more than once; what matters is that it happens at all.
  EXPECT_GE(media.stops, 1);
}

TEST_F(LearningWindowTest, ClosingClosesTheMediaPlayerItOwns) {
  Open(Unworked(12));
  // The player is shown by hand because none of these cards has media that would open it.
  mediaPlayer.Show();
  ASSERT_TRUE(mediaPlayer.visible);

  window->close();

  EXPECT_FALSE(mediaPlayer.visible);
}

TEST_F(LearningWindowTest, ClosingWritesPlacementAndSelectionPositions) {
  Load(Unworked(12));
  // The two stored positions behave differently although no card is judged: the sequence position
  // goes in as 7 and is written as 6, while the check position stays at 4.
  Setting("ROW", "Pos", "7");
  Setting("CHK", "rpos", "4");
  ShowWindow();
  window->move(30, 90);
  window->resize(700, 500);
  window->close();

  const IniFile settings(program.state.cardFile.settingsPath);
  // The position is compared with where the window really is, since a platform need not honour the
  // requested move exactly. The default of -1 makes a key that was never written fail.
  EXPECT_EQ(settings.ReadInteger("POS", "xL", -1), window->x());
  EXPECT_EQ(settings.ReadInteger("POS", "yL", -1), window->y());
  EXPECT_EQ(settings.ReadInteger("POS", "cxL", -1), 700);
  EXPECT_EQ(settings.ReadInteger("POS", "cyL", -1), 500);
  EXPECT_EQ(settings.ReadInteger("ROW", "Pos", -1), 6);
  EXPECT_EQ(settings.ReadInteger("CHK", "rpos", -1), 4);
  EXPECT_EQ(settings.ReadString("rowlearn", "checked", ""), "0");
}

TEST_F(LearningWindowTest, IsAWindowOfTheMainWindowThatStaysAboveIt) {
  QMainWindow main;
  main.show();
  Load(Unworked(12));
  // The window is created here with its owner; the following call shows this one.
  window = std::make_unique<TF_wnlern>(program, &main);
  ShowWindow();
  EXPECT_TRUE(window->isWindow());
  // Only dialog windows are marked as transient for their owner, which keeps them above it.
  EXPECT_EQ(window->windowType(), Qt::Dialog);
  EXPECT_EQ(window->windowHandle()->transientParent(), main.windowHandle());
  EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  // The owner is a local variable and deletes its children when it goes out of scope. The window
  // has to go first, or it would be deleted a second time by the fixture's pointer.
  window.reset();
}

TEST_F(LearningWindowTest, AStoredPlacementComesBackUnchangedAfterCloseAndReopen) {
  Load(Unworked(12));
  Setting("POS", "xL", "40");
  Setting("POS", "yL", "120");
  Setting("POS", "cxL", "600");
  Setting("POS", "cyL", "400");
  // One round would hardly show a small shift. If saving and restoring disagreed about the window
  // frame, each round would move the window further by the frame's width or height.
  for (int round = 0; round < 3; ++round) {
    ShowWindow();
    // The stored position is that of the outer corner, title bar included, while the stored size
    // is that of the area inside the frame.
    EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(40, 120)) << "round " << round;
    EXPECT_EQ(window->size(), QSize(600, 400)) << "round " << round;
    window->close();
  }
  const IniFile settings(program.state.cardFile.settingsPath);
  EXPECT_EQ(settings.ReadInteger("POS", "xL", -1), 40);
  EXPECT_EQ(settings.ReadInteger("POS", "yL", -1), 120);
  EXPECT_EQ(settings.ReadInteger("POS", "cxL", -1), 600);
  EXPECT_EQ(settings.ReadInteger("POS", "cyL", -1), 400);
}

TEST_F(LearningWindowTest, StoredPlacementIsFittedWithAMinimumHeight) {
  Load(Unworked(12));
  // The top edge is above the screen and the height too small, so both are corrected: -40 becomes
  // 0 and 120 becomes 200.
  Setting("POS", "yL", "-40");
  Setting("POS", "cyL", "120");
  ShowWindow();
  EXPECT_EQ(window->y(), 0);
  EXPECT_EQ(window->height(), 200);
}

TEST_F(LearningWindowTest, MethodAndFewNewCardsSwitchesAreWrittenAtOnce) {
  Open(Unworked(12));
  QAction* standard = window->MAutoStandard;
  // The two methods exclude each other, and one of them is always checked in the steps below.
  // Triggering the checked one therefore hands the check to the other instead of leaving none.
  QAction* sequence = window->MAutoReihe;
  ASSERT_TRUE(standard->isChecked());

  standard->trigger();  // clicking the checked method switches to the other
  EXPECT_TRUE(sequence->isChecked());
  EXPECT_FALSE(standard->isChecked());
  // The file is opened afresh for each check, so the value must have reached the disk while the
  // window is still open.
  EXPECT_EQ(IniFile(program.state.cardFile.settingsPath).ReadString("rowlearn", "checked", ""),
            "1");

  sequence->trigger();
  EXPECT_TRUE(standard->isChecked());
  EXPECT_EQ(IniFile(program.state.cardFile.settingsPath).ReadString("rowlearn", "checked", ""),
            "0");

  window->MNoNewCards->trigger();
  EXPECT_TRUE(window->MNoNewCards->isChecked());
  // The switch has to reach the running selection as well as the menu and the file, so that it
  // counts for the cards still to be drawn.
  EXPECT_TRUE(window->Selection().state.fewNewCards);
  EXPECT_EQ(IniFile(program.state.cardFile.settingsPath).ReadString("newcards", "checked", ""),
            "1");
}

TEST_F(LearningWindowTest, TimeLockSwitchShowsItsStateAndWidensTheBox) {
  Open(Unworked(12));
  // The window opens with the lock on, so the first click switches it off. The selection box then
  // goes to its maximum width.
  Click("SpeedButtonSperre");
  EXPECT_EQ(Text("EditZeitsperre"), "Zeitsperre aus");
  EXPECT_TRUE(Find<QLineEdit>("EditZeitsperre")->styleSheet().contains("#ff0000"));
  EXPECT_FALSE(window->MZeitsperre->isChecked());
  EXPECT_EQ(window->Selection().state.boxWidth, window->Selection().settings.maximumWidth);

  // The menu item and the button work on the same state: what the button switched off, the menu
  // switches on again.
  window->MZeitsperre->trigger();
  EXPECT_EQ(Text("EditZeitsperre"), "Zeitsperre ein");
  EXPECT_TRUE(window->Selection().state.timeLock);
}

TEST_F(LearningWindowTest, ControlBarDocksAtTheBottomAndStaysThere) {
  Open(Unworked(12));
  QWidget* bar = Find<QWidget>("PanelSteuerung");
  QWidget* pages = Find<QWidget>("PageControlAnz");
  window->MAnsichtUnten->trigger();
  // Moving the bar only takes effect once the layout has been processed; before that the positions
  // below would still be the old ones.
  QApplication::processEvents();
  // Both positions are converted to the window's coordinates, because the bar and the pages need
  // not have the same parent.
  EXPECT_GT(bar->mapTo(window.get(), QPoint()).y(), pages->mapTo(window.get(), QPoint()).y());
  EXPECT_EQ(IniFile(program.state.cardFile.settingsPath).ReadString("Panel", "Top", ""), "0");

  // The bar's place must come back from the settings when the window is shown again, and switching
  // it to the top must overwrite that entry.
  window->close();
  ShowWindow();
  EXPECT_TRUE(window->MAnsichtUnten->isChecked());
  window->MAnsichtOben->trigger();
  EXPECT_EQ(IniFile(program.state.cardFile.settingsPath).ReadString("Panel", "Top", ""), "1");
}

TEST_F(LearningWindowTest, TurnAndSwapShowTheOtherSide) {
  Open(Unworked(12));
  Click("BtHand");
  // Only the start of the line is compared, since the test does not settle which of the unworked
  // cards is drawn.
  EXPECT_TRUE(StatusLine().startsWith(QString::fromUtf8("Antwortseite Übungskarte Pos. ")));
  Click("BtHand");
  EXPECT_TRUE(StatusLine().startsWith(QString::fromUtf8("Frageseite Übungskarte Pos. ")));

  Click("SpeedButtonTausch");
  EXPECT_TRUE(
      StatusLine().startsWith(QString::fromUtf8("Antwortseite Übungskarte (invers) Pos. ")));
  // The hint names what the next click does and not the present state, so in inverse mode it
  // offers the normal one.
  EXPECT_EQ(Find<QToolButton>("SpeedButtonTausch")->toolTip(),
            "Karten statt invers normal anzeigen");
  // The key takes the same way as the turn button; in inverse mode the side behind the answer is
  // the question.
  Press(Qt::Key_Backspace);
  EXPECT_TRUE(StatusLine().startsWith(QString::fromUtf8("Frageseite Übungskarte (invers) Pos. ")));

  Click("SpeedButtonTausch");
  EXPECT_EQ(Find<QToolButton>("SpeedButtonTausch")->toolTip(),
            "Karten invers anzeigen mit Mausklick");
}

TEST_F(LearningWindowTest, UndoShowsTheJudgedCardAgain) {
  Open(Unworked(12));
  const int judged = CurrentRecord();
  Click("BtLerneIch");
  // Another card must be on display by now, or finding the judged one again after the undo would
  // prove nothing.
  ASSERT_NE(CurrentRecord(), judged);
  ASSERT_EQ(Field(judged, "Score"), "000000000");

  // The clock has not moved since the judgement, so undo must also work within the lock's holding
  // time.
  Click("SpeedButtonUndo");

  EXPECT_EQ(CurrentRecord(), judged);
  EXPECT_EQ(Field(judged, "YesNoRow"), std::string(64, 'f'));
  // The card must count as unworked again, as it did before the judgement, and not as one to be
  // repeated after an error.
  EXPECT_EQ(Text("DisplayStatus"), "Unbearbeitete Karte");
  EXPECT_EQ(StatusLine(),
            QString::fromUtf8("Frageseite Übungskarte Pos.  - ") + QString::number(judged - 1));
}

TEST_F(LearningWindowTest, CtrlZUndoesTheLastJudgementUnlessALearningShortcutHasIt) {
  Open(Unworked(12));
  const int judged = CurrentRecord();
  Press(Qt::Key_Delete);
  clock.AdvanceMilliseconds(JudgementLock::kHoldMilliseconds);
  ASSERT_NE(CurrentRecord(), judged);
  // A button's key clicks it as the mouse would, pressed for a moment first.
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  // The button performs its action only after the short press, so the result is waited for, at
  // most two seconds, and not checked at once.
  EXPECT_TRUE(QTest::qWaitFor([&] { return CurrentRecord() == judged; }, 2000));
  EXPECT_EQ(Field(judged, "YesNoRow"), std::string(64, 'f'));

  // A key the learner gave to "Weiß ich" keeps that meaning.
  window->SetShortcut(LearningAction::Know, 0x4000 | 'Z');
  // The button has to give up its key, since Qt treats a key held by two active shortcuts as
  // ambiguous and triggers neither.
  EXPECT_TRUE(Find<QToolButton>("SpeedButtonUndo")->shortcut().isEmpty());
  // The same key press now judges the card as known instead of taking a judgement back.
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(CardsWithNewestAnswer('w'), 1);
  clock.AdvanceMilliseconds(JudgementLock::kHoldMilliseconds);
  // Given up again, the key undoes once more.
  window->SetShortcut(LearningAction::Know, 13);
  // Once "Weiß ich" is back on Enter, the button has its key again. The judgement made above with
  // Ctrl+Z is the one taken back, so the count of known answers returns to 0.
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return CardsWithNewestAnswer('w') == 0; }, 2000));
}

TEST_F(LearningWindowTest, ClockSetBackFreezesTheWindowUntilItIsReopened) {
  Open(Unworked(12));
  const QString shown = StatusLine();
  // One hour before the time at which the window was opened.
  clock.Set(kNow - 3600);

  Click("BtWeissIch");
  // The lock's time is let pass, so the clicks that follow are ignored because of the clock and
  // not because of a lock.
  clock.AdvanceMilliseconds(JudgementLock::kHoldMilliseconds);
  Click("BtHand");
  Click("BtLerneIch");

  EXPECT_EQ(CardsWithNewestAnswer('w') + CardsWithNewestAnswer('f'), 0);
  // An unchanged status line shows that turning was refused as well, not only judging.
  EXPECT_EQ(StatusLine(), shown);
  EXPECT_TRUE(window->Session().TimeError());

  window->close();
  clock.AdvanceMilliseconds(JudgementLock::kHoldMilliseconds);
  // The clock is still behind; showing the window anew is enough to clear the error, and the next
  // judgement counts.
  ShowWindow();
  Click("BtWeissIch");
  EXPECT_EQ(CardsWithNewestAnswer('w'), 1);
}

TEST_F(LearningWindowTest, StoredShortcutsApplyOnEveryShow) {
  Load(Unworked(12));
  // Learning keys are kept in the program's settings and not in those of the card file. The value
  // combines the Ctrl flag 0x4000 with the letter's code 0x4B into 0x404B.
  IniFile(program.state.programSettingsPath).WriteInteger("LShortCuts", "know", 0x4000 | 'K');
  ShowWindow();
  EXPECT_EQ(window->AktionWeiss->shortcut(), QKeySequence("Ctrl+K"));
  // Nothing is stored for this action, so it keeps its default key.
  EXPECT_EQ(window->AktionLerne->shortcut(), QKeySequence(Qt::Key_Delete));
  EXPECT_EQ(window->QueryWindow().MWeiss->shortcut(), QKeySequence("Ctrl+K"));

  // The default key for knowing was replaced and not merely added to, so Enter must no longer
  // judge.
  Press(Qt::Key_Return);
  EXPECT_EQ(CardsWithNewestAnswer('w'), 0);
  QTest::keyClick(window.get(), Qt::Key_K, Qt::ControlModifier);
  EXPECT_EQ(CardsWithNewestAnswer('w'), 1);
}

TEST_F(LearningWindowTest, AKeySharedInTheSettingsWorksForTheFirstActionOfTheMenu) {
  Load(Unworked(12));
  // Enter for "Lerne ich" as well as for "Weiß ich": both would be dead.
  IniFile(program.state.programSettingsPath).WriteInteger("LShortCuts", "learn", 13);
  ShowWindow();
  EXPECT_EQ(window->AktionWeiss->shortcut(), QKeySequence(Qt::Key_Return));
  // The later action loses its key in the query window too, so the two windows agree about what
  // Enter does.
  EXPECT_TRUE(window->AktionLerne->shortcut().isEmpty());
  EXPECT_TRUE(window->QueryWindow().MLern->shortcut().isEmpty());

  Press(Qt::Key_Return);
  EXPECT_EQ(CardsWithNewestAnswer('w'), 1);
  // The button must not be held back by the lock that the judgement with Enter has just set.
  clock.AdvanceMilliseconds(JudgementLock::kHoldMilliseconds);
  Click("BtLerneIch");  // the other action still works from its button
  EXPECT_EQ(CardsWithNewestAnswer('f'), 1);
}

TEST_F(LearningWindowTest, SequenceMethodClosesTheWindowAtTheEndOfTheCards) {
  Load(Unworked(12));
  Setting("rowlearn", "checked", "1");
  // With twelve cards this position is so near the end that at most three judgements reach it.
  Setting("ROW", "Pos", "13");
  ShowWindow();
  // The count keeps the test from running on if the window never closes, and the visibility check
  // stops the clicks as soon as it has. The clock moves before each click to get past the lock.
  for (int i = 0; i < 3 && window->isVisible(); ++i) {
    clock.AdvanceMilliseconds(JudgementLock::kHoldMilliseconds);
    Click("BtWeissIch");
  }
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(dialogs.Messages().front(), "\nKarteiende erreicht. \nLerndurchlauf beendet.");
}

TEST_F(LearningWindowTest, TimerShowsThePracticeTime) {
  Open(Unworked(12));
  clock.Advance(125);
  // The timer's handler is called directly, so the test need not wait for a real tick. The 125
  // seconds are two minutes and five seconds.
  window->TimerLernTimer();
  EXPECT_EQ(Text("DisplayUebungszeit"), "02:05");
}

TEST_F(LearningWindowTest, ButtonsOfMissingWindowsAreDisabled) {
  Load(Unworked(12));
  // Created without being shown, so the first loop sees the buttons as the constructor leaves
  // them.
  window = std::make_unique<TF_wnlern>(program);
  for (const char* name : {"SpeedButtonInput", "SpeedButtonWahl", "TbCalc", "TbEdit"}) {
    EXPECT_FALSE(Find<QToolButton>(name)->isEnabled()) << name << " before the first show";
  }
  ShowWindow();
  for (const char* name : {"SpeedButtonInput", "SpeedButtonWahl", "TbCalc", "TbEdit"}) {
    EXPECT_FALSE(Find<QToolButton>(name)->isEnabled()) << name;
  }
  RecordingEditor editor;
  program.ports.editor = &editor;
  // The editor was added while the window was open. Its button is checked after the next showing,
  // when the window looks again at which windows there are.
  window->close();
  ShowWindow();
  EXPECT_TRUE(Find<QToolButton>("TbEdit")->isEnabled());
}

TEST_F(LearningWindowTest, ARegisteredComparisonWindowFollowsItsButtonAndTheCards) {
  Load(Unworked(12));
  window = std::make_unique<TF_wnlern>(program);
  RecordingCompanion comparison(CompanionWindow::kComparison);
  // Registered before the window is shown, so that opening can take the setting into account and
  // bring the comparison window up by itself.
  window->Session().Register(comparison);
  Setting("Show", "Input", "1");
  ShowWindow();
  EXPECT_TRUE(Find<QToolButton>("SpeedButtonInput")->isEnabled());
  EXPECT_FALSE(Find<QToolButton>("SpeedButtonWahl")->isEnabled());
  EXPECT_TRUE(comparison.open);  // Show/Input opens it with the window

  // The log is emptied before each step, so the comparison covers only the calls that this step
  // causes, in their order.
  comparison.ownLog.clear();
  Click("BtHand");
  // The learner answers the back side: the comparison input takes its font and page colour.
  const DisplayDefaults& display = program.state.cardFile.display;
  const std::string backStyle =
      "style " + display.backFont.name + " " + std::to_string(display.backPage);
  // The style has to arrive before the side.
  EXPECT_EQ(comparison.ownLog, (std::vector<std::string>{backStyle, "side"}));

  comparison.ownLog.clear();
  window->TimerLernTimer();
  EXPECT_EQ(comparison.ownLog, (std::vector<std::string>{"focus", "tick"}));

  // The same button closes the window and opens it again, depending on its present state.
  Click("SpeedButtonInput");
  EXPECT_FALSE(comparison.open);
  Click("SpeedButtonInput");
  EXPECT_TRUE(comparison.open);

  window->close();
  EXPECT_EQ(comparison.ownLog.back(), "closed");
  // The comparison window is local to this test while the learning window belongs to the fixture
  // and lives longer, so the session has to let go of it first.
  window->Session().Unregister(comparison);
}

TEST_F(LearningWindowTest, HelpAndF1ShowTheLearningWindowsTopic) {
  RecordingHelp help;
  program.ports.help = &help;
  Open(Unworked(12));
  window->MHelp->trigger();
  Press(Qt::Key_F1);
  // The menu item and the key each ask for the topic exactly once; a key press handled twice would
  // leave a third entry.
  EXPECT_EQ(help.topics, (std::vector<int>{20001, 20001}));
}

TEST_F(LearningWindowTest, EditorButtonHandsTheCardOver) {
  RecordingEditor editor;
  program.ports.editor = &editor;
  Open(Unworked(12));
  // Read before the click, while the card is still the current one. The conversion drops the
  // leading zeros, so "000009" becomes 9, the form in which the number is handed over.
  const long shownId = std::stol(Field(CurrentRecord(), "ID"));
  Click("TbEdit");
  EXPECT_EQ(editor.shows, 1);
  EXPECT_EQ(program.state.handoverCardId, shownId);
  // Handing the card over also closes the learning window.
  EXPECT_FALSE(window->isVisible());

  // Back from the editor, the window opens on the card it handed over.
  program.state.handoverCardId = 9;
  // The flag marks the number as meant for the next opening. Showing the window uses it up, so a
  // later opening is not tied to the same card.
  program.state.handoverFlag = true;
  ShowWindow();
  EXPECT_EQ(Field(CurrentRecord(), "ID"), "000009");
  EXPECT_FALSE(program.state.handoverFlag);
}

}  // namespace
}  // namespace karteo::testing
