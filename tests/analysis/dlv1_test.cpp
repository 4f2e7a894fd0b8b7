// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/dlv1.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

#include "analysis_window_fixture.h"
#include "support/when_modal_shows.h"

namespace karteo::testing {
namespace {

// Operates the dialog that adds up the retention times of a card file and shows sum, count and
// average. Its fields stay empty until the start button is pressed, so the tests press it from a
// callback while the modal dialog is shown and read the fields there.
class RetentionSumsWindow : public AnalysisWindowTest {
 protected:
  void WhileShown(const std::function<void()>& checks) {
    WhenModalShows([&](QWidget*) {
      checks();
      dialog.BitBtnClose->click();
    });
    dialog.Show();
  }
  TF_dlv1 dialog{program};
};

TEST_F(RetentionSumsWindow, BerechnenShowsTheSumTheCountAndTheAverageInDays) {
  // The scores are seconds and the results days: 86400 + 259200 = 345600 s are 4.00 days, and over
  // two worked cards the average is 2.00. The third card has no history and is not counted.
  Load(CardFileBuilder({TestCard(1, "a", "b", 86'400).Known(1'600'000'000),
                        TestCard(2, "a", "b", 259'200).Known(1'600'000'000), TestCard(3)}));
  WhileShown([&] {
    EXPECT_EQ(dialog.EditStunden->text(), "");
    dialog.BitBtnSumStart->click();
    EXPECT_EQ(dialog.EditStunden->text(), "4.00");
    EXPECT_EQ(dialog.EditMittelwert->text(), "2.00");
    EXPECT_EQ(dialog.EditGesamtZahl->text(), "2");
    EXPECT_EQ(dialog.StatusBarVert1->currentMessage(), "2");
    EXPECT_FALSE(dialog.EditStunden->accessibleName().isEmpty());
    dialog.BitBtnKontext->click();
  });
  EXPECT_EQ(help.topics, std::vector<int>{20068});
  // Adding up only reads the cards, so the file must not be marked as changed.
  EXPECT_FALSE(program.state.cardFile.changed);
}

TEST_F(RetentionSumsWindow, AnEmptyCardTableLeavesTheFieldsEmpty) {
  Load(CardFileBuilder());
  WhileShown([&] {
    dialog.BitBtnSumStart->click();
    EXPECT_EQ(dialog.EditGesamtZahl->text(), "");
  });
}

}  // namespace
}  // namespace karteo::testing
