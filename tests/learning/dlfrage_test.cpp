// SPDX-License-Identifier: GPL-3.0-or-later
// The query window after a link, alone and as the learning window uses it.
#include "learning/dlfrage.h"

#include <QAction>

#include "learning/link_navigation.h"
#include "learning_window_fixture.h"

namespace karteo::testing {
namespace {

// The settings file lies in a temporary directory, so the saved window position never touches real
// settings. The directory is declared before the window and is therefore destroyed after it.
class QueryWindowTest : public ::testing::Test {
 protected:
  QueryWindowTest() {
    query.SetSettingsPath(dir.File("kartei.ini"),
                          [](IniFile& settings) { return settings.Save(); });
  }
  TempDir dir;
  TF_frage query;
};

struct AnswerCase {
  const char* control;
  QueryAnswer result;
};

class QueryAnswerTest : public QueryWindowTest, public ::testing::WithParamInterface<AnswerCase> {};

// Ask returns only after the modal window has closed, so the click has to be arranged beforehand.
// A button that did not close the window would leave the test hanging.
TEST_P(QueryAnswerTest, EachButtonGivesItsAnswer) {
  const char* control = GetParam().control;
  WhenModalShows([control](QWidget* modal) { modal->findChild<QToolButton*>(control)->click(); });
  EXPECT_EQ(query.Ask(), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Buttons, QueryAnswerTest,
                         ::testing::Values(AnswerCase{"BtWeissIch", QueryAnswer::kKnown},
                                           AnswerCase{"BtLerneIch", QueryAnswer::kNotKnown},
                                           AnswerCase{"BtHand", QueryAnswer::kShow}));

struct KeyCase {
  Qt::Key key;
  QueryAnswer result;
};

class QueryKeyTest : public QueryWindowTest, public ::testing::WithParamInterface<KeyCase> {};

// The window is made active first because Qt delivers shortcuts only to the active window; without
// that the key press could go unanswered and Ask would not return.
TEST_P(QueryKeyTest, LearningKeysAnswerTheQuery) {
  const Qt::Key key = GetParam().key;
  WhenModalShows([key](QWidget* modal) {
    QApplication::setActiveWindow(modal);
    QTest::keyClick(modal, key);
  });
  EXPECT_EQ(query.Ask(), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Keys, QueryKeyTest,
                         ::testing::Values(KeyCase{Qt::Key_Return, QueryAnswer::kKnown},
                                           KeyCase{Qt::Key_Delete, QueryAnswer::kNotKnown},
                                           KeyCase{Qt::Key_Backspace, QueryAnswer::kShow}));

// Closing without a button must not count as a judgement of the card, so it gives the same answer
// as the show button.
TEST_F(QueryWindowTest, ClosingTheWindowOtherwiseShowsTheAnswer) {
  WhenModalShows([](QWidget* modal) { modal->close(); });
  EXPECT_EQ(query.Ask(), QueryAnswer::kShow);
}

// The stored place is applied before the window shows, and the place at closing is written back.
// The move to (60, 70) comes before the click because the click ends the dialog.
TEST_F(QueryWindowTest, WindowKeepsItsPlaceInTheCardFileSettings) {
  IniFile settings(dir.File("kartei.ini"));
  settings.WriteInteger("POS", "xQ", 150);
  settings.WriteInteger("POS", "yQ", 120);
  QPoint shownAt;
  WhenModalShows([&shownAt](QWidget* modal) {
    shownAt = modal->pos();
    modal->move(60, 70);
    modal->findChild<QToolButton*>("BtHand")->click();
  });
  query.Ask();
  EXPECT_EQ(shownAt, QPoint(150, 120));
  EXPECT_EQ(settings.ReadInteger("POS", "xQ", 0), 60);
  EXPECT_EQ(settings.ReadInteger("POS", "yQ", 0), 70);
}

// The values combine the Ctrl bit 0x4000 with the key's character code. The order of the arguments
// matters: show, known, not known.
TEST_F(QueryWindowTest, KeyItemsTakeTheLearningShortcuts) {
  query.SetShortcuts(0x4000 | 'D', 0x4000 | 'W', 0x4000 | 'L');
  EXPECT_EQ(query.MCancel->shortcut(), QKeySequence("Ctrl+D"));
  EXPECT_EQ(query.MWeiss->shortcut(), QKeySequence("Ctrl+W"));
  EXPECT_EQ(query.MLern->shortcut(), QKeySequence("Ctrl+L"));
}

// A link on a card that is not a navigation card asks for a judgement of the card first.
TEST_F(LearningWindowTest, LinkFromALearnedCardIsFollowedAfterTheQuery) {
  // Card 1 is record 2, and AddMany gives the IDs 2 to 12, so the link to 7 has a target. The
  // failed card is the one on show after opening, which the assertion confirms before the query
  // judges it.
  CardFileBuilder builder;
  builder.Add(FailedCard(1).Question("Siehe <a href=\"000007\">Karte 7</a>"));
  builder.AddMany(11, 2, [](TestCard card, int) { return card; });
  Open(builder);
  ASSERT_EQ(CurrentRecord(), 2);
  WhenModalShows([](QWidget* modal) { modal->findChild<QToolButton*>("BtWeissIch")->click(); });

  window->LinkClicked(7);

  // The row keeps the newest answer first, so index 0 is the judgement just given. It is written
  // to the card the link was on, not to the card it leads to.
  EXPECT_EQ(Field(2, "YesNoRow")[0], 'w');
  EXPECT_EQ(Field(CurrentRecord(), "ID"), "000007");
  EXPECT_EQ(window->windowTitle(), "Visuelle Lernsteuerung mit Hyperlinks");
}

TEST_F(LearningWindowTest, ShowInTheQueryTurnsTheCardInsteadOfFollowingTheLink) {
  Open(Unworked(12));
  const int shown = CurrentRecord();
  WhenModalShows([](QWidget* modal) { modal->findChild<QToolButton*>("BtHand")->click(); });

  window->LinkClicked(7);

  EXPECT_EQ(CurrentRecord(), shown);
  EXPECT_TRUE(StatusLine().startsWith(QString::fromUtf8("Antwortseite Übungskarte Pos. ")));
  // Turning the card is not an answer: no card may have received a judgement, neither known nor
  // not known.
  EXPECT_EQ(CardsWithNewestAnswer('w') + CardsWithNewestAnswer('f'), 0);
}

// The link from the navigation card to card 5 is followed with no query, so none is arranged for
// it. Card 5 is an ordinary card, so the Home key does bring up the query there. The answer "not
// known" is stored in record 6, which is card 5, before the home card opens.
TEST_F(LearningWindowTest, HomeKeyFromANavigationCardGoesHomeWithoutAsking) {
  CardFileBuilder builder;
  builder.Add(TestCard(1).Question("<navigation><home><br>Start"));
  builder.AddMany(11, 2, [](TestCard card, int) { return card; });
  Open(builder, 1);
  window->LinkClicked(5);
  ASSERT_EQ(Field(CurrentRecord(), "ID"), "000005");
  WhenModalShows([](QWidget* modal) { modal->findChild<QToolButton*>("BtLerneIch")->click(); });

  Press(Qt::Key_Home);

  EXPECT_EQ(Field(CurrentRecord(), "ID"), "000001");
  EXPECT_EQ(Field(6, "YesNoRow")[0], 'f');
  EXPECT_EQ(Text("DisplayStatus"), "Navigationskarte");
}

}  // namespace
}  // namespace karteo::testing
