// SPDX-License-Identifier: GPL-3.0-or-later
// On a real X server with a window manager: the learning settings show a refusal readably in
// their status line, and the assistant's long statements wrap inside the window.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>

#include "learning/card_selection.h"
#include "learning/dlparam.h"
#include "program/program.h"
#include "support/fake_random.h"
#include "support/recording_dialogs.h"
#include "support/screen_pixels.h"
#include "support/temp_dir.h"
#include "support/when_modal_shows.h"

namespace karteo::testing {
namespace {

// Has a minimum width of 1 refused in the modal settings dialog, then grabs the status line and
// the assistant page's labels from the screen. The contrast and position of those grabs show
// whether a user could read them.
TEST(LearningSettingsDisplay, ARefusalIsReadableAndTheStatementsFit) {
  TempDir dir;
  Program program;
  RecordingDialogs dialogs;
  FakeRandom random;
  program.services.dialogs = &dialogs;
  program.state.cardFile.settingsPath = dir.path().string() + "/kartei.ini";
  CardSelection selection(program.state.cardFile, random, dialogs);
  TF_dlparam dialog(program, &selection);
  QImage status;
  std::vector<QRect> statements;
  // Registered before Show(), which blocks until the dialog closes; the Cancel click at the end of
  // the callback lets it return.
  WhenModalShows([&](QWidget*) {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.EdMinBreite->setText("1");
    dialog.BitBtnSpeichern->click();
    SettleScreen();
    status = OnScreen(dialog.StatusBarParam);
    dialog.PageControlParam->setCurrentIndex(0);
    SettleScreen();
    for (QLabel* label : dialog.PageControlParam->widget(0)->findChildren<QLabel*>()) {
      // Mapped into dialog coordinates, so that the right edge can be compared with the dialog's
      // width below.
      statements.push_back(QRect(label->mapTo(&dialog, QPoint(0, 0)), label->size()));
      EXPECT_GE(StrongestContrast(OnScreen(label), MostCommonColour(OnScreen(label))), 4.5);
    }
    dialog.BtCancel->click();
  });
  dialog.Show();
  // Stays null if the callback never ran, and then there is nothing to measure.
  ASSERT_FALSE(status.isNull());
  EXPECT_GE(StrongestContrast(status, MostCommonColour(status)), 4.5);
  // Keeps the loop below from passing on an empty list.
  EXPECT_EQ(statements.size(), 6u);
  for (const QRect& statement : statements) {
    EXPECT_LE(statement.right(), dialog.width());
  }
}

}  // namespace
}  // namespace karteo::testing
