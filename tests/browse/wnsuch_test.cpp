// SPDX-License-Identifier: GPL-3.0-or-later
#include "browse/wnsuch.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <filesystem>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "program/program.h"
#include "support/card_file_builder.h"
#include "support/recording_dialogs.h"
#include "support/recording_ports.h"
#include "support/temp_dir.h"

namespace karteo {
namespace {

using testing::CardFileBuilder;
using testing::RecordingEditor;
using testing::RecordingEditorCursor;
using testing::RecordingOverviewTable;
using testing::TempDir;
using testing::TestCard;

class SearchWindowTest : public ::testing::Test {
 protected:
  SearchWindowTest() {
    program.state.cardFile =
        CardFileBuilder({TestCard(1, "Garten", "Baum"), TestCard(2, "Das Haus", "Maus"),
                         TestCard(3, "Wald", "<b>\xC4rger</b> im HAUS")})
            .InMemory();
    program.state.cardFile.settingsPath = directory.File("kartei.ini");
    program.ports.editor = &editor;
    program.ports.editorCursor = &cursor;
    program.ports.overviewTable = &overview;
    window = std::make_unique<TF_wnsuch>(program);
    window->Show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
  void Type(QLineEdit* edit, const QString& text) {
    // keyClicks inserts at the cursor, so text from an earlier call would otherwise stay in front.
    edit->clear();
    QTest::keyClicks(edit, text);
  }
  QString Status() const { return window->StatusBarSuche->currentMessage(); }

  TempDir directory;
  Program program;
  RecordingEditor editor;
  RecordingEditorCursor cursor;
  RecordingOverviewTable overview;
  std::unique_ptr<TF_wnsuch> window;
};

TEST_F(SearchWindowTest, ButtonsFollowTheStrings) {
  EXPECT_EQ(window->windowTitle(), "Suchen");
  EXPECT_TRUE(window->RadioButtonOder->isChecked());
  EXPECT_TRUE(window->RadioButtonBeide->isChecked());
  EXPECT_FALSE(window->BitBtnStart->isEnabled());
  EXPECT_FALSE(window->BitBtnWeiter->isEnabled());
  // Text in the second field alone is enough to enable the button; blanks alone are not.
  Type(window->EditString2, "  x");
  EXPECT_TRUE(window->BitBtnStart->isEnabled());
  Type(window->EditString2, "   ");
  EXPECT_FALSE(window->BitBtnStart->isEnabled());
}

TEST_F(SearchWindowTest, ReturnStartsAndF3GoesOnUntilNothingIsLeft) {
  Type(window->EditString1, "haus");
  QTest::keyClick(window->EditString1, Qt::Key_Return);
  EXPECT_EQ(Status(), "gefunden in Zeile 2");
  EXPECT_TRUE(window->BitBtnWeiter->isEnabled());
  EXPECT_EQ(program.state.cardFile.cards.RecordNo(), 3);
  QTest::keyClick(window->EditString1, Qt::Key_F3);
  EXPECT_EQ(Status(), "gefunden in Zeile 3");
  QTest::keyClick(window->EditString1, Qt::Key_F3);
  EXPECT_EQ(Status(), "Zeichenfolge(n) nicht gefunden");
  EXPECT_FALSE(window->BitBtnWeiter->isEnabled());
  // Without " Weiter F3" the key starts again at the first card.
  QTest::keyClick(window->EditString1, Qt::Key_F3);
  EXPECT_EQ(Status(), "gefunden in Zeile 2");
}

TEST_F(SearchWindowTest, ForgettingTheLastFoundCardMakesF3BeginAtTheFirstCard) {
  Type(window->EditString1, "haus");
  QTest::keyClick(window->EditString1, Qt::Key_Return);
  ASSERT_EQ(Status(), "gefunden in Zeile 2");
  program.ports.cardSearch = window.get();
  program.ports.cardSearch->ForgetLastFound();  // as the overview's activation does
  QTest::keyClick(window->EditString1, Qt::Key_F3);
  EXPECT_EQ(Status(), "gefunden in Zeile 2");
  QTest::keyClick(window->EditString1, Qt::Key_F3);
  EXPECT_EQ(Status(), "gefunden in Zeile 3");
}

// The typed text is Unicode while the card holds a Windows-1252 byte for the capital umlaut, so a
// match needs both the conversion and the lowering. The unsaved card in the editor is stored once,
// and both windows are sent to record 4, the third card.
TEST_F(SearchWindowTest, AFoundCardIsShownInTheEditorAndTheOverviewWhenTheyAreOpen) {
  editor.Show();
  overview.Show();
  editor.unsavedCard = true;
  window->EditString1->setText(QString::fromUtf8("ärger"));
  QTest::mouseClick(window->BitBtnStart, Qt::LeftButton);
  EXPECT_EQ(Status(), "gefunden in Zeile 3");
  EXPECT_EQ(cursor.stores, 1);
  EXPECT_EQ(cursor.records, std::vector<int>{4});
  EXPECT_EQ(overview.records, std::vector<int>{4});
}

// Every click on the start button searches from the first card. Card 2 has both words, so "Nicht"
// skips it and stops at card 3, and "Und" finds it. Limited to the front, "Und" finds nothing,
// because "Maus" is on the back.
TEST_F(SearchWindowTest, CombinesTheStringsAsTheRadioButtonsSay) {
  Type(window->EditString1, "haus");
  Type(window->EditString2, "maus");
  window->RadioButtonNicht->click();
  QTest::mouseClick(window->BitBtnStart, Qt::LeftButton);
  EXPECT_EQ(Status(), "gefunden in Zeile 3");
  window->RadioButtonUnd->click();
  QTest::mouseClick(window->BitBtnStart, Qt::LeftButton);
  EXPECT_EQ(Status(), "gefunden in Zeile 2");
  window->RadioButtonVorne->click();
  QTest::mouseClick(window->BitBtnStart, Qt::LeftButton);
  EXPECT_EQ(Status(), "Zeichenfolge(n) nicht gefunden");
}

// The font is changed after the window has opened, so the click on the side has to read the
// current settings rather than values kept from the start.
TEST_F(SearchWindowTest, TheSideChoiceGivesTheStringsThatSidesFont) {
  program.state.cardFile.display.backFont.name = "DejaVu Serif";
  window->RadioButtonHinten->click();
  EXPECT_EQ(window->EditString1->font().family(), "DejaVu Serif");
  EXPECT_EQ(window->EditString2->font().pointSize(), 12);
}

TEST_F(SearchWindowTest, TheHelpButtonShowsTheSearchsTopic) {
  testing::RecordingHelp help;
  // The port is set after the window was built, so the window must look it up at the click.
  program.ports.help = &help;
  QTest::mouseClick(window->BitBtnHelp, Qt::LeftButton);
  EXPECT_EQ(help.topics, std::vector<int>{20062});
}

TEST_F(SearchWindowTest, ClosingKeepsThePlacementInTheCardFileSettings) {
  window->Close();
  const IniFile settings(program.state.cardFile.settingsPath);
  // The empty default would come back if closing had not written the key.
  EXPECT_NE(settings.ReadString("POS", "cxF", ""), "");
}

// A card file on a full disk: the learner hears of it once, not at every close.
TEST_F(SearchWindowTest, APlacementThatCannotBeWrittenIsToldOnce) {
  testing::RecordingDialogs dialogs;
  program.services.dialogs = &dialogs;
  {
    const ScopedReplaceFaults fullDisk({.failSync = true});
    window->Close();
    window->Show();
    window->move(window->x() + 10, window->y());
    window->Close();
  }
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages().front(), "\nEinstellungen nicht gespeichert:\n" +
                                            program.state.cardFile.settingsPath +
                                            "\nKein Platz mehr auf dem Datenträger");
  EXPECT_FALSE(std::filesystem::exists(program.state.cardFile.settingsPath));
}

// A clock that moves on by a few milliseconds each time it is read, as if the work between
// two reads took that long.
class BusyClock final : public Clock {
 public:
  std::uint32_t Now() const override { return 1'700'000'000; }
  LocalTime LocalNow() const override { return {}; }
  std::uint64_t Milliseconds() const override { return milliseconds_ += 4; }

 private:
  mutable std::uint64_t milliseconds_ = 0;
};

class LongSearchWindowTest : public ::testing::Test {
 protected:
  LongSearchWindowTest() {
    program.state.cardFile = CardFileBuilder()
                                 .AddMany(kCards, 1,
                                          [](TestCard card, int i) {
                                            return card.Question(i == kCards - 1 ? "Ziel" : "x");
                                          })
                                 .InMemory();
    program.state.cardFile.settingsPath = directory.File("kartei.ini");
    program.services.clock = &clock;
    window = std::make_unique<TF_wnsuch>(program);
    window->Show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->EditString1->setText("ziel");
  }
  QString Status() const { return window->StatusBarSuche->currentMessage(); }
  // Lets the run go on until it finds the last card.
  bool Found() const {
    return QTest::qWaitFor([this] { return Status() == "gefunden in Zeile 100000"; });
  }

  static constexpr int kCards = 100'000;
  TempDir directory;
  BusyClock clock;
  Program program;
  std::unique_ptr<TF_wnsuch> window;
};

TEST_F(LongSearchWindowTest, ARunGoesOnBetweenEventsAndEscapeStopsItWhereTheSearchGoesOn) {
  QTest::mouseClick(window->BitBtnStart, Qt::LeftButton);
  EXPECT_NE(Status(), "gefunden in Zeile 100000") << "the first slice returns to the event loop";
  QTest::keyClick(window->EditString1, Qt::Key_Escape);
  const QString stopped = Status();
  EXPECT_TRUE(stopped.endsWith(" Karten durchsucht")) << stopped.toStdString();
  const int lookedAt = stopped.section(' ', 0, 0).toInt();
  EXPECT_GT(lookedAt, 0);
  EXPECT_LT(lookedAt, kCards);
  EXPECT_EQ(program.state.cardFile.cards.RecordNo(), lookedAt + 1) << "the last card looked at";
  ASSERT_TRUE(window->BitBtnWeiter->isEnabled());
  // Nothing goes on after the stop.
  QTest::qWait(20);
  EXPECT_EQ(Status(), stopped);

  QTest::keyClick(window->EditString1, Qt::Key_F3);  // " Weiter F3" from where it stopped
  EXPECT_TRUE(Found());
  EXPECT_EQ(program.state.cardFile.cards.RecordNo(), kCards + 1);
}

TEST_F(LongSearchWindowTest, TheCountIsDrawnAtMostAboutThirtyTimesASecond) {
  int changes = 0;
  QObject::connect(window->StatusBarSuche, &QStatusBar::messageChanged,
                   [&changes](const QString&) { ++changes; });
  const std::uint64_t begin = clock.Milliseconds();
  QTest::mouseClick(window->BitBtnStart, Qt::LeftButton);
  EXPECT_TRUE(Found());
  const std::uint64_t elapsed = clock.Milliseconds() - begin;
  EXPECT_GE(changes, 2) << "the count is shown while the run goes on";
  EXPECT_LE(changes, static_cast<int>(elapsed / 33) + 2) << elapsed << " ms";
}

TEST_F(LongSearchWindowTest, ClosingTheWindowStopsTheRun) {
  QTest::mouseClick(window->BitBtnStart, Qt::LeftButton);
  window->BitBtn2->click();
  ASSERT_FALSE(window->isVisible());
  const int stoppedAt = program.state.cardFile.cards.RecordNo();
  QTest::qWait(20);
  EXPECT_EQ(program.state.cardFile.cards.RecordNo(), stoppedAt);
  EXPECT_LT(stoppedAt, kCards + 1);
}

}  // namespace
}  // namespace karteo
