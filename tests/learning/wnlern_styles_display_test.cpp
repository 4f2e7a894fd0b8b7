// SPDX-License-Identifier: GPL-3.0-or-later
// On a real X server with a window manager, under the desktop styles the program meets
// (Fusion, Adwaita when it is installed) and under a dark palette: the learning window's
// yellow display fields show their widest texts whole, and the focus ring on a link of the
// hypertext page is drawn where the link is.
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionFrame>

#include "hypertext/fr_html.h"
#include "learning_window_fixture.h"
#include "support/screen_pixels.h"

namespace karteo::testing {
namespace {

struct Look {
  const char* style;
  bool dark;
};

QPalette DarkPalette() {
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(45, 45, 45));
  dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
  dark.setColor(QPalette::Base, QColor(30, 30, 30));
  dark.setColor(QPalette::Text, QColor(230, 230, 230));
  dark.setColor(QPalette::Button, QColor(60, 60, 60));
  dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
  dark.setColor(QPalette::Highlight, QColor(53, 132, 228));
  dark.setColor(QPalette::HighlightedText, Qt::white);
  return dark;
}

// The width the field's style leaves for its text: its contents rectangle without the line
// edit's own margin on either side.
int RoomForText(const QLineEdit* field) {
  QStyleOptionFrame option;
  option.initFrom(field);
  option.rect = field->rect();
  option.lineWidth = field->hasFrame()
                         ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field)
                         : 0;
  const QRect contents =
      field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
  const QMargins text = field->textMargins();
  return contents.width() - text.left() - text.right() - 2 * 2;
}

class StylesDisplayTest : public LearningWindowTest, public ::testing::WithParamInterface<Look> {
 protected:
  StylesDisplayTest() : previousPalette_(QApplication::palette()) {
    previousStyle_ = QApplication::style()->name();
    QStyle* style = QStyleFactory::create(GetParam().style);
    if (style == nullptr) return;
    available_ = true;
    QApplication::setStyle(style);
    if (GetParam().dark) QApplication::setPalette(DarkPalette());
  }
  ~StylesDisplayTest() override {
    window.reset();
    QApplication::setStyle(QStyleFactory::create(previousStyle_));
    QApplication::setPalette(previousPalette_);
  }
  void OpenOnScreen(const CardFileBuilder& cards, long home = 0) {
    QCursor::setPos(1270, 1010);
    Open(cards, home);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    SettleScreen();
  }

  bool available_ = false;

 private:
  QString previousStyle_;
  QPalette previousPalette_;
};

TEST_P(StylesDisplayTest, TheDisplayFieldsShowTheirWidestTextsWhole) {
  if (!available_) GTEST_SKIP() << GetParam().style << " is not installed";
  OpenOnScreen(Unworked(12));
  // The widest text each field is made for, as the learning window sets it up.
  const std::pair<const char*, const char*> fields[] = {
      {"Edit1", "zuletzt falsch:"},
      {"EditZeitsperre", "Zeitsperre aus"},
      {"DisplayStatus", "Wiederholung Maximalzeit"},
      {"DisplayBeh", "000:00:00:00"},
      {"DisplayCheckAnzahl", "000000"},
  };
  for (const auto& [name, widest] : fields) {
    const QLineEdit* field = Find<QLineEdit>(name);
    ASSERT_NE(field, nullptr);
    EXPECT_GE(RoomForText(field), field->fontMetrics().horizontalAdvance(QString::fromUtf8(widest)))
        << name << " under " << GetParam().style << (GetParam().dark ? " dark" : "");
  }
}

TEST_P(StylesDisplayTest, TheFocusRingOnALinkIsDrawnAroundIt) {
  if (!available_) GTEST_SKIP() << GetParam().style << " is not installed";
  CardFileBuilder cards;
  cards.Add(TestCard(1, "<navigation>Start<br><br><a href=\"000002\">zur zweiten Karte</a>", "-"));
  for (long id = 2; id <= 12; ++id) cards.Add(TestCard(id, "F" + std::to_string(id), "B"));
  OpenOnScreen(cards, 1);
  TFrameHtml& frame = window->HtmlFrame();
  QWidget* page = frame.PaintBox();
  ASSERT_EQ(frame.FollowableLinks().size(), 1u);
  const Rect area = frame.Shown()[frame.FollowableLinks()[0]].area;
  const QRect around(area.left - 4, area.top - 4, area.Width() + 8, area.Height() + 8);
  const QImage before = OnScreen(page).copy(around);
  page->setFocus(Qt::TabFocusReason);
  SettleScreen();
  ASSERT_GE(frame.FocusedLink(), 0);
  const QImage ringed = OnScreen(page).copy(around);
  // The ring lies in the few pixels around the link, not on its text.
  int changed = 0;
  for (int y = 0; y < around.height(); ++y) {
    for (int x = 0; x < around.width(); ++x) {
      const bool inside = x >= 5 && y >= 5 && x < around.width() - 5 && y < around.height() - 5;
      if (!inside && before.pixel(x, y) != ringed.pixel(x, y)) ++changed;
    }
  }
  EXPECT_GT(changed, around.width());
  if (changed <= around.width()) {
    const std::string shot = dir.File("ring.png");
    OnScreen(window.get()).save(QString::fromStdString(shot));
    ADD_FAILURE() << "see " << shot;
  }
}

INSTANTIATE_TEST_SUITE_P(Looks, StylesDisplayTest,
                         ::testing::Values(Look{"Fusion", false}, Look{"Adwaita", false},
                                           Look{"Fusion", true}, Look{"Adwaita", true}),
                         [](const auto& info) {
                           return std::string(info.param.style) + (info.param.dark ? "Dark" : "");
                         });

}  // namespace
}  // namespace karteo::testing
