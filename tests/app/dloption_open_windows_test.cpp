// SPDX-License-Identifier: GPL-3.0-or-later
// What OK in "Allgemeine Einstellungen" changes in the windows open beside it: the fonts and
// page colours of every window that shows card sides, and the answer windows' settings, at
// once and not only at their next show.
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <fstream>
#include <functional>

#include "answer/wntipp.h"
#include "answer/wnvgl.h"
#include "app/dloption.h"
#include "editor/wned.h"
#include "learning/wnlern.h"
#include "platform/ini_file.h"
#include "shell_fixture.h"
#include "support/card_file_builder.h"
#include "support/recording_media.h"

namespace karteo {
namespace {

using testing::CardFileBuilder;
using testing::TestCard;
using testing::WhenModalShows;

const QColor kChosenFront(0x10, 0x20, 0x30);
const QColor kChosenBack(0x40, 0x50, 0x60);

QColor PageOf(const QWidget* widget) { return widget->palette().color(QPalette::Base); }

class OptionsInOpenWindowsTest : public testing::ShellTest {
 protected:
  // The program's windows with recording media, a card file of twelve cards open and the
  // learning window on screen; with typing, copy-typing starts with it.
  void StartLearning(bool typing) {
    ProgramWindowsOptions options;
    options.dialogs = &dialogs;
    options.clock = &clock;
    options.random = &random;
    options.media = &media;
    windows = std::make_unique<ProgramWindows>(program, options);
    main = &windows->Main();
    ShowMain();
    CardFileBuilder builder;
    builder.AddMany(12, 1, [](TestCard card, int) { return card.Sides("Hallo", "Das Haus"); });
    const std::string cardTable = builder.Write(home.path().string(), "kartei");
    if (typing) IniFile(home.File("kartei.ini")).WriteString("Show", "Tipp", "1");
    main->OpenCardFileDirectly(cardTable);
    ASSERT_TRUE(program.state.cardFile.open);
    main->LernAuswahlExecute();
    ASSERT_TRUE(Learning().isVisible());
  }
  void OpenComparisonInput() {
    Learning().findChild<QToolButton*>("SpeedButtonInput")->click();
    ASSERT_TRUE(windows->Comparison().isVisible());
  }
  // Shows the options, lets `change` work the controls, and presses OK.
  void ChangeOptions(const std::function<void(TF_dloption&)>& change) {
    TF_dloption& options = windows->Options();
    options.Show();
    change(options);
    QTest::mouseClick(options.BitBtnOK, Qt::LeftButton);
    ASSERT_FALSE(options.isVisible());
  }
  // Both page colours chosen in their colour dialogs.
  static void ChoosePageColours(TF_dloption& options) {
    for (const auto& [button, colour] : {std::pair{options.BitBtnColorVorne, kChosenFront},
                                         std::pair{options.BitBtnColorHinten1, kChosenBack}}) {
      WhenModalShows([colour](QWidget* modal) {
        auto* colours = qobject_cast<QColorDialog*>(modal);
        ASSERT_NE(colours, nullptr);
        colours->setCurrentColor(colour);
        colours->accept();
      });
      QTest::mouseClick(button, Qt::LeftButton);
    }
  }
  TF_wnlern& Learning() const { return windows->Learning(); }
  QPlainTextEdit* ComparisonInput() const { return windows->Comparison().RichEditVgl; }
  QPlainTextEdit* TypingInput() const { return windows->Typing().RichEditTipp; }

  testing::RecordingMedia media;
};

TEST_F(OptionsInOpenWindowsTest, OkGivesTheLearningWindowComparisonInputAndEditorTheNewPages) {
  StartLearning(false);
  OpenComparisonInput();
  TF_wned& editor = windows->Editor();
  ASSERT_FALSE(editor.isVisible());
  ChangeOptions([this, &editor](TF_dloption& options) {
    ChoosePageColours(options);
    // The colours are held at once, yet the open windows change with OK.
    EXPECT_NE(PageOf(ComparisonInput()), kChosenBack);
    EXPECT_NE(PageOf(editor.RichEditKarteVorne), kChosenFront);
  });
  EXPECT_EQ(PageOf(Learning().RichEditTextKarte), kChosenFront);  // the question side
  EXPECT_EQ(PageOf(ComparisonInput()), kChosenBack);              // the side that answers
  // The editor takes them whether it is on screen or not.
  EXPECT_EQ(PageOf(editor.RichEditKarteVorne), kChosenFront);
  EXPECT_EQ(PageOf(editor.RichEditKarteHinten), kChosenBack);
}

TEST_F(OptionsInOpenWindowsTest, OkGivesTheTypingInputTheNewBackPage) {
  StartLearning(true);
  ASSERT_TRUE(windows->Typing().isVisible());
  ChangeOptions(ChoosePageColours);
  EXPECT_EQ(PageOf(TypingInput()), kChosenBack);  // always the back side's
}

TEST_F(OptionsInOpenWindowsTest, ThreeRevealSpacesCountAtOnceInTheOpenComparisonInput) {
  StartLearning(false);
  OpenComparisonInput();
  ChangeOptions([](TF_dloption& options) { options.ComboBoxLeertasten->setCurrentIndex(1); });
  QTest::keyClicks(ComparisonInput(), "Haus  ");
  EXPECT_EQ(Learning().Session().ShownSide(), CardSide::kFront);
  QTest::keyClicks(ComparisonInput(), " ");
  EXPECT_EQ(Learning().Session().ShownSide(), CardSide::kBack);
}

TEST_F(OptionsInOpenWindowsTest, CopyCursorAndErrorSoundCountAtOnceInTheOpenTypingWindow) {
  std::ofstream(ProgramFile("fehler.wav")) << "RIFF";
  StartLearning(true);
  ASSERT_TRUE(windows->Typing().isVisible());
  QTest::keyClicks(TypingInput(), "Hx");
  EXPECT_TRUE(media.sounds.empty());  // no error sound chosen yet
  EXPECT_EQ(Learning().RichEditTextKarte->textCursor().selectedText(), "a");  // the copy cursor

  ChangeOptions([](TF_dloption& options) {
    options.CheckBoxCursor->setChecked(false);
    options.EditSound->setText("fehler.wav");
  });
  QTest::keyClicks(TypingInput(), "x");
  ASSERT_EQ(media.sounds.size(), 1U);
  EXPECT_EQ(media.sounds[0], ProgramFile("fehler.wav"));
  QTest::keyClicks(TypingInput(), "a");
  EXPECT_EQ(Learning().RichEditTextKarte->textCursor().selectedText(), "");
}

}  // namespace
}  // namespace karteo
