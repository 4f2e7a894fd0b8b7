// SPDX-License-Identifier: GPL-3.0-or-later
// On a real X server with a window manager: the windows beside the learning window (the answer
// windows, the statistics view, the media player) and the link dialog beside the editor open
// clear of the window they belong to at their default places, a session that never showed one
// leaves no place of it behind, and the comparison input has the keys from its first show.
// The program's test run checks this on screens of 1280 x 1024, 1280 x 800 and 1024 x 768.
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextCursor>
#include <QWindow>

#include "analysis/dldata.h"
#include "app/wnplay.h"
#include "editor/wned.h"
#include "editor/wnlink.h"
#include "learning_shell_fixture.h"

namespace karteo::testing {
namespace {

class CompanionPlacesDisplayTest : public LearningShellTest {
 protected:
  // The window's frame once the window manager has framed it.
  static QRect Frame(QWidget& window) {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window)) << window.objectName().toStdString();
    EXPECT_TRUE(QTest::qWaitFor(
        [&window] { return window.windowHandle()->frameMargins() != QMargins(); }, 30'000))
        << "no frame around " << window.objectName().toStdString();
    QTest::qWait(50);
    return window.windowHandle()->frameGeometry();
  }
  static void ExpectClear(QWidget& companion, QWidget& owner) {
    const QRect frame = Frame(companion);
    const QRect ownerFrame = Frame(owner);
    EXPECT_FALSE(frame.intersects(ownerFrame))
        << companion.objectName().toStdString() << " " << frame.x() << "," << frame.y() << " "
        << frame.width() << "x" << frame.height() << " over " << ownerFrame.x() << ","
        << ownerFrame.y() << " " << ownerFrame.width() << "x" << ownerFrame.height();
    EXPECT_TRUE(companion.screen()->availableGeometry().contains(frame))
        << companion.objectName().toStdString();
  }
  IniFile CardFileSettings() const { return IniFile(home.File("kartei.ini")); }
};

TEST_F(CompanionPlacesDisplayTest, ASessionThatShowedNoCompanionLeavesNoPlaceOfOneBehind) {
  StartProgram();
  OpenCards(Cards(12, "Frage", "Antwort"));
  Learn();
  Learning().BtWeissIch->click();
  Learning().close();
  const IniFile settings = CardFileSettings();
  for (const char* key : {"xT", "yT", "cxT", "cyT", "xP", "yP", "cxP", "cyP", "xV", "xW", "xD"}) {
    EXPECT_EQ(settings.ReadString("POS", key, "none"), "none") << key;
  }
  EXPECT_NE(settings.ReadString("POS", "xL", "none"), "none");

  // Copy-typing then opens at its own default place, not over the learning window's menu.
  CardFileSettings().WriteString("Show", "Tipp", "1");
  Learn();
  ASSERT_TRUE(Typing().isVisible());
  ExpectClear(Typing(), Learning());
}

TEST_F(CompanionPlacesDisplayTest, NoWindowCoversTheLearningWindowAtItsDefaultPlace) {
  StartProgram();
  OpenCards(Cards(12, "Frage", "Antwort"), kEveryCompanion);
  Learn();
  for (QWidget* companion : std::initializer_list<QWidget*>{&Comparison(), &Choice(), &Typing(),
                                                            &windows->CardStatistics()}) {
    SCOPED_TRACE(companion->objectName().toStdString());
    ASSERT_TRUE(companion->isVisible());
    ExpectClear(*companion, Learning());
  }
  TF_wnplay& player = windows->MediaPlayer();
  if (player.CanPlay()) {
    player.PlaySound(home.File("stumm.wav"));
    ExpectClear(player, Learning());
  }
}

TEST_F(CompanionPlacesDisplayTest, TheStatisticsViewKeepsItsWidthBesideTheLearningWindow) {
  StartProgram();
  OpenCards(Cards(12, "Frage", "Antwort"), {{{"Show", "Stat"}, "1"}});
  Learn();
  TF_dldata& view = windows->CardStatistics();
  ASSERT_TRUE(view.isVisible());
  ExpectClear(view, Learning());
  // At most its own width of 452, fewer where the screen beside the learning window is narrower.
  EXPECT_LE(view.width(), 452);
  EXPECT_GE(view.width(), 300);
  // The columns scroll sideways inside it; each header names its column in full as a tooltip.
  EXPECT_GT(view.TabelleData->horizontalScrollBar()->maximum(), 0);
  EXPECT_EQ(view.TabelleData->horizontalHeaderItem(2)->toolTip(), "Zeit (Sys.sec) ->Click!");
  EXPECT_LE(view.TabelleData->horizontalHeader()->height(), 3 * view.fontMetrics().height());
  // The first card is unworked: the view says what it is.
  EXPECT_EQ(view.windowTitle(),
            QString::fromUtf8("Statistik und Behaltenszeitprognose - Einzelkarte"));
}

TEST_F(CompanionPlacesDisplayTest, TheLinkDialogOpensClearOfTheEditor) {
  StartProgram();
  OpenCards(Cards(12, "Frage", "Antwort"));
  TF_wned& editor = windows->Editor();
  editor.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
  QTextCursor cursor = editor.RichEditKarteVorne->textCursor();
  cursor.select(QTextCursor::Document);
  editor.RichEditKarteVorne->setTextCursor(cursor);
  editor.MHyperlink->trigger();
  ASSERT_TRUE(editor.LinkDialog().isVisible());
  ExpectClear(editor.LinkDialog(), editor);
}

TEST_F(CompanionPlacesDisplayTest, TheComparisonInputHasTheKeysWhenLearningOpensWithIt) {
  StartProgram();
  OpenCards(Cards(12, "Frage", "Antwort"), {{{"Show", "Input"}, "1"}});
  Learn();
  auto* input = Comparison().findChild<QPlainTextEdit*>("RichEditVgl");
  ASSERT_TRUE(QTest::qWaitFor([input] { return QApplication::focusWidget() == input; }, 2000));
  const long before = Presented();
  QTest::keyClicks(QApplication::focusWidget(), "Antw");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(Presented(), before);  // nothing judged unchecked
  EXPECT_TRUE(input->toPlainText().startsWith("Antw"));
}

}  // namespace
}  // namespace karteo::testing
