// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/dlvert2.h"

#include <QComboBox>
#include <QPushButton>
#include <QStatusBar>

#include "analysis/progress_chart.h"
#include "analysis_window_fixture.h"
#include "support/when_modal_shows.h"

namespace karteo::testing {
namespace {

// Drives the progress chart dialog through its widgets: load a card file, open the window, press
// buttons, then read the stored settings back. Show() runs modally, so the checks are handed to a
// hook that is set before it and runs while the dialog is up. The hook ends by clicking close,
// without which Show() would not return. Checks on widgets therefore stand inside the callback,
// and most checks on stored values come after it.
class ProgressChartWindow : public AnalysisWindowTest {
 protected:
  void WhileShown(const std::function<void()>& checks) {
    WhenModalShows([&](QWidget* modal) {
      EXPECT_EQ(modal, &chart);
      checks();
      chart.BitBtnClose->click();
    });
    chart.Show();
  }
  IniFile Settings() const { return IniFile(program.state.cardFile.settingsPath); }

  TF_dlvert2 chart{program};
};

TEST_F(ProgressChartWindow, ANeverComputedFileShowsSixWeeksAndTwo) {
  CardFileBuilder builder;
  builder.AddCards(12);
  Load(builder);
  WhileShown([&] {
    EXPECT_EQ(chart.ComboBoxZeitraum->currentText(), "6 Wochen");
    EXPECT_EQ(chart.ComboBoxRichtig->currentText(), "2");
    EXPECT_EQ(chart.ComboBoxZeitraum->count(), 4);
    EXPECT_EQ(chart.ComboBoxRichtig->count(), 5);
    EXPECT_EQ(chart.StatusBar104->currentMessage(), "");
  });
  EXPECT_TRUE(dialogs.events.empty());
}

TEST_F(ProgressChartWindow, BerechnenStoresTheChoicesAndTheSlots) {
  CardFileBuilder builder;
  // Two known answers in a row and 3'700 seconds: the status line below shows 1 h 01 min, 2
  // presentations and 1 of 12 cards learned, 8.33 percent.
  builder.Add(TestCard(1).Known(kNow - 7'200).Known(kNow - 3'600).TimeLearned("3700"));
  builder.AddCards(11);
  Load(builder);
  clock.SetLocal({2023, 11, 14, 22, 13, 20, 2});
  WhileShown([&] {
    // Entry 0 of the two lists means 48 hours and 2 in a row. They are stored differently: the
    // period as its index 0, the run length as its value 2.
    chart.ComboBoxZeitraum->setCurrentIndex(0);
    chart.ComboBoxRichtig->setCurrentIndex(0);
    chart.BitBtnBerechnen->click();
    EXPECT_EQ(chart.StatusBar104->currentMessage(),
              "Lernzeit netto: 1 Std., 01 Min. - Vorlagen gesamt: 2 - gelernt: 8.33 "
              "Proz.(1 von 12)");
  });
  const IniFile settings = Settings();
  EXPECT_EQ(settings.ReadString("ST1", "da", ""), "14.11.2023  22:13");
  EXPECT_EQ(StoredPeriod(settings), 0);
  EXPECT_EQ(StoredKnownInARow(settings), 2);
  const std::vector<TimeSlot> stored = StoredSlots(settings, 48);
  EXPECT_EQ(stored.back().existing, 12u);
  EXPECT_EQ(stored.back().learned, 1u);
  // Opened again, the lists show what was computed.
  WhileShown([&] { EXPECT_EQ(chart.ComboBoxZeitraum->currentText(), "48 Stunden"); });
}

TEST_F(ProgressChartWindow, TooFewCardsAreToldButStillComputed) {
  CardFileBuilder builder;
  builder.AddCards(9);
  Load(builder);
  WhileShown([&] { chart.BitBtnBerechnen->click(); });
  EXPECT_EQ(dialogs.Texts(DialogEvent::Kind::InfoBox),
            (std::vector<std::string>{"Auswertung mit weniger als 10 Karten nicht möglich",
                                      "Auswertung mit weniger als 10 Karten nicht möglich"}));
  // The period is left at the default six weeks, hence 42 slots; the last one counts all nine
  // cards although the message came.
  EXPECT_EQ(StoredSlots(Settings(), 42).back().existing, 9u);
}

TEST_F(ProgressChartWindow, TheHelpButtonAsksForItsTopic) {
  CardFileBuilder builder;
  builder.AddCards(12);
  Load(builder);
  WhileShown([&] { chart.BitBtnKontext->click(); });
  EXPECT_EQ(help.topics, std::vector<int>{20045});
}

}  // namespace
}  // namespace karteo::testing
