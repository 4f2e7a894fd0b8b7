// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/dldel.h"

#include <QComboBox>
#include <QPushButton>
#include <QStatusBar>

#include "analysis_window_fixture.h"
#include "support/when_modal_shows.h"

namespace karteo::testing {
namespace {

// Operates the dialog that deletes learning statistics, both for the whole card file and for the
// cards picked by a run length. Each test loads cards, presses the buttons from a callback while
// the modal dialog is shown, and afterwards reads the changed fields from the card table. The
// dialog object lives as long as the test, so it can be shown more than once.
class StatisticsDeletionWindow : public AnalysisWindowTest {
 protected:
  void WhileShown(const std::function<void()>& checks) {
    WhenModalShows([&](QWidget*) {
      checks();
      dialog.BitBtnClose->click();
    });
    dialog.Show();
  }
  TF_dldel dialog{program};
};

TEST_F(StatisticsDeletionWindow, DeletingAllReportsTheCountAndMarksTheFileChanged) {
  CardFileBuilder builder;
  builder.AddMany(25, 1, [](TestCard card, int) { return card.Known(1'600'000'000); });
  Load(builder);
  WhileShown([&] {
    EXPECT_EQ(dialog.ComboBoxLen->currentText(), "3");
    dialog.BitBtnDelAll->click();
    EXPECT_EQ(dialog.StatusBarDelStat->currentMessage(), "25 Statistiken gelöscht");
  });
  // Card 25 is at record 26, the last one, so the deletion reached the end of the table.
  EXPECT_EQ(Field(26, "Score"), "000001500");
  EXPECT_EQ(Field(2, "TimeLearned"), "00");
  EXPECT_TRUE(program.state.cardFile.changed);
  EXPECT_GE(mainWindow.changes, 1);
}

// The first card's row starts with three "w", the second's with four; 60 further characters bring
// both to 64. With the second entry of the list chosen, only the first card is reset and the other
// row stays as it was.
TEST_F(StatisticsDeletionWindow, TheChosenRunLengthDecidesWhichCardsAreReset) {
  Load(CardFileBuilder({TestCard(1).RawYesNoRow("wwwf" + std::string(60, 'f')),
                        TestCard(2).RawYesNoRow("wwww" + std::string(60, 'f'))}));
  WhileShown([&] {
    dialog.ComboBoxLen->setCurrentIndex(1);
    dialog.BitBtnDelPart->click();
    dialog.BitBtnHelp->click();
  });
  EXPECT_EQ(Field(2, "Score"), "000100060");
  EXPECT_EQ(Field(3, "YesNoRow"), "wwww" + std::string(60, 'f'));
  EXPECT_EQ(help.topics, std::vector<int>{20066});
  // Shown again, the first length is chosen.
  WhileShown([&] { EXPECT_EQ(dialog.ComboBoxLen->currentIndex(), 0); });
}

}  // namespace
}  // namespace karteo::testing
