// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dlprogr.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QProgressBar>
#include <QStatusBar>

namespace karteo {
namespace {

// Takes the progress window through the calls a long job makes: show it, set the caption, step,
// status line, range and position, then close it, reading the widgets back on the way. The second
// test uses a byte range that no longer fits the int values of a QProgressBar.
TEST(ProgressWindow, ShowsTheCallersTextsAndMovesTheBar) {
  TF_dlprogr progress;
  progress.Show();
  progress.SetCaption("Dateigröße: 8820 Bytes");
  progress.SetStep("Karteikarten laden", colours::kBlue);
  progress.SetStatus("/home/a/beispiel.tbo");
  progress.SetRange(1, 8820);
  progress.SetPosition(4410);
  EXPECT_TRUE(progress.isVisible());
  EXPECT_EQ(progress.windowTitle(), "Dateigröße: 8820 Bytes");
  EXPECT_EQ(progress.EditCaption->text(), "Karteikarten laden");
  EXPECT_EQ(progress.EditCaption->palette().color(QPalette::Text), QColor(0, 0, 255));
  EXPECT_EQ(progress.StatusBarDatei->currentMessage(), "/home/a/beispiel.tbo");
  EXPECT_EQ(progress.ProgressBarDatei->value(), 4410);
  EXPECT_TRUE(progress.windowFlags() & Qt::WindowStaysOnTopHint);
  progress.Close();
  EXPECT_FALSE(progress.isVisible());
}

TEST(ProgressWindow, ARangeBeyondTheBarIsScaledAndPositionsAreClamped) {
  TF_dlprogr progress;
  progress.SetRange(1, 40'000'000'000L);
  progress.SetPosition(20'000'000'000L);
  const QProgressBar* bar = progress.ProgressBarDatei;
  // 20,000,000,000 of 40,000,000,000 is one half. Only the ratio is checked, because the bar's own
  // maximum is a scaled number; 0.001 allows for rounding.
  EXPECT_NEAR(static_cast<double>(bar->value()) / bar->maximum(), 0.5, 0.001);
  progress.SetPosition(90'000'000'000L);
  // A position beyond the range ends at the bar's maximum instead of overflowing.
  EXPECT_EQ(bar->value(), bar->maximum());
  progress.SetStep("Vorsicht, wenig Platz auf Disk!", colours::kRed);
  EXPECT_EQ(progress.EditCaption->palette().color(QPalette::Text), QColor(255, 0, 0));
}

}  // namespace
}  // namespace karteo
