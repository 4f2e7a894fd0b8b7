// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/dlweight.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

#include "analysis/card_statistics.h"
#include "analysis_window_fixture.h"
#include "support/when_modal_shows.h"

namespace karteo::testing {
namespace {

// Checks the dialog that gives cards new Score values from a start value and a step, following a
// click through to the card table, the changed flag and the position index. The fixture loads
// three unworked cards and a worked one, and the checks run in a hook set before the modal Show().
// An accepted input closes the dialog and a refused one leaves it open with a message, so the hook
// clicks abort only if the window is still visible.
constexpr std::uint32_t t0 = 1'600'000'000;

class VirtualWeightingWindow : public AnalysisWindowTest {
 protected:
  // The first card sits in record 2, so cards 1 to 4 are read back as records 2 to 5.
  VirtualWeightingWindow() {
    Load(CardFileBuilder({TestCard(1, "a", "b", 7), TestCard(2, "a", "b", 8),
                          TestCard(3, "a", "b", 9), TestCard(4, "a", "b", 30).Known(t0)}));
  }
  // Runs the checks on the shown dialog; the dialog is closed afterwards if still open.
  void WhileShown(const std::function<void()>& checks) {
    WhenModalShows([&](QWidget*) {
      checks();
      if (dialog.isVisible()) dialog.BitBtnAbort->click();
    });
    dialog.Show();
  }
  TF_dlweight dialog{program};
};

TEST_F(VirtualWeightingWindow, StartingWeightsTheUnworkedCardsAndRebuildsTheIndex) {
  WhileShown([&] {
    EXPECT_EQ(dialog.MaskEditStartwert->text(), "0");
    EXPECT_EQ(dialog.MaskEditAddition->text(), "60");
    EXPECT_FALSE(dialog.CheckBoxAlle->isChecked());
    dialog.BitBtnOK->click();
    EXPECT_FALSE(dialog.isVisible());
  });
  EXPECT_EQ(Field(2, "Score"), "000000060");
  EXPECT_EQ(Field(4, "Score"), "000000180");
  EXPECT_EQ(Field(5, "Score"), "000000030");
  EXPECT_TRUE(program.state.cardFile.changed);
  // Index position 2 holds the first card. With Score 30 the worked card now sorts before the
  // weighted ones, which start at 60; before the run card 1 came first with 7.
  EXPECT_EQ(CardRecordAtPosition(program.state.cardFile.positionIndex, 2), 5);
}

TEST_F(VirtualWeightingWindow, AlleIsUntickedEachTimeAndWeightsWorkedCardsToo) {
  WhileShown([&] {
    dialog.CheckBoxAlle->setChecked(true);
    dialog.BitBtnOK->click();
  });
  // The worked card is the fourth one weighted: 0 + 4 * 60 = 240.
  EXPECT_EQ(Field(5, "Score"), "000000240");
  WhileShown([&] { EXPECT_FALSE(dialog.CheckBoxAlle->isChecked()); });
}

TEST_F(VirtualWeightingWindow, AStartAbove900MillionIsRefusedWithTheFocusInItsField) {
  WhileShown([&] {
    dialog.MaskEditStartwert->setText("900000001");
    dialog.BitBtnOK->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.StatusBarGewicht->currentMessage(), "Startwert zwischen 0 und 900.000.000");
    EXPECT_EQ(dialog.StatusBarGewicht->palette().color(QPalette::Window), QColor(Qt::yellow));
    EXPECT_EQ(QApplication::focusWidget(), dialog.MaskEditStartwert);
  });
  // Still the 7 from the constructor: a refusal must come before any card is written.
  EXPECT_EQ(Field(2, "Score"), "000000007");
  EXPECT_FALSE(program.state.cardFile.changed);
}

TEST_F(VirtualWeightingWindow, AStepOfZeroIsRefused) {
  WhileShown([&] {
    dialog.MaskEditAddition->setText("0");
    dialog.BitBtnOK->click();
    EXPECT_EQ(dialog.StatusBarGewicht->currentMessage(), "Wert zwischen 1 und 10.000");
    EXPECT_EQ(QApplication::focusWidget(), dialog.MaskEditAddition);
    dialog.BitBtnHelp->click();
  });
  EXPECT_EQ(help.topics, std::vector<int>{20007});
}

}  // namespace
}  // namespace karteo::testing
