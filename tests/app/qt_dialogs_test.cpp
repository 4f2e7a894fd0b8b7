#include "app/qt_dialogs.h"

#include <QMainWindow>
#include <QPushButton>
#include <QTest>

#include "app/app.h"
#include "app/dlok.h"
#include "app/dlprogr.h"
#include "app/dlyesno.h"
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
        message(new TF_dlok(app, &main)),
        question(new TF_dlyesno(app, &main)),
        progress(new TF_dlprogr(&main)),
        dialogs(*message, *question, *progress, clock) {
    app.cardFile.settingsPath = home.File("kartei.ini");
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
  App app;
  QMainWindow main;
  QMainWindow learning;
  TF_dlok* message;
  TF_dlyesno* question;
  TF_dlprogr* progress;
  testing::FakeClock clock;
  QtDialogs dialogs;
};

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

TEST_F(MessageOwnershipTest, AShownProgressWindowKeepsItsOwner) {
  dialogs.ProgressWindow().Show();
  StartLearning();
  dialogs.ProgressWindow();
  EXPECT_EQ(progress->parentWidget(), &main);
  EXPECT_TRUE(progress->isVisible()) << "reparenting would have hidden it";
}

}  // namespace
}  // namespace karteo
