// SPDX-License-Identifier: GPL-3.0-or-later
// The choice window as the learner meets it beside the learning window.
#include <QCheckBox>
#include <QTabWidget>

#include "answer_window_fixture.h"
#include "support/accessibility_tree.h"

namespace karteo::testing {
namespace {

// Drives the choice window through its own buttons and boxes and checks what each click does to
// the recorded judgements, the shown card, the colours and the status line. OpenChoice loads the
// cards, stores the page, then builds and shows the windows, in that order. Choose and CheckTicked
// answer by letter or by ticked boxes, and Status, PanelRed and Judged read the outcome back. A
// derived fixture runs the ticked-box path over a table of answers.
class ChoiceWindowTest : public AnswerWindowTest {
 protected:
  void OpenChoice(const std::string& back, int page = 1) {
    Load(ChoiceCards(8, back));
    // Stored before BuildWindows, so that the window finds the page when it opens; page 1 comes
    // back as tab index 1.
    Setting("SEL", "i", std::to_string(page).c_str());
    BuildWindows();
    ShowWindow();
    Click("SpeedButtonWahl");
  }
  void Choose(const char* label) {
    // Moves the clock past the hold, so that a lock left by an earlier judgement does not swallow
    // the click. A test of the lock itself must click the button directly.
    clock.AdvanceMilliseconds(JudgementLock::kHoldMilliseconds);
    InWahl<QToolButton>((std::string("SpeedButton") + label).c_str())->click();
  }
  // Each index is a click, so ticking the same box a second time clears it.
  void Tick(const std::vector<int>& indexes) {
    for (int index : indexes) {
      InWahl<QCheckBox>(("CheckBox" + std::to_string(index)).c_str())->click();
    }
  }
  void CheckTicked() {
    clock.AdvanceMilliseconds(JudgementLock::kHoldMilliseconds);
    InWahl<QPushButton>("BitBtnMehrfach")->click();
  }
  QString Status() const { return InWahl<QLineEdit>("StatusBarSelect")->text(); }
  bool PanelRed() const {
    return InWahl<QWidget>("PanelLerneIch")->palette().color(QPalette::Window) == QColor(Qt::red);
  }
  // Adds the cards whose newest answer is right ('w') and wrong ('f'); 0 therefore means that no
  // judgement was recorded at all.
  int Judged() const { return CardsWithNewestAnswer('w') + CardsWithNewestAnswer('f'); }
};

const char* const kWrongNote =
    "Fehler - richtige Antwort ist angezeigt - weiter n u r  mit <weiter>";

TEST_F(ChoiceWindowTest, TheChoiceButtonOpensItOnTheStoredPage) {
  OpenChoice("B", 1);
  EXPECT_TRUE(wahl->isVisible());
  EXPECT_EQ(wahl->windowTitle(), "Multiple Choice");
  EXPECT_EQ(InWahl<QTabWidget>("PageControlSelect")->currentIndex(), 1);
  InWahl<QTabWidget>("PageControlSelect")->setCurrentIndex(0);
  Click("SpeedButtonWahl");
  EXPECT_FALSE(wahl->isVisible());
  // The tab was switched from 1 to 0 before closing, so 0 shows that the new page was stored. The
  // default -1 keeps a missing entry from passing as page 0.
  EXPECT_EQ(IniFile(program.state.cardFile.settingsPath).ReadInteger("SEL", "i", -1), 0);
}

TEST_F(ChoiceWindowTest, ARightLetterJudgesKnownAndShowsTheNextCard) {
  OpenChoice("B");
  const int first = CurrentRecord();
  Choose("B");
  EXPECT_EQ(CardsWithNewestAnswer('w'), 1);
  EXPECT_NE(CurrentRecord(), first);
  EXPECT_EQ(Status(), QString::fromUtf8("Antwort war richtig, nächste Karte ist angezeigt"));
  EXPECT_TRUE(program.JudgementLocked());
}

TEST_F(ChoiceWindowTest, AWrongLetterTurnsTheCardAndOnlyWeiterGoesOn) {
  OpenChoice("B");
  Choose("C");
  // A wrong letter records nothing yet; the 'f' is counted only after <weiter> is pressed further
  // down.
  EXPECT_EQ(Judged(), 0);
  EXPECT_EQ(window->Session().ShownSide(), CardSide::kBack);
  EXPECT_EQ(InWahl<QToolButton>("SpeedButtonC")->palette().color(QPalette::ButtonText),
            QColor(Qt::red));
  EXPECT_TRUE(PanelRed());
  EXPECT_EQ(Status(), kWrongNote);
  EXPECT_TRUE(InWahl<QLineEdit>("StatusBarSelect")->styleSheet().contains("#ffff00"));
  ASSERT_TRUE(InWahl<QPushButton>("BitBtnLerneIch")->isEnabled());

  // Neither the other choices nor the learning window's buttons judge now.
  Choose("B");
  // With the lock expired, a refusal of the next click can only come from the wrong answer still
  // pending.
  clock.AdvanceMilliseconds(JudgementLock::kHoldMilliseconds);
  Click("BtWeissIch");
  EXPECT_EQ(Judged(), 0);
  ASSERT_FALSE(dialogs.events.empty());
  EXPECT_NE(dialogs.events.back().text.find("des Auswahlantwortfensters"), std::string::npos);

  clock.AdvanceMilliseconds(JudgementLock::kHoldMilliseconds);
  InWahl<QPushButton>("BitBtnLerneIch")->click();
  EXPECT_EQ(CardsWithNewestAnswer('f'), 1);
  EXPECT_FALSE(window->Session().ChoiceErrorPending());
  EXPECT_FALSE(PanelRed());
  EXPECT_FALSE(InWahl<QPushButton>("BitBtnLerneIch")->isEnabled());
  EXPECT_EQ(Status(), "");
  EXPECT_NE(InWahl<QToolButton>("SpeedButtonC")->palette().color(QPalette::ButtonText),
            QColor(Qt::red));
}

TEST_F(ChoiceWindowTest, AClickWithinTheJudgementLockDoesNothing) {
  OpenChoice("B");
  // Locks without moving the clock afterwards, so both a right and a wrong letter fall within the
  // hold.
  program.LockJudgement();
  InWahl<QToolButton>("SpeedButtonB")->click();
  InWahl<QToolButton>("SpeedButtonC")->click();
  EXPECT_EQ(Judged(), 0);
  EXPECT_FALSE(window->Session().ChoiceErrorPending());
}

struct MultipleCase {
  // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
  // and underscores.
  const char* name;
  const char* back;
  int page;
  std::vector<int> ticked;
  bool right;
};

class MultipleChoiceWindowTest : public ChoiceWindowTest,
                                 public ::testing::WithParamInterface<MultipleCase> {};

TEST_P(MultipleChoiceWindowTest, TheCheckButtonJudgesTheTickedBoxes) {
  const MultipleCase& c = GetParam();
  OpenChoice(c.back, c.page);
  Tick(c.ticked);
  ASSERT_TRUE(InWahl<QPushButton>("BitBtnMehrfach")->isEnabled());
  CheckTicked();
  EXPECT_FALSE(InWahl<QPushButton>("BitBtnMehrfach")->isEnabled());
  EXPECT_EQ(CardsWithNewestAnswer('w'), c.right ? 1 : 0);
  EXPECT_EQ(window->Session().ChoiceErrorPending(), !c.right);
  // Reads the first ticked index, so a row with an empty list would access past its end.
  const bool firstTicked =
      InWahl<QCheckBox>(("CheckBox" + std::to_string(c.ticked[0])).c_str())->isChecked();
  EXPECT_EQ(firstTicked, !c.right);  // a wrong answer leaves the boxes as they were
  EXPECT_EQ(Status(), c.right ? QString("Antwort war richtig") : QString(kWrongNote));
}

// On page 1 the boxes stand for letters, counted from 0: 1 is B and 3 is D. On page 0 the rows use
// the digit itself as index. RepeatedToken expects 2 and 5 to pass for "2 2", so the expectation
// is not plain equality of the two sets.
INSTANTIATE_TEST_SUITE_P(
    Answers, MultipleChoiceWindowTest,
    ::testing::Values(MultipleCase{"BAndD", "B, D", 1, {1, 3}, true},
                      MultipleCase{"OnlyB", "B, D", 1, {1}, false},
                      MultipleCase{"BDAndE", "B, D", 1, {1, 3, 4}, false},
                      MultipleCase{"DigitsAmongWords", "2 und 5", 0, {2, 5}, true},
                      MultipleCase{"RepeatedToken", "2 2", 0, {2, 5}, true}),
    [](const ::testing::TestParamInfo<MultipleCase>& info) { return info.param.name; });

TEST_F(ChoiceWindowTest, UntickingEveryBoxDisablesTheCheckButton) {
  OpenChoice("B");
  Tick({2});
  EXPECT_TRUE(InWahl<QPushButton>("BitBtnMehrfach")->isEnabled());
  Tick({2});
  EXPECT_FALSE(InWahl<QPushButton>("BitBtnMehrfach")->isEnabled());
}

TEST_F(ChoiceWindowTest, ANavigationCardDisablesTheWindow) {
  Load(ChoiceCards(8, "B"), 4);
  // With this setting the choice window appears together with the learning window, without a click
  // on its button.
  Setting("Show", "Select", "1");
  BuildWindows();
  ShowWindow();
  ASSERT_TRUE(wahl->isVisible());
  EXPECT_EQ(wahl->windowTitle(), QString::fromUtf8("Multiple Choice - keine Auswahl möglich"));
  EXPECT_FALSE(wahl->isEnabled());
  EXPECT_EQ(Status(), "");
  Click("BtWeissIch");  // a navigation card is passed by hand
  EXPECT_TRUE(wahl->isEnabled());
  EXPECT_EQ(wahl->windowTitle(), "Multiple Choice");
  EXPECT_EQ(Status(), "Neue Auswahl");
}

TEST_F(ChoiceWindowTest, AWrongAnswerLeftOpenStillOffersWeiterWhenShownAgain) {
  OpenChoice("B");
  Choose("C");
  // The first click hides the window and the second shows it again; the pending error has to
  // survive both.
  Click("SpeedButtonWahl");
  ASSERT_FALSE(wahl->isVisible());
  Click("SpeedButtonWahl");
  EXPECT_TRUE(InWahl<QPushButton>("BitBtnLerneIch")->isEnabled());
  EXPECT_TRUE(PanelRed());
  clock.AdvanceMilliseconds(JudgementLock::kHoldMilliseconds);
  InWahl<QPushButton>("BitBtnLerneIch")->click();
  EXPECT_EQ(CardsWithNewestAnswer('f'), 1);
}

TEST_F(ChoiceWindowTest, HelpShowsTheChoiceTopic) {
  OpenChoice("B");
  InWahl<QToolButton>("SpeedButtonHelp")->click();
  EXPECT_EQ(help.topics, std::vector<int>{20059});
}

TEST_F(ChoiceWindowTest, EveryControlHasAnAccessibleName) {
  OpenChoice("B");
  // The search goes through all levels of child widgets, so a button or edit added anywhere in the
  // window is checked too.
  for (QWidget* control : wahl->findChildren<QWidget*>()) {
    if (qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control)) {
      EXPECT_FALSE(AccessibleName(control).isEmpty()) << control->objectName().toStdString();
    }
  }
}

}  // namespace
}  // namespace karteo::testing
