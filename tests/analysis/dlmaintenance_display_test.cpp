// SPDX-License-Identifier: GPL-3.0-or-later
// On a real X server with a window manager: the three maintenance dialogs show their texts
// readably, the refusal of the weighting on yellow.
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

#include "analysis/dldel.h"
#include "analysis/dlv1.h"
#include "analysis/dlweight.h"
#include "analysis_window_fixture.h"
#include "support/screen_pixels.h"
#include "support/when_modal_shows.h"

namespace karteo::testing {
namespace {

// Checks on the real screen that the texts of three maintenance dialogs stand out from their
// backgrounds. Each picture is taken from a callback while the modal dialog is visible, after the
// screen has settled, and is judged once the dialog has closed. The fixture loads one worked and
// one unworked card, so that the dialogs have something to work on.
class MaintenanceDisplay : public AnalysisWindowTest {
 protected:
  MaintenanceDisplay() {
    Load(CardFileBuilder({TestCard(1, "a", "b", 86'400).Known(1'600'000'000), TestCard(2)}));
  }
};

TEST_F(MaintenanceDisplay, TheWeightingRefusalStandsOnYellow) {
  TF_dlweight dialog(program);
  QImage status;
  WhenModalShows([&](QWidget*) {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.MaskEditStartwert->setText("900000001");
    dialog.BitBtnOK->click();
    // The picture must wait until the status bar has been repainted with the refusal. The refused
    // value leaves the dialog open, so the abort button has to close it.
    SettleScreen();
    status = OnScreen(dialog.StatusBarGewicht);
    dialog.BitBtnAbort->click();
  });
  dialog.Show();
  // The image stays null when the callback did not run or took no picture; the colour checks would
  // then mean nothing.
  ASSERT_FALSE(status.isNull());
  EXPECT_EQ(MostCommonColour(status), QColor(Qt::yellow));
  EXPECT_GE(StrongestContrast(status, QColor(Qt::yellow)), 4.5);
}

TEST_F(MaintenanceDisplay, TheDeletionButtonsAndTheSumsAreReadable) {
  TF_dldel deletion(program);
  QImage button;
  WhenModalShows([&](QWidget*) {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&deletion));
    SettleScreen();
    button = OnScreen(deletion.BitBtnDelPart);
    deletion.BitBtnClose->click();
  });
  deletion.Show();
  ASSERT_FALSE(button.isNull());
  // The background fills most of the button, so the most common colour serves as the one its text
  // is compared with.
  EXPECT_GE(StrongestContrast(button, MostCommonColour(button)), 4.5);

  TF_dlv1 sums(program);
  QImage total;
  WhenModalShows([&](QWidget*) {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&sums));
    // The field is empty until the sum is calculated, so without this click there would be no text
    // to measure.
    sums.BitBtnSumStart->click();
    SettleScreen();
    total = OnScreen(sums.EditStunden);
    sums.BitBtnClose->click();
  });
  sums.Show();
  ASSERT_FALSE(total.isNull());
  EXPECT_GE(StrongestContrast(total, MostCommonColour(total)), 4.5);
}

}  // namespace
}  // namespace karteo::testing
