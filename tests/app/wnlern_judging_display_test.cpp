// SPDX-License-Identifier: GPL-3.0-or-later
// On a real X server with a window manager: a double click or a held key judges one card
// only, on every control that judges: the learning window's buttons and keys, the comparison
// input's buttons, the choice window and copy-typing.
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWindow>
#include <functional>

#include "learning_shell_fixture.h"
#include "program/judgement_lock.h"

namespace karteo::testing {
namespace {

// The gap between the two clicks of a quick double click, and between two repeats of a held
// key (thirty a second).
constexpr int kDoubleClickGap = 40;
constexpr int kRepeatGap = 33;
constexpr int kRepeats = 45;  // a key held for 1.5 s

class JudgingDisplayTest : public LearningShellTest {
 protected:
  void StartLearning(const CardFileBuilder& cards, const Settings& settings = {}) {
    StartProgram();
    OpenCards(cards, settings);
    Learn();
    QTest::qWait(300);  // the learning window's timer has handed the focus on
  }
  // Clicks the control as the learner does, with the pointer.
  static void Click(QWidget* control) {
    ASSERT_TRUE(control->isVisible() && control->isEnabled())
        << control->objectName().toStdString();
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
  }
  // Time passes for the program's clock and for the window system alike.
  void Wait(int milliseconds) {
    clock.AdvanceMilliseconds(static_cast<std::uint64_t>(milliseconds));
    QTest::qWait(milliseconds);
  }
  // Five double clicks, each judging one card.
  void DoubleClicks(const std::function<QWidget*()>& control) {
    for (int pair = 0; pair < 5; ++pair) {
      SCOPED_TRACE(pair);
      const long before = Presented();
      Click(control());
      Wait(kDoubleClickGap);
      Click(control());
      EXPECT_EQ(Presented(), before + 1);
      Wait(static_cast<int>(JudgementLock::kHoldMilliseconds) + 50);
    }
  }
  // Holds the key down on the window that has the focus: the first press, then the repeats
  // that the keyboard sends while the key is down, then the release.
  void Hold(Qt::Key key, const QString& text = QString()) {
    QWidget* focused = QApplication::focusWidget();
    QWindow* window =
        focused != nullptr ? focused->window()->windowHandle() : QGuiApplication::focusWindow();
    ASSERT_NE(window, nullptr);
    QTest::simulateEvent(window, true, key, Qt::NoModifier, text, false);
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
      Wait(kRepeatGap);
      QTest::simulateEvent(window, false, key, Qt::NoModifier, text, true);
      QTest::simulateEvent(window, true, key, Qt::NoModifier, text, true);
    }
    QTest::simulateEvent(window, false, key, Qt::NoModifier, text, false);
    Wait(static_cast<int>(JudgementLock::kHoldMilliseconds) + 50);
  }
  void Focus(QWidget* control) {
    control->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(control->window()));
    control->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([control] { return QApplication::focusWidget() == control; }))
        << QApplication::focusWidget()->objectName().toStdString() << " in "
        << QApplication::activeWindow()->objectName().toStdString();
  }
};

TEST_F(JudgingDisplayTest, ADoubleClickOnTheLearningWindowsButtonsJudgesOneCard) {
  StartLearning(Cards(30, "Frage", "Antwort"));
  for (const char* name : {"BtWeissIch", "BtLerneIch"}) {
    SCOPED_TRACE(name);
    DoubleClicks([this, name] { return In<QToolButton>(Learning(), name); });
  }
}

TEST_F(JudgingDisplayTest, AHeldEnterOrDeleteInTheLearningWindowJudgesOneCard) {
  StartLearning(Cards(30, "Frage", "Antwort"));
  Learning().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Learning()));
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Delete}) {
    const long before = Presented();
    Hold(key, key == Qt::Key_Return ? QStringLiteral("\r") : QString());
    EXPECT_EQ(Presented(), before + 1) << key;
  }
}

TEST_F(JudgingDisplayTest, TheComparisonInputsButtonsJudgeOneCardPerDoubleClickOrHeldKey) {
  StartLearning(Cards(40, "Frage", "Antwort"), {{{"Show", "Input"}, "1"}});
  ASSERT_TRUE(Comparison().isVisible());
  for (const char* name : {"BitBtnWeissIch", "BitBtnLerneIch"}) {
    SCOPED_TRACE(name);
    DoubleClicks([this, name] { return In<QPushButton>(Comparison(), name); });
    Focus(In<QPushButton>(Comparison(), name));
    const long before = Presented();
    Hold(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(Presented(), before + 1);
  }
}

TEST_F(JudgingDisplayTest, TheChoiceWindowJudgesOneCardPerDoubleClickOrHeldKey) {
  StartLearning(Cards(40, "A, B oder C?", "B"), {{{"Show", "Select"}, "1"}, {{"SEL", "i"}, "1"}});
  ASSERT_TRUE(Choice().isVisible());
  DoubleClicks([this] { return In<QToolButton>(Choice(), "SpeedButtonB"); });

  // The ticked box and Enter held on the check button.
  Click(In<QCheckBox>(Choice(), "CheckBox1"));
  Focus(In<QPushButton>(Choice(), "BitBtnMehrfach"));
  const long before = Presented();
  Hold(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(Presented(), before + 1);
}

TEST_F(JudgingDisplayTest, AKeyHeldInCopyTypingTypesOnceAndJudgesNoFurtherCard) {
  StartLearning(Cards(20, "aaaa", "Antwort"), {{{"Show", "Tipp"}, "1"}});
  ASSERT_TRUE(Typing().isVisible());
  auto* input = In<QPlainTextEdit>(Typing(), "RichEditTipp");
  Focus(input);
  QTest::keyClicks(input, "aaa");
  const long before = Presented();
  // Held, the key would type the rest of this card and of the cards after it.
  Hold(Qt::Key_A, QStringLiteral("a"));
  EXPECT_EQ(input->toPlainText(), "aaaa");
  EXPECT_EQ(Presented(), before);
  // The key that ends the text judges the card.
  QTest::keyClick(input, Qt::Key_Space, Qt::NoModifier);
  EXPECT_EQ(Presented(), before + 1);
}

}  // namespace
}  // namespace karteo::testing
