// SPDX-License-Identifier: GPL-3.0-or-later
// Copy-typing as the learner meets it beside the learning window.
#include <QPlainTextEdit>
#include <QTextEdit>
#include <fstream>

#include "answer_window_fixture.h"

namespace karteo::testing {
namespace {

// Checks copy-typing through the real windows: keys go into the typing window, while the learning
// window beside it shows the text to copy and marks the next character. The fixture loads cards,
// switches the typing window on in the settings, builds and shows the windows, and then reads back
// what the learner sees. A completed text judges the card and brings up the next one, so several
// tests look at both the result of the last card and the text of the new one. Time comes from the
// test clock and moves only when a test advances it.
class TypingWindowTest : public AnswerWindowTest {
 protected:
  // All eight cards are alike, so after a judgement the next card asks for the same text whichever
  // one comes. The default back is in Windows-1252; it gives the window title "Gruß" and lowers
  // the required speed to 80 % of 150, that is 120.
  void OpenTyping(const std::string& front, const std::string& back = "Gru\xdf~=80%") {
    CardFileBuilder builder;
    builder.AddMany(8, 1, [&](TestCard card, int) { return card.Sides(front, back); });
    Load(builder);
    Setting("Show", "Tipp", "1");
    BuildWindows();
    ShowWindow();
  }
  // Sends one click per character and does not write anything back: unlike in the test of the
  // exercise alone, the window itself removes a wrong key.
  void Key(const QString& keys) { QTest::keyClicks(InTipp<QPlainTextEdit>("RichEditTipp"), keys); }
  template <typename T>
  T* InTipp(const char* name) const {
    return In<T>(*tipp, name);
  }
  QString Comment() const { return InTipp<QLineEdit>("EditKommentar")->text(); }
  QString CommentStyle() const { return InTipp<QLineEdit>("EditKommentar")->styleSheet(); }
  QString Speed() const { return InTipp<QLineEdit>("EditSec")->text(); }
  QString Learner() const { return InTipp<QPlainTextEdit>("RichEditTipp")->toPlainText(); }
  QString Template() const { return window->RichEditTextKarte->toPlainText(); }
};

TEST_F(TypingWindowTest, ShowTippOpensItWithTheTextToCopy) {
  OpenTyping("Hallo");
  ASSERT_TRUE(tipp->isVisible());
  EXPECT_FALSE(Find<QToolButton>("SpeedButtonUndo")->isEnabled());
  EXPECT_EQ(Template(), "Hallo ");
  EXPECT_EQ(tipp->windowTitle(), QString::fromUtf8("Gruß"));
  EXPECT_EQ(window->RichEditTextKarte->textCursor().selectedText(), "H");  // the copy cursor
}

TEST_F(TypingWindowTest, AWrongKeyIsTakenOutAndAnnounced) {
  OpenTyping("Hallo");
  Key("Hax");
  EXPECT_EQ(Learner(), "Ha");
  EXPECT_EQ(Comment(), "1. Fehler. Erforderliche Eingabe l");
  EXPECT_TRUE(CommentStyle().contains("#00ff00"));
  Key("y");
  EXPECT_EQ(Comment(), "1. Fehler. Erforderliche Eingabe l");
  Key("l");
  EXPECT_EQ(Comment(), "Bisher 1 Fehler");
  EXPECT_FALSE(CommentStyle().contains("#00ff00"));
  // The mark sits on the fourth character, since "Hal" is now in place.
  EXPECT_EQ(window->RichEditTextKarte->textCursor().selectionStart(), 3);
}

// The card holds Windows-1252 bytes; the character asked for reads as the learner sees it.
TEST_F(TypingWindowTest, TheRequiredInputShowsUmlautsAndSharpS) {
  // Each front begins with a plain a, which is typed correctly first, because a wrong first key is
  // not announced. The x then misses the special letter in second place.
  const struct {
    const char* front;  // Windows-1252
    const char* required;
  } cases[] = {{"a\xe4", "ä"}, {"a\xf6", "ö"}, {"a\xfc", "ü"}, {"a\xdf", "ß"}, {"a\xc4", "Ä"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.required);
    // The answer windows go before the learning window that holds them.
    tipp.reset();
    wahl.reset();
    vgl.reset();
    window.reset();
    OpenTyping(c.front);
    Key("ax");
    EXPECT_EQ(Comment(), QString::fromUtf8("1. Fehler. Erforderliche Eingabe ") +
                             QString::fromUtf8(c.required));
  }
}

// The final space is the sixth stroke and completes the text; no button is pressed. The typed text
// is emptied for the next card, while the comment and the speed of the finished one stay readable.
TEST_F(TypingWindowTest, TheCompleteTextJudgesTheCard) {
  OpenTyping("Hallo");
  const int first = CurrentRecord();
  Key("Hallo ");
  EXPECT_EQ(CardsWithNewestAnswer('w'), 1);
  EXPECT_NE(CurrentRecord(), first);
  EXPECT_EQ(Comment(), "0.00% Fehler im 1.50% Limit");
  EXPECT_EQ(Speed(),
            "A./min 360.0 >= 120 (Limit)");  // one second (the clock stood still), 80 % of 150
  EXPECT_EQ(Learner(), "");
  EXPECT_EQ(Template(), "Hallo ");  // the next card's text to copy
}

// The time runs from the H to the final space: 6 strokes in 30 seconds are 12.0 per minute, under
// the required 120. The card is judged not known although no error was made.
TEST_F(TypingWindowTest, TooSlowIsJudgedNotKnown) {
  OpenTyping("Hallo");
  Key("H");
  clock.AdvanceMilliseconds(30'000);
  Key("allo ");
  EXPECT_EQ(CardsWithNewestAnswer('f'), 1);
  EXPECT_EQ(Speed(), "A./min 12.0  < 120 (Limit)");
}

TEST_F(TypingWindowTest, TheLearningWindowsButtonsRefuseAJudgementByHand) {
  OpenTyping("Hallo");
  Click("BtWeissIch");
  EXPECT_EQ(CardsWithNewestAnswer('w'), 0);
  ASSERT_FALSE(dialogs.events.empty());
  // The refusal is told in a message, and the card stays unjudged.
  EXPECT_EQ(dialogs.events.back().text, "\nBei Tastaturtraining geht das nicht.");
}

TEST_F(TypingWindowTest, TheTimerShowsTheRunningSpeed) {
  OpenTyping("Hallo");
  Key("H");
  clock.AdvanceMilliseconds(1000);
  window->TimerLernTimer();  // the first tick hands the typing window the focus it asked for
  window->TimerLernTimer();
  EXPECT_EQ(Speed(), "Anschl.:1 Sek:1.00 A/min:60.0");
  // Yellow although 60 is well under 120: with so few strokes the speed is not yet judged.
  EXPECT_TRUE(InTipp<QLineEdit>("EditSec")->styleSheet().contains("#ffff00"));
}

// Showing the card changes its stored front: the line feed and the double space each become one
// space, and the main window hears of the change. The final space belongs only to the text to copy
// and is not stored.
TEST_F(TypingWindowTest, ALineFeedIsStoredAsASpaceOnceShown) {
  OpenTyping("zwei\nWorte  hier");
  EXPECT_EQ(Field(CurrentRecord(), "Question"), "zwei Worte hier");
  EXPECT_GT(mainWindow.changes, 0);
  EXPECT_EQ(Template(), "zwei Worte hier ");
}

TEST_F(TypingWindowTest, OnlyTheTextBeforeTheTildeIsTyped) {
  // The literal is split because a hex escape takes in every hex digit that follows; in one piece,
  // the b and e after \xdc would become part of it.
  OpenTyping(
      "abc~\xdc"
      "bersetzung");
  EXPECT_EQ(Template(), "abc ");
  Key("abc ");
  EXPECT_EQ(CardsWithNewestAnswer('w'), 1);
}

// With nothing to copy, no text could ever be completed, so the buttons that are refused during
// typing judge this card. The x alone judges nothing.
TEST_F(TypingWindowTest, AnEmptyFrontIsJudgedByHand) {
  OpenTyping("   ");
  Key("x");
  EXPECT_EQ(CardsWithNewestAnswer('w') + CardsWithNewestAnswer('f'), 0);
  Click("BtWeissIch");
  EXPECT_EQ(CardsWithNewestAnswer('w'), 1);
}

// The steps of OpenTyping are written out here because the sound option has to be set between
// loading the cards and building the windows.
TEST_F(TypingWindowTest, AnErrorPlaysTheConfiguredSound) {
  std::ofstream(program.state.programDirectory + "fehler.wav") << "RIFF";
  CardFileBuilder builder;
  builder.AddMany(3, 1, [](TestCard card, int) { return card.Sides("Hallo", "B"); });
  Load(builder);
  Setting("Show", "Tipp", "1");
  program.state.cardFile.options.errorSound = "fehler.wav";  // Sound/err as opening reads it
  BuildWindows();
  ShowWindow();
  // The H comes first because a wrong first key makes no sound.
  Key("Hx");
  ASSERT_EQ(media.sounds.size(), 1U);
  EXPECT_EQ(media.sounds[0], program.state.programDirectory + "fehler.wav");
}

TEST_F(TypingWindowTest, ClosingItEndsTheLearningSession) {
  OpenTyping("Hallo");
  tipp->close();
  EXPECT_TRUE(window->isVisible());
  // Closing the typing window does not close the learning window at once; that happens at its next
  // timer tick.
  window->TimerLernTimer();
  EXPECT_FALSE(window->isVisible());
}

TEST_F(TypingWindowTest, HelpShowsTheTypingTopic) {
  OpenTyping("Hallo");
  InTipp<QPushButton>("BitBtnHelp")->click();
  EXPECT_EQ(help.topics, std::vector<int>{20060});
}

}  // namespace
}  // namespace karteo::testing

namespace karteo::testing {
namespace {

// A navigation card is shown without the added final space and can be passed by hand although the
// typing window is open. The card after it must be prepared afresh, which the counted error at its
// third character proves.
TEST_F(TypingWindowTest, TheCardAfterTheHomeCardIsReadyToCopy) {
  CardFileBuilder builder;
  builder.Add(TestCard(1, "<navigation><home>Start", "x"));
  builder.AddMany(6, 2, [](TestCard card, int) { return card.Sides("Hallo", "B"); });
  Load(builder, 1);
  Setting("Show", "Tipp", "1");
  BuildWindows();
  ShowWindow();
  EXPECT_EQ(Template(), "<navigation><home>Start");  // a navigation card is read, not typed
  Click("BtWeissIch");
  EXPECT_EQ(Template(), "Hallo ");
  Key("Hax");
  EXPECT_EQ(Comment(), "1. Fehler. Erforderliche Eingabe l");
}

}  // namespace
}  // namespace karteo::testing
