// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison input as the learner meets it beside the learning window.
#include <QTextCursor>

#include "answer_window_fixture.h"
#include "cards/card_view.h"
#include "support/accessibility_tree.h"

namespace karteo::testing {
namespace {

// Checks the comparison input, where the learner types the answer and a status line tells after
// the keys whether it fits so far. Most tests open the learning window with its answer windows,
// open the input, type, and then read the status line, the selection or the session's shown side.
// The session is shared with the learning window, so turning and judging from here has to show up
// there. The clock is moved by hand where two judgements follow each other.
const QString kBar(QChar(0x2588));  // one solid cell per typed character

TEST_F(AnswerWindowTest, TheInputButtonOpensAndClosesTheWindow) {
  OpenWithAnswerWindows(HouseCards(6));
  QToolButton* input = Find<QToolButton>("SpeedButtonInput");
  ASSERT_TRUE(input->isEnabled());
  input->click();
  EXPECT_TRUE(vgl->isVisible());
  EXPECT_EQ(vgl->windowTitle(), "Vergleichseingabe");
  EXPECT_TRUE(window->Session().ComparisonOpen());
  // The same button closes the window again, and the session's flag has to follow both ways.
  input->click();
  EXPECT_FALSE(vgl->isVisible());
  EXPECT_FALSE(window->Session().ComparisonOpen());
}

// The input belongs to the learning window's life: it comes up with it when the setting is on, and
// goes when that window is closed.
TEST_F(AnswerWindowTest, ShowInputOpensItWithTheLearningWindow) {
  Load(HouseCards(6));
  Setting("Show", "Input", "1");
  BuildWindows();
  ShowWindow();
  EXPECT_TRUE(vgl->isVisible());
  window->close();
  EXPECT_FALSE(vgl->isVisible());
}

// One typed text and what the status line and the selection must then show. A background of "face"
// stands for the button colour of the palette, which depends on the style in use and so cannot be
// written as a fixed value.
struct StatusCase {
  const char* typed;
  const char* text;  // empty: the bar, one cell per typed character
  const char* background;
  const char* colour;
  const char* selected;
};

class ComparisonStatusTest : public AnswerWindowTest,
                             public ::testing::WithParamInterface<StatusCase> {};

TEST_P(ComparisonStatusTest, TheStatusLineShowsTheCheck) {
  OpenWithAnswerWindows(HouseCards(6));
  OpenInput();
  const StatusCase& c = GetParam();
  Type(QString::fromUtf8(c.typed));
  // The length is counted after decoding from UTF-8, so a letter of two bytes still gives one
  // cell: "Haus" gives four.
  const QString text = *c.text == '\0' ? kBar.repeated(QString::fromUtf8(c.typed).size())
                                       : QString::fromUtf8(c.text);
  EXPECT_EQ(Status(), text);
  const QString background = std::string_view(c.background) == "face"
                                 ? QApplication::palette().color(QPalette::Button).name()
                                 : QString(c.background);
  EXPECT_TRUE(StatusStyle().contains("background: " + background)) << StatusStyle().toStdString();
  EXPECT_TRUE(StatusStyle().contains(QString("color: ") + c.colour)) << StatusStyle().toStdString();
  EXPECT_EQ(InVgl<QPlainTextEdit>("RichEditVgl")->textCursor().selectedText(), c.selected);
}

// A right beginning counts as right, so "Ha" gets a bar of two cells. A difference in case only
// gives a hint and selects nothing, while a wrong letter is selected in the input.
INSTANTIATE_TEST_SUITE_P(
    Words, ComparisonStatusTest,
    ::testing::Values(
        StatusCase{"Haus", "", "face", "#00ff00", ""}, StatusCase{"Ha", "", "face", "#00ff00", ""},
        StatusCase{"haus", "Groß-/Kleinschreibung unterschiedlich", "#ffffff", "#000000", ""},
        StatusCase{"Han",
                   "Buchstabenfolge vor oder um die Eingabeposition ist falsch - korrigieren "
                   "oder weiter schreiben mit Leertaste",
                   "#ffff00", "#000000", "n"}));

// This rests on the selection of the wrong letter: the n of "Han" is selected, so the u overwrites
// it and the s completes "Haus" without a press of Backspace.
TEST_F(AnswerWindowTest, AWrongLetterIsReplacedByTheNextKey) {
  OpenWithAnswerWindows(HouseCards(6));
  OpenInput();
  Type("Han");
  Type("us");
  EXPECT_EQ(InVgl<QPlainTextEdit>("RichEditVgl")->toPlainText(), "Haus");
  EXPECT_EQ(Status(), kBar.repeated(4));
}

TEST_F(AnswerWindowTest, TheConfiguredRunOfSpacesAtTheEndTurnsTheCard) {
  OpenWithAnswerWindows(HouseCards(6));
  program.state.cardFile.options.revealSpaces = 3;  // Keys/Space 1 as opening reads it
  OpenInput();
  // Four spaces in all, but only two at the end: the run inside the text does not count, and the
  // card stays on its front until the third space in a row.
  Type("Ha  us  ");
  EXPECT_EQ(window->Session().ShownSide(), CardSide::kFront);
  Type(" ");
  EXPECT_EQ(window->Session().ShownSide(), CardSide::kBack);
  EXPECT_EQ(QApplication::focusWidget(), InVgl<QPushButton>("BitBtnWeissIch"));
  // The spaces that turned the card stay in the input.
  EXPECT_EQ(InVgl<QPlainTextEdit>("RichEditVgl")->toPlainText(), "Ha  us   ");
}

// With the sides swapped the text is compared with the front, so "Fritz" gets its bar of five
// cells, and "Haus", right in the normal direction, is now wrong.
TEST_F(AnswerWindowTest, InverseModeChecksAgainstTheFront) {
  OpenWithAnswerWindows(HouseCards(6));
  OpenInput();
  Click("SpeedButtonTausch");
  Type("Fritz");
  EXPECT_EQ(Status(), kBar.repeated(5));
  Type(" Haus");
  EXPECT_TRUE(StatusStyle().contains("background: #ffff00"));
}

TEST_F(AnswerWindowTest, InputControlOffChecksNothingAndSpacesRevealNothing) {
  OpenWithAnswerWindows(HouseCards(6));
  OpenInput();
  InVgl<QPushButton>("BitBtnTest")->click();
  EXPECT_EQ(Status(), "Eingabekontrolle ausgeschaltet");
  // Five spaces at the end are more than the two that turn the card in other tests, so the
  // unturned card shows that the switch also stops the revealing.
  Type("Xyz     ");
  EXPECT_EQ(Status(), "Eingabekontrolle ausgeschaltet");
  EXPECT_EQ(window->Session().ShownSide(), CardSide::kFront);
  InVgl<QPushButton>("BitBtnTest")->click();
  EXPECT_EQ(Status(), "Eingabekontrolle eingeschaltet");
}

TEST_F(AnswerWindowTest, ItsButtonsPressTheLearningWindowsButtons) {
  OpenWithAnswerWindows(HouseCards(6));
  OpenInput();
  Type("Haus");
  InVgl<QPushButton>("BitBtnHand")->click();
  EXPECT_EQ(window->Session().ShownSide(), CardSide::kBack);
  // Once the card is turned the check is over and its line is emptied, though the text itself is
  // still there until the judgement.
  EXPECT_EQ(Status(), "");
  InVgl<QPushButton>("BitBtnWeissIch")->click();
  EXPECT_EQ(CardsWithNewestAnswer('w'), 1);
  EXPECT_EQ(InVgl<QPlainTextEdit>("RichEditVgl")->toPlainText(), "");
  // The focus returns to the input so that the next answer can be typed straight away.
  EXPECT_EQ(QApplication::focusWidget(), InVgl<QPlainTextEdit>("RichEditVgl"));
  // The test clock stands still by itself; without this step the second judgement would come
  // within the hold time after the first.
  clock.AdvanceMilliseconds(JudgementLock::kHoldMilliseconds);
  InVgl<QPushButton>("BitBtnLerneIch")->click();
  EXPECT_EQ(CardsWithNewestAnswer('f'), 1);
}

// The two spaces turn the card and put the focus on the button for a known card; Tab moves it to
// the other one. Return must press that button, so the judgement is f.
TEST_F(AnswerWindowTest, ReturnOnTheFocusedButtonJudges) {
  OpenWithAnswerWindows(HouseCards(6));
  OpenInput();
  Type("Haus  ");
  ASSERT_EQ(QApplication::focusWidget(), InVgl<QPushButton>("BitBtnWeissIch"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(CardsWithNewestAnswer('w'), 0);  // not the learning window's Enter
  EXPECT_EQ(CardsWithNewestAnswer('f'), 1);
}

TEST_F(AnswerWindowTest, APendingWrongChoiceBlocksBothJudgements) {
  OpenWithAnswerWindows(HouseCards(6));
  OpenInput();
  // Sets the state directly on the session, so no choice window has to be worked through.
  window->Session().ChoiceAnsweredWrongly();
  InVgl<QPushButton>("BitBtnWeissIch")->click();
  InVgl<QPushButton>("BitBtnLerneIch")->click();
  EXPECT_EQ(CardsWithNewestAnswer('w') + CardsWithNewestAnswer('f'), 0);
  // The buttons do nothing without a message, unlike the refusal during copy-typing.
  EXPECT_TRUE(dialogs.events.empty());
}

TEST_F(AnswerWindowTest, PlacementIsReadOnShowAndWrittenOnClose) {
  OpenWithAnswerWindows(HouseCards(6));
  // Written before the input is opened, since the size is read when it is shown.
  Setting("POS", "cxV", "500");
  Setting("POS", "cyV", "140");
  OpenInput();
  EXPECT_EQ(vgl->width(), 500);
  vgl->resize(520, 150);
  InVgl<QPushButton>("BitBtnClose")->click();
  EXPECT_FALSE(vgl->isVisible());
  EXPECT_FALSE(window->Session().ComparisonOpen());
  // Reads the settings anew from their path, so the check covers what closing has written: the
  // changed 520 by 150 and not the 500 by 140 from the start.
  const IniFile settings(program.state.cardFile.settingsPath);
  EXPECT_EQ(settings.ReadInteger("POS", "cxV", 0), 520);
  EXPECT_EQ(settings.ReadInteger("POS", "cyV", 0), 150);
}

TEST_F(AnswerWindowTest, HelpShowsTheComparisonTopic) {
  OpenWithAnswerWindows(HouseCards(6));
  OpenInput();
  InVgl<QPushButton>("BitBtnHelp")->click();
  EXPECT_EQ(help.topics, std::vector<int>{20057});
}

// The input is not opened here, so the names have to be there before it is first shown. The loop
// picks the buttons and text fields and passes over Qt's inner helper widgets, such as a text
// field's viewport.
TEST_F(AnswerWindowTest, EveryControlHasAnAccessibleName) {
  OpenWithAnswerWindows(HouseCards(6));
  for (QWidget* control : vgl->findChildren<QWidget*>()) {
    if (qobject_cast<QPushButton*>(control) || qobject_cast<QLineEdit*>(control) ||
        qobject_cast<QPlainTextEdit*>(control)) {
      EXPECT_FALSE(AccessibleName(control).isEmpty()) << control->objectName().toStdString();
    }
  }
}

}  // namespace
}  // namespace karteo::testing
