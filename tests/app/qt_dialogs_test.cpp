// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt_dialogs.h"

#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/dlok.h"
#include "app/dlprogr.h"
#include "app/dlyesno.h"
#include "program/program.h"
#include "support/fake_clock.h"
#include "support/temp_dir.h"
#include "support/when_modal_shows.h"

namespace karteo {
namespace {

using testing::WhenModalShows;

// The message windows of the program with the main window they are created for, and a window
// that stands in for the learning window: a window of its own, owned by the main window.
class MessageOwnershipTest : public ::testing::Test {
 protected:
  MessageOwnershipTest()
      : learning(&main, Qt::Dialog),
        message(new TF_dlok(program, &main)),
        question(new TF_dlyesno(program, &main)),
        progress(new TF_dlprogr(&main)),
        dialogs(*message, *question, *progress, clock) {
    program.state.cardFile.settingsPath = home.File("kartei.ini");
    dialogs.boxParent = &main;
    dialogs.learningWindow = &learning;
    main.setObjectName("F_wnmain");
    learning.setObjectName("F_wnlern");
    main.show();
  }

  void StartLearning() {
    learning.show();
    learning.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&learning));
  }

  // Shows a message and presses its default button, noting the window it belonged to.
  QWidget* OwnerOfMessage() {
    QWidget* owner = nullptr;
    WhenModalShows([&owner](QWidget* modal) {
      owner = modal->parentWidget();
      modal->findChild<QPushButton*>("BitBtnOk")->click();
    });
    dialogs.Message("\nFehler beim Laden Grafik.");
    return owner;
  }

  QWidget* OwnerOfQuestion() {
    QWidget* owner = nullptr;
    WhenModalShows([&owner](QWidget* modal) {
      owner = modal->parentWidget();
      modal->findChild<QPushButton*>("BitBtnOk")->click();
    });
    EXPECT_TRUE(dialogs.YesNo("\nAktuelle Kartei\nzuerst speichern?"));
    return owner;
  }

  testing::TempDir home;
  Program program;
  QMainWindow main;
  QMainWindow learning;
  TF_dlok* message;
  TF_dlyesno* question;
  TF_dlprogr* progress;
  testing::FakeClock clock;
  QtDialogs dialogs;
};

// Without a user every question is answered "Nein" and nothing waits on a window; a shown
// modal window would hang here until the test's timeout.
TEST_F(MessageOwnershipTest, AnUnattendedRunAnswersNoAndShowsNoWindow) {
  dialogs.unattended = true;
  // Closes any modal window that is shown after all, so that the fault fails the test instead
  // of hanging it.
  bool shown = false;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&shown] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      shown = true;
      modal->close();
    }
  });
  closer.start(10);
  EXPECT_FALSE(dialogs.YesNo("\nAktuelle Kartei\nspeichern?"));
  EXPECT_FALSE(dialogs.Confirm("Aktuelle Kartei zuerst speichern?"));
  dialogs.Message("\nKartei kann nicht\ngeladen werden.");
  dialogs.ErrorBox("Fehler");
  dialogs.InfoBox("Hinweis");
  EXPECT_FALSE(shown);
  EXPECT_FALSE(message->isVisible());
  EXPECT_FALSE(question->isVisible());
}

TEST_F(MessageOwnershipTest, WhileLearningTheMessagesBelongToTheLearningWindow) {
  StartLearning();
  EXPECT_EQ(OwnerOfMessage(), &learning);
  EXPECT_EQ(OwnerOfQuestion(), &learning);
  dialogs.ProgressWindow();
  EXPECT_EQ(progress->parentWidget(), &learning);
  EXPECT_TRUE(progress->isWindow()) << "the progress window stays a window of its own";
}

TEST_F(MessageOwnershipTest, AfterAMessageTheLearningWindowHasTheKeysAgain) {
  StartLearning();
  OwnerOfMessage();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&learning));
  OwnerOfQuestion();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&learning));
}

TEST_F(MessageOwnershipTest, WithoutTheLearningWindowTheMessagesBelongToTheMainWindow) {
  StartLearning();
  OwnerOfMessage();
  learning.close();
  EXPECT_EQ(OwnerOfMessage(), &main);
  EXPECT_EQ(OwnerOfQuestion(), &main);
  dialogs.ProgressWindow();
  EXPECT_EQ(progress->parentWidget(), &main);
}

// Any other window the learner works in (the editor, a dialog) owns the message while it is
// shown, and the main window keeps the message windows between messages.
TEST_F(MessageOwnershipTest, TheActiveWindowOwnsTheMessageAndGetsTheKeysBack) {
  StartLearning();
  QMainWindow editor(&main, Qt::Dialog | Qt::WindowStaysOnTopHint);
  editor.setObjectName("F_wned");
  editor.show();
  QApplication::setActiveWindow(&editor);
  EXPECT_EQ(OwnerOfMessage(), &editor);
  EXPECT_TRUE(QTest::qWaitForWindowActive(&editor));
  EXPECT_EQ(OwnerOfQuestion(), &editor);
  EXPECT_TRUE(QTest::qWaitForWindowActive(&editor));
  EXPECT_EQ(message->parentWidget(), &main);
  EXPECT_EQ(question->parentWidget(), &main);
}

TEST_F(MessageOwnershipTest, AShownProgressWindowKeepsItsOwner) {
  dialogs.ProgressWindow().Show();
  StartLearning();
  dialogs.ProgressWindow();
  EXPECT_EQ(progress->parentWidget(), &main);
  EXPECT_TRUE(progress->isVisible()) << "reparenting would have hidden it";
}

}  // namespace
}  // namespace karteo
