// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dlyesno.h"

#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

#include "app/dlok.h"
#include "platform/ini_file.h"
#include "shell_fixture.h"

namespace karteo {
namespace {

using testing::WhenModalShows;

// Runs the question window and the message window modally and checks what they return, show and
// remember. AskAndThen queues an action for the moment the window appears and then calls Ask,
// which returns once that action has closed the window. The placement is kept in the settings file
// of the current card file, so UseCardFile switches between remembered positions by changing only
// the path.
class QuestionWindowTest : public testing::ShellTest {
 protected:
  QuestionWindowTest() : question(program) { UseCardFile("eins"); }

  void UseCardFile(const std::string& name) {
    program.state.cardFile.settingsPath = home.File(name + ".ini");
  }

  // Asks and answers by running the action on the shown window.
  int AskAndThen(const std::function<void()>& action) {
    // This has to come before Ask, which does not return until the window is closed; the action
    // must therefore close it.
    WhenModalShows([action](QWidget*) { action(); });
    return question.Ask("\nAktuelle Kartei\nzuerst speichern?", 20);
  }

  TF_dlyesno question;
};

TEST_F(QuestionWindowTest, TheAnswerIsOneOnlyForJa) {
  EXPECT_EQ(AskAndThen([this] { question.BitBtnOk->click(); }), 1);
  EXPECT_EQ(AskAndThen([this] { question.BitBtnNein->click(); }), 0);
  EXPECT_EQ(AskAndThen([this] { question.close(); }), 0) << "the close box counts as Nein";
  EXPECT_EQ(AskAndThen([this] { QTest::keyClick(&question, Qt::Key_Escape); }), 0);
}

TEST_F(QuestionWindowTest, ShowsTheTextAtTheRequestedHeightWithTheFocusOnJa) {
  bool focusOnJa = false;
  AskAndThen([&] {
    // The focus is read while the window is open. hasFocus() also needs an active window, which a
    // test display may not provide, so focusWidget(), the child that would receive the focus,
    // counts as well.
    focusOnJa = question.BitBtnOk->hasFocus() || question.focusWidget() == question.BitBtnOk;
    question.BitBtnNein->click();
  });
  EXPECT_TRUE(focusOnJa);
  EXPECT_EQ(question.Output->toPlainText(), "\nAktuelle Kartei\nzuerst speichern?");
  // The second argument of Ask is added to a base height of 175, giving 195 here.
  EXPECT_EQ(question.height(), 175 + 20);
  EXPECT_EQ(question.windowTitle(), "Frage");
}

TEST_F(QuestionWindowTest, ReopensWhereItWasClosedForTheSameCardFile) {
  QPoint shownAt;
  AskAndThen([&] {
    shownAt = question.pos();
    question.move(250, 150);
    question.BitBtnOk->click();
  });
  EXPECT_EQ(shownAt, QPoint(100, 200)) << "a card file without a placement";
  // Closing with Ja has written the moved position, x 250 and y 150, to the card file's settings.
  const IniFile settings(program.state.cardFile.settingsPath);
  EXPECT_EQ(settings.ReadInteger("POS", "xY", 0), 250);
  EXPECT_EQ(settings.ReadInteger("POS", "yY", 0), 150);

  AskAndThen([&] {
    shownAt = question.pos();
    question.BitBtnOk->click();
  });
  EXPECT_EQ(shownAt, QPoint(250, 150));

  // The second card file has no stored placement, so the window must return to the default 100,
  // 200 and not keep the position of the first.
  UseCardFile("zwei");
  AskAndThen([&] {
    shownAt = question.pos();
    question.BitBtnOk->click();
  });
  EXPECT_EQ(shownAt, QPoint(100, 200));
}

TEST_F(QuestionWindowTest, TheMessageWindowShowsTheTextAtTheRequestedHeight) {
  TF_dlok message(program);
  // Before the first ShowMessage the window already holds a fallback text, which the call then
  // replaces.
  EXPECT_EQ(message.Output->toPlainText(), "\nEin undefinierter Fehler\nist aufgetreten.");
  WhenModalShows([&](QWidget*) { message.BitBtnOk->click(); });
  message.ShowMessage("\nDatei kann nicht\ngeöffnet werden", 40);
  EXPECT_EQ(message.Output->toPlainText(), "\nDatei kann nicht\ngeöffnet werden");
  EXPECT_EQ(message.height(), 175 + 40);
  EXPECT_EQ(message.windowTitle(), "Hinweis");
}

TEST_F(QuestionWindowTest, TheHelpButtonsShowTheirTopics) {
  testing::RecordingHelp help;
  program.ports.help = &help;
  TF_dlok message(program);
  message.SpeedButtonHelp->click();
  question.SpeedButtonHelp->click();
  // The order follows the clicks: 20058 comes from the message window, 20061 from the question
  // window.
  EXPECT_EQ(help.topics, (std::vector<int>{20058, 20061}));
}

}  // namespace
}  // namespace karteo
