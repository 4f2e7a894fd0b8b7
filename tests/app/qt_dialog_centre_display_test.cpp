// SPDX-License-Identifier: GPL-3.0-or-later
// On a real X server with a window manager: the dialogs that open in the centre of the main
// window stand there from their first show on, not a title bar's height above it first.
#include <QWindow>

#include "analysis/dlvert2.h"
#include "app/dloption.h"
#include "shell_fixture.h"
#include "support/card_file_builder.h"

namespace karteo::testing {
namespace {

class DialogCentreDisplayTest : public ShellTest {
 protected:
  void SetUp() override {
    CreateWindows();
    ShowMain();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return main->windowHandle()->frameMargins() != QMargins(); }, 30'000));
    const std::string cardTable =
        CardFileBuilder().AddCards(12).Write(home.path().string(), "kartei");
    main->OpenCardFileDirectly(cardTable);
    ASSERT_TRUE(program.state.cardFile.open);
  }
  // Where the dialog's frame stands once the window manager framed it, against the centre of
  // the main window's frame.
  QPoint OffsetFromCentre(QWidget& dialog) {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_TRUE(QTest::qWaitFor(
        [&dialog] { return dialog.windowHandle()->frameMargins() != QMargins(); }, 30'000));
    QTest::qWait(100);
    return dialog.windowHandle()->frameGeometry().center() -
           main->windowHandle()->frameGeometry().center();
  }
};

TEST_F(DialogCentreDisplayTest, LernentwicklungOpensAtTheCentreTheFirstTimeAlready) {
  TF_dlvert2& chart = windows->ProgressChart();
  std::vector<QPoint> offsets;
  for (int show = 0; show < 2; ++show) {
    WhenModalShows([&](QWidget*) {
      offsets.push_back(OffsetFromCentre(chart));
      chart.reject();
    });
    chart.Show();
  }
  ASSERT_EQ(offsets.size(), 2U);
  for (const QPoint& offset : offsets) {
    EXPECT_LE(std::abs(offset.x()), 2) << offset.x() << "," << offset.y();
    EXPECT_LE(std::abs(offset.y()), 2) << offset.x() << "," << offset.y();
  }
}

TEST_F(DialogCentreDisplayTest, AllgemeineEinstellungenOpensAtTheCentreTheFirstTimeAlready) {
  TF_dloption& options = windows->Options();
  std::vector<QPoint> offsets;
  for (int show = 0; show < 2; ++show) {
    options.Show();
    offsets.push_back(OffsetFromCentre(options));
    options.close();
    QApplication::processEvents();
  }
  for (const QPoint& offset : offsets) {
    EXPECT_LE(std::abs(offset.x()), 2) << offset.x() << "," << offset.y();
    EXPECT_LE(std::abs(offset.y()), 2) << offset.x() << "," << offset.y();
  }
}

}  // namespace
}  // namespace karteo::testing
