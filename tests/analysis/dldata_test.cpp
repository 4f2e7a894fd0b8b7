// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/dldata.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include "analysis_window_fixture.h"
#include "learning/card_selection.h"
#include "learning/learning_step.h"
#include "support/when_modal_shows.h"

namespace karteo::testing {
namespace {

// Drives the card statistics window through its widgets in both ways it can be opened. From the
// main window it is modal and browses the cards by position; beside a learning session it is
// modeless and follows the card being judged. The modal tests load a card file, then run their
// checks from a callback while the window is shown and close it by its button. The modeless ones
// first set up a session that the view follows, and can check directly after Show.
constexpr std::uint32_t t = 1'600'000'000;

class CardStatisticsWindow : public AnalysisWindowTest {
 protected:
  // Ten cards: the first has the regression history, the last is unworked, and the retention
  // times sort them into the position index as card 1 first, card 10 last.
  static CardFileBuilder TenCards() {
    CardFileBuilder builder;
    // The stored score of 5 only puts this card first in the index; the retention in the window is
    // worked out from the history and is 540.
    builder.Add(TestCard(1, "<b>Haus</b>", "house", 5).Known(t).Known(t + 60).Known(t + 360));
    builder.AddMany(
        8, 2, [](TestCard card, int i) { return card.Score(100 + i).Known(t).Known(t + 100); });
    builder.Add(TestCard(10, "neu", "new", 900));
    return builder;
  }

  // Opens the view from the main window and runs the checks while it is shown.
  void WhileShownModally(const std::function<void()>& checks) {
    // The callback has to be set up before Show, which returns only once the modal window is
    // closed. The click on the close button after the checks is what ends it.
    WhenModalShows([&](QWidget* modal) {
      EXPECT_EQ(modal, &view);
      checks();
      view.BitBtnClose->click();
    });
    view.Show();
  }

  // A cell without an item reads as empty text, so a test need not tell a missing item from a
  // blank one.
  QString Cell(int row, int column) const {
    const QTableWidgetItem* item = view.TabelleData->item(row, column);
    return item != nullptr ? item->text() : QString();
  }

  // Declared in the derived fixture, so it is built after the program it refers to and destroyed
  // before it.
  TF_dldata view{program};
};

// Show is called without a callback because the refusal opens no modal window: the message goes to
// the recording dialogs and the call returns.
TEST_F(CardStatisticsWindow, NineCardsAreRefusedWithTheMessage) {
  CardFileBuilder builder;
  builder.AddCards(9);
  Load(builder);
  view.Show();
  EXPECT_FALSE(view.isVisible());
  EXPECT_FALSE(view.IsOpen());
  EXPECT_EQ(dialogs.Texts(DialogEvent::Kind::InfoBox),
            std::vector<std::string>{"Auswertung mit weniger als 10 Karten nicht möglich"});
}

TEST_F(CardStatisticsWindow, OpensOnTheShortestRetentionAndScrollsToRankOne) {
  Load(TenCards());
  WhileShownModally([&] {
    EXPECT_TRUE(view.IsOpen());
    // Ten cards occupy the positions 2 to 11, and the bar works with these positions directly.
    EXPECT_EQ(view.ScrollBarCalc->minimum(), 2);
    EXPECT_EQ(view.ScrollBarCalc->maximum(), 11);
    EXPECT_EQ(view.ScrollBarCalc->value(), 2);
    EXPECT_TRUE(view.BitBtnAll->isEnabled());
    EXPECT_FALSE(view.SpeedButtonLernen->isEnabled());
    EXPECT_EQ(view.windowTitle(), "Question: Haus - Answer: house");
    EXPECT_EQ(Cell(1, 3), "60");
    EXPECT_EQ(view.Edit_y1->text(), " y = -180.00 + 240.00 x");
    EXPECT_EQ(view.EditPredict2->text(), " x = 3;     540.00");
    EXPECT_EQ(view.EditGewicht->text(), "540;   0:00:09:00");

    view.ScrollBarCalc->setValue(11);
    // Position 11 would be rank 1, but the card there has no history, so the text says so instead
    // of giving a rank, and the fields of the previous card must be cleared.
    EXPECT_EQ(view.EditPosition->text(), "Pos.: 10 unbearbeitet");
    EXPECT_EQ(view.windowTitle(), "Question: neu - Answer: new");
    EXPECT_EQ(view.EditGewicht->text(), "");
    EXPECT_EQ(Cell(0, 0), "");

    view.ScrollBarCalc->setValue(10);
    // The rank is 12 - 10 = 2: the unworked card behind this one still takes up a place.
    EXPECT_EQ(view.EditPosition->text(), "Pos.: 9 Rang: 2");
  });
  EXPECT_FALSE(view.IsOpen());
  IniFile settings(program.state.cardFile.settingsPath);
  // The default of -1 comes back only when the key is absent, so another value shows that the
  // window stored its width by the time it closed.
  EXPECT_NE(settings.ReadInteger("POS", "cxD", -1), -1);
}

TEST_F(CardStatisticsWindow, AClickedTimeShowsItsDateOnce) {
  Load(TenCards());
  WhileShownModally([&] {
    view.TabelleDataClick(0, 2);
    const QString date = Cell(0, 2);
    EXPECT_EQ(date.size(), 24);
    EXPECT_EQ(date.toStdString(), ClassicLocalDate(t));
    // The second click meets a text that is already a date and must leave it as it is.
    view.TabelleDataClick(0, 2);
    EXPECT_EQ(Cell(0, 2), date);
    view.TabelleDataClick(2, 3);
    EXPECT_EQ(Cell(2, 3), "0:00:05:00");
  });
}

// The two added cards lie at records 12 and 13 and cover the short histories: a single known
// answer gives 1, a last answer not known gives 0. The message counts 12 cards, the unworked card
// 10 included, although that card keeps its padded score.
TEST_F(CardStatisticsWindow, BerechnenStoresEveryRetentionAndRebuildsTheIndex) {
  CardFileBuilder builder = TenCards();
  builder.Add(TestCard(11, "a", "b", 7).Known(t));
  builder.Add(TestCard(12, "a", "b", 8).Known(t).NotKnown(t + 9));
  Load(builder);
  WhileShownModally([&] {
    view.BitBtnAll->click();
    EXPECT_EQ(view.Edit_y1->text(), "12 Karten berechnet");
  });
  EXPECT_EQ(Field(2, "Score"), "540");
  EXPECT_EQ(Field(12, "Score"), "1");
  EXPECT_EQ(Field(13, "Score"), "0");
  EXPECT_EQ(Field(11, "Score"), "000000900");
  EXPECT_TRUE(program.state.cardFile.changed);
  EXPECT_GE(mainWindow.changes, 1);
  // The rebuilt position index starts with the card that is no longer known.
  EXPECT_EQ(CardRecordAtPosition(program.state.cardFile.positionIndex, 2), 13);
}

TEST_F(CardStatisticsWindow, TheHelpButtonAsksForItsTopic) {
  Load(TenCards());
  WhileShownModally([&] { view.BitBtnHelp->click(); });
  EXPECT_EQ(help.topics, std::vector<int>{20050});
}

class CardStatisticsBesideLearning : public CardStatisticsWindow {
 protected:
  // Puts the program into the state of a running session with a chosen card. The view is attached
  // before the session opens, and the learning window is entered in the ports and the state before
  // a test shows the view, which then opens modeless.
  void OpenSession() {
    Load(TenCards());
    view.FollowSession(session);
    learningWindow.Show();
    program.ports.learning = &learningWindow;
    program.state.learningWindowOpen = true;
    session.Open(IniFile(program.state.cardFile.settingsPath), 0, 0, std::nullopt);
    session.Step(LearningState::kChoose);
  }

  RecordingLearningWindow learningWindow;
  // The session refers to the selection, so the selection must be declared first. Both are
  // destroyed before the view, which belongs to the base fixture.
  CardSelection selection{program.state.cardFile, random, dialogs};
  LearningSession session{program.state.cardFile, selection, clock, dialogs};
};

TEST_F(CardStatisticsBesideLearning, OpensModelessForTheCurrentCardWithBrowsingDisabled) {
  OpenSession();
  view.Show();
  EXPECT_TRUE(view.isVisible());
  EXPECT_FALSE(view.isModal());
  EXPECT_FALSE(view.BitBtnAll->isEnabled());
  EXPECT_FALSE(view.ScrollBarCalc->isEnabled());
  EXPECT_TRUE(view.SpeedButtonLernen->isEnabled());
  view.SpeedButtonLernen->click();
  // The first show came from OpenSession, the second from the button.
  EXPECT_EQ(learningWindow.shows, 2);
  // Close takes a reference to an existing object; the temporary pointer keeps the settings alive
  // until the statement ends.
  session.Close(*std::make_unique<IniFile>(program.state.cardFile.settingsPath));
  EXPECT_FALSE(view.isVisible());
  // The view must give its browsing controls back at the end of the session, since the same object
  // can next be opened from the main window.
  EXPECT_TRUE(view.BitBtnAll->isEnabled());
  EXPECT_TRUE(view.ScrollBarCalc->isEnabled());
}

TEST_F(CardStatisticsBesideLearning, EveryJudgementFillsTheView) {
  OpenSession();
  ASSERT_TRUE(session.ShowCompanion(CompanionWindow::kStatistics));
  const int record = session.CurrentRecord();
  clock.Set(kNow);
  session.Judge(true);
  const CardView card(program.state.cardFile.cards, record);
  EXPECT_TRUE(view.windowTitle().startsWith("Karte: "));
  // Times are still plain seconds here, ten digits long; a converted date would have 24
  // characters.
  EXPECT_EQ(Cell(0, 2).size(), 10);
  EXPECT_NE(view.EditGewicht->text(), "");
  // Three blanks precede a duration. The text for a retention that is not calculated has only two,
  // so this tells the two apart.
  EXPECT_TRUE(view.EditGewicht->text().contains(";   "));

  const int second = session.CurrentRecord();
  session.Judge(false);
  (void)second;
  // A last answer that was not known sets the retention to 0 and leaves no regression, so the line
  // from the judgement before must be gone as well.
  EXPECT_EQ(view.EditGewicht->text(), "0;  (ohne Berechnung)");
  EXPECT_EQ(view.Edit_y1->text(), "");
}

TEST_F(CardStatisticsBesideLearning, ClosingTheSessionClosesTheView) {
  OpenSession();
  session.ShowCompanion(CompanionWindow::kStatistics);
  EXPECT_TRUE(session.CompanionOpen(CompanionWindow::kStatistics));
  IniFile settings(program.state.cardFile.settingsPath);
  session.Close(settings);
  EXPECT_FALSE(view.isVisible());
  EXPECT_FALSE(session.CompanionOpen(CompanionWindow::kStatistics));
}

}  // namespace
}  // namespace karteo::testing
