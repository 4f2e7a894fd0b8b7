// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the program shell's windows can be read whole at the windows' default sizes,
// and every picture button has a name.
#include <QPushButton>
#include <QStatusBar>
#include <QTextEdit>

#include "app/dlok.h"
#include "app/dlprogr.h"
#include "app/dlyesno.h"
#include "app/fr_begin.h"
#include "app/wnplay.h"
#include "shell_fixture.h"
#include "support/readable_controls.h"

namespace karteo {
namespace {

using testing::CutTexts;
using testing::TextsSmallerThanMenus;
using testing::UnnamedButtons;
using testing::WhenModalShows;

using Names = std::vector<std::string>;

// The checks return lists of names, and an empty list means nothing was found. Comparing with
// Names{} rather than testing for emptiness makes a failure print the entries.
class ReadableTextsTest : public testing::ShellTest {
 protected:
  ReadableTextsTest() {
    RegisterLearningWindow();
    CreateWindows();
    ShowMain();
  }
};

TEST_F(ReadableTextsTest, TheMainWindowAndItsStartFrameShowEveryTextWhole) {
  EXPECT_EQ(CutTexts(main), Names{});
}

TEST_F(ReadableTextsTest, NoTextOfTheMainWindowIsSmallerThanItsMenus) {
  EXPECT_EQ(TextsSmallerThanMenus(main), Names{});
}

TEST_F(ReadableTextsTest, EveryButtonOfTheMainWindowAndTheStartFrameHasAName) {
  EXPECT_EQ(UnnamedButtons(main), Names{});
  // The empty list above accepts whatever name a button has; these two lines pin the exact
  // wording.
  EXPECT_EQ(main->TbOpen->accessibleName(), "Kartei Schnellauswahl - direkt mit Returntaste");
  EXPECT_EQ(main->SpeedButtonEnde->accessibleName(), "Programm beenden");
}

TEST_F(ReadableTextsTest, TheQuickSelectionShowsEveryTextWhole) {
  // The start value makes the test fail if the window never opens: the handler would not run, and
  // an empty list would pass unnoticed.
  Names cut{"not shown"};
  Names unnamed{"not shown"};
  // Has to be arranged before the click below, because the modal window holds that call until it
  // is closed. The handler measures the open window and then closes it.
  WhenModalShows([&](QWidget* window) {
    cut = CutTexts(window);
    unnamed = UnnamedButtons(window);
    windows->QuickSelection().BitBtnClose->click();
  });
  main->TbOpen->click();
  EXPECT_EQ(cut, Names{});
  EXPECT_EQ(unnamed, Names{});
}

// The message window and the question window grow until a text with a long file name can be
// read to its end.
TEST_F(ReadableTextsTest, TheMessageAndQuestionWindowsShowALongTextWhole) {
  // The middle line ends in 60 letters, a slash and a 44-character file name, 105 characters
  // without a space to break at.
  const std::string text = "Backup nach Datei\n" +
                           ProgramFile(std::string(60, 'k') + "/" + std::string(40, 'v') + ".tb~") +
                           "\nerfolgreich.";
  TF_dlok message(program);
  Names cut{"not shown"};
  Names unnamed{"not shown"};
  WhenModalShows([&](QWidget* window) {
    cut = CutTexts(window);
    unnamed = UnnamedButtons(window);
    message.BitBtnOk->click();
  });
  message.ShowMessage(text);
  EXPECT_EQ(cut, Names{});
  EXPECT_EQ(unnamed, Names{});

  TF_dlyesno question(program);
  // Set back, as the message window has already overwritten it with its own result.
  cut = {"not shown"};
  WhenModalShows([&](QWidget* window) {
    cut = CutTexts(window);
    question.BitBtnNein->click();
  });
  question.Ask(text);
  EXPECT_EQ(cut, Names{});
}

TEST_F(ReadableTextsTest, AShortMessageKeepsTheHeightItsCallerGave) {
  TF_dlok message(program);
  int height = 0;
  WhenModalShows([&](QWidget*) {
    height = message.height();
    message.BitBtnOk->click();
  });
  message.ShowMessage("\nLernen ist erst ab\n10 Karten möglich.", 20);
  // The caller's 20 is added to the base height and nothing more, so a text that already fits must
  // not make the window grow.
  EXPECT_EQ(height, message.baseHeight + 20);
}

TEST_F(ReadableTextsTest, TheMediaPlayerShowsALongFileNameShortenedAndWholeInItsHint) {
  program.state.cardFile.settingsPath = home.File("kartei.ini");
  TF_wnplay player(program);
  const std::string file = home.File(std::string(80, 'k') + "/ton.wav");
  player.PlaySound(file);
  QApplication::processEvents();
  // The checks complete each other: a path left at full length would be cut, one shortened at its
  // end would lose "ton.wav", and the hint must hold the whole path.
  EXPECT_EQ(CutTexts(&player), Names{});
  EXPECT_EQ(UnnamedButtons(&player), Names{});
  EXPECT_TRUE(player.StatusBarPlay->currentMessage().endsWith("ton.wav"));
  EXPECT_EQ(player.StatusBarPlay->toolTip().toStdString(), file);
  player.CloseBoth();
}

TEST_F(ReadableTextsTest, TheProgressWindowShowsALongPathShortenedAndWholeInItsHint) {
  TF_dlprogr progress;
  const std::string file = ProgramFile(std::string(90, 'k') + "/vokabeln.tbo");
  // Set before the window is shown, so the path must also fit the width the status bar has once it
  // is on screen. The events processed below let the layout settle before it is measured.
  progress.SetStatus(file);
  progress.Show();
  QApplication::processEvents();
  EXPECT_EQ(CutTexts(&progress), Names{});
  EXPECT_TRUE(progress.StatusBarDatei->currentMessage().endsWith("vokabeln.tbo"));
  EXPECT_EQ(progress.StatusBarDatei->toolTip().toStdString(), file);
  progress.Close();
}

}  // namespace
}  // namespace karteo
