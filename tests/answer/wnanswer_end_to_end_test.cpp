// SPDX-License-Identifier: GPL-3.0-or-later
// A learner opens an example card file, learns five cards through an answer window with the
// keyboard, saves and opens it again: every judgement the window gave is in the files.
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <filesystem>
#include <string>

#include "answer_window_fixture.h"
#include "storage/card_file_open.h"
#include "storage/card_file_save.h"

namespace karteo::testing {
namespace {

// Types the text key by key, also the letters beyond ASCII that QTest's key clicks refuse.
void TypeText(QWidget* widget, const QString& text) {
  for (const QChar character : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(character));
    QApplication::sendEvent(widget, &release);
  }
}

const std::filesystem::path kExamples =
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "examples";

class AnswerEndToEndTest : public AnswerWindowTest {
 protected:
  // Copies an example card file into the temporary directory and opens it.
  void OpenExample(const std::string& folder, const std::string& name) {
    std::filesystem::copy(kExamples / folder, dir.path() / folder,
                          std::filesystem::copy_options::recursive);
    cardTablePath = (dir.path() / folder / (name + ".tbo")).string();
    program.state.cardFile.programSettingsPath = program.state.programSettingsPath;
    ASSERT_TRUE(OpenCardFile(program.state.cardFile, cardTablePath, dialogs, random, clock).opened);
  }
  void PassNavigationCards() {
    while (window->Session().NavigationDisplay() ||
           IsNavigationCard(program.state.cardFile.cards, CurrentRecord())) {
      clock.AdvanceMilliseconds(JudgementLock::kHoldMilliseconds);
      Click("BtWeissIch");
    }
  }
  // Saves, opens the file again and gives the newest answer of each card, in the order given.
  std::string NewestAnswersOnDisk(const std::vector<int>& records) {
    window->close();
    EXPECT_TRUE(SaveCardFile(program.state.cardFile, dialogs).AllSaved());
    CardFile reopened;
    reopened.programSettingsPath = program.state.programSettingsPath;
    EXPECT_TRUE(OpenCardFile(reopened, cardTablePath, dialogs, random, clock).opened);
    std::string answers;
    for (int record : records) answers += CardView(reopened.cards, record).YesNoRow().substr(0, 1);
    return answers;
  }

  // Notes the judgement a card is about to get; a card shown again keeps only its last one.
  void Judging(int record, char judgement) {
    for (std::size_t i = 0; i < records.size(); ++i) {
      if (records[i] != record) continue;
      records.erase(records.begin() + static_cast<std::ptrdiff_t>(i));
      given.erase(i, 1);
      break;
    }
    records.push_back(record);
    given.push_back(judgement);
  }

  std::string cardTablePath;
  // The cards judged, in the order of their last judgement, and that judgement of each.
  std::vector<int> records;
  std::string given;
};

TEST_F(AnswerEndToEndTest, FiveCardsCopyTypedAreSavedKnown) {
  OpenExample("tipp", "rapid");
  Setting("Show", "Tipp", "1");
  BuildWindows();
  ShowWindow();
  ASSERT_TRUE(tipp->isVisible());
  PassNavigationCards();
  auto* input = In<QPlainTextEdit>(*tipp, "RichEditTipp");
  for (int card = 0; card < 5; ++card) {
    PassNavigationCards();
    const int record = CurrentRecord();
    Judging(record, 'w');
    const QString text = window->RichEditTextKarte->toPlainText();
    ASSERT_FALSE(text.isEmpty());
    clock.Advance(7);
    TypeText(input, text);
    EXPECT_NE(CurrentRecord(), record);
  }
  EXPECT_EQ(NewestAnswersOnDisk(records), given);
  EXPECT_TRUE(std::filesystem::exists(cardTablePath));
}

TEST_F(AnswerEndToEndTest, FiveCardsRevealedAndJudgedFromTheComparisonInputAreSaved) {
  OpenExample("beispiel", "beispiel");
  Setting("Show", "Input", "1");
  BuildWindows();
  ShowWindow();
  ASSERT_TRUE(vgl->isVisible());
  QApplication::setActiveWindow(vgl.get());
  for (char judgement : std::string("wfwwf")) {
    PassNavigationCards();
    const int record = CurrentRecord();
    Judging(record, judgement);
    clock.Advance(7);
    Type("ab  ");  // two spaces at the end turn the card and move to "weiß ich"
    ASSERT_EQ(window->Session().ShownSide(), CardSide::kBack);
    if (judgement == 'f') QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  }
  EXPECT_EQ(NewestAnswersOnDisk(records), given);
}

TEST_F(AnswerEndToEndTest, FiveChoicesTickedWithTheKeyboardAreSaved) {
  CardFileBuilder builder;
  builder.AddMany(8, 1, [](TestCard card, int i) {
    return card.Sides("Frage " + std::to_string(i) + ": A, B oder C?", "B");
  });
  cardTablePath = builder.Write(dir.path().string(), "auswahl");
  program.state.cardFile.programSettingsPath = program.state.programSettingsPath;
  ASSERT_TRUE(OpenCardFile(program.state.cardFile, cardTablePath, dialogs, random, clock).opened);
  Setting("Show", "Select", "1");
  Setting("SEL", "i", "1");
  BuildWindows();
  ShowWindow();
  ASSERT_TRUE(wahl->isVisible());
  QApplication::setActiveWindow(wahl.get());
  QApplication::processEvents();
  for (char judgement : std::string("wwfwf")) {
    PassNavigationCards();  // the home card the window does not ask
    const int record = CurrentRecord();
    Judging(record, judgement);
    clock.Advance(7);
    SCOPED_TRACE("choice " + given);
    // Tick B for a right answer, C for a wrong one, and press the focused button with Space.
    QWidget* box = In<QWidget>(*wahl, judgement == 'w' ? "CheckBox1" : "CheckBox2");
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    ASSERT_EQ(QApplication::focusWidget(), In<QWidget>(*wahl, "BitBtnMehrfach"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    if (judgement == 'f') {
      ASSERT_EQ(QApplication::focusWidget(), In<QWidget>(*wahl, "BitBtnLerneIch"));
      clock.AdvanceMilliseconds(JudgementLock::kHoldMilliseconds);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    }
    EXPECT_FALSE(window->Session().ChoiceErrorPending());
  }
  EXPECT_EQ(NewestAnswersOnDisk(records), given);
}

}  // namespace
}  // namespace karteo::testing
