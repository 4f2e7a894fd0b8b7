// SPDX-License-Identifier: GPL-3.0-or-later
// The learning window's companions among the program's windows: the comparison input opens
// the editor's character table and takes its characters, the swap-sides control and the choice
// boxes answer their accessible toggle as a click, and every window names itself in its title.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include "analysis/dldata.h"
#include "editor/wned.h"
#include "editor/wnsign.h"
#include "learning_shell_fixture.h"

namespace karteo::testing {
namespace {

class CompanionsTest : public LearningShellTest {
 protected:
  // Toggles the control through its accessible action, as a screen reader or a switch does.
  static void ToggleAccessibly(QWidget* control) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(accessible, nullptr);
    QAccessibleActionInterface* actions = accessible->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()))
        << control->objectName().toStdString();
    actions->doAction(QAccessibleActionInterface::toggleAction());
  }
};

TEST_F(CompanionsTest, TheComparisonInputsCharacterButtonOpensTheTableThatTypesIntoIt) {
  StartProgram();
  OpenCards(Cards(12, "Wer?",
                  "Das M\xe4"
                  "dchen"),
            {{{"Show", "Input"}, "1"}});
  Learn();
  auto* sign = In<QPushButton>(Comparison(), "BitBtnSign");
  ASSERT_TRUE(sign->isEnabled());
  sign->click();
  TF_wnsign& table = windows->Editor().CharacterTable();
  ASSERT_TRUE(table.isVisible());

  auto* input = In<QPlainTextEdit>(Comparison(), "RichEditVgl");
  input->setPlainText("Mdchen");
  QTextCursor caret = input->textCursor();
  caret.setPosition(1);
  input->setTextCursor(caret);
  int umlaut = -1;
  for (int row = 0; row < table.ZeichenTabelle->rowCount(); ++row) {
    if (table.ZeichenTabelle->item(row, 1)->text() == QString::fromUtf8("ä")) umlaut = row;
  }
  ASSERT_GE(umlaut, 0);
  table.ZeichenTabelle->selectRow(umlaut);
  table.BitBtnOK->click();
  EXPECT_EQ(input->toPlainText(), QString::fromUtf8("Mädchen"));

  // Closed, the input takes none.
  In<QPushButton>(Comparison(), "BitBtnClose")->click();
  table.BitBtnOK->click();
  EXPECT_EQ(input->toPlainText(), QString::fromUtf8("Mädchen"));
}

TEST_F(CompanionsTest, TheSwapControlToggledAccessiblySwapsTheSides) {
  StartProgram();
  OpenCards(Cards(12, "Frage", "Antwort"));
  Learn();
  QToolButton* swap = In<QToolButton>(Learning(), "SpeedButtonTausch");
  ToggleAccessibly(swap);
  EXPECT_TRUE(Learning().Session().Inverse());
  EXPECT_TRUE(swap->isChecked());
  EXPECT_EQ(swap->toolTip(), QString::fromUtf8("Karten statt invers normal anzeigen"));
  EXPECT_EQ(Learning().RichEditTextKarte->toPlainText(), "Antwort");
  ToggleAccessibly(swap);
  EXPECT_FALSE(Learning().Session().Inverse());
  EXPECT_EQ(Learning().RichEditTextKarte->toPlainText(), "Frage");
}

TEST_F(CompanionsTest, AChoiceBoxTickedAccessiblyEnablesTheCheck) {
  StartProgram();
  OpenCards(Cards(12, "A, B oder C?", "B"), {{{"Show", "Select"}, "1"}, {{"SEL", "i"}, "1"}});
  Learn();
  auto* check = In<QPushButton>(Choice(), "BitBtnMehrfach");
  ASSERT_FALSE(check->isEnabled());
  ToggleAccessibly(In<QCheckBox>(Choice(), "CheckBox1"));
  EXPECT_TRUE(check->isEnabled());
  const long before = Presented();
  check->click();
  EXPECT_EQ(Presented(), before + 1);
  EXPECT_EQ(In<QLineEdit>(Choice(), "StatusBarSelect")->text(), "Antwort war richtig");
}

TEST_F(CompanionsTest, EveryWindowNamesItselfInItsTitle) {
  StartProgram();
  OpenCards(Cards(12, "Frage", "Antwort"), kEveryCompanion);
  Learn();
  // The first card is unworked: the statistics view has no card to name.
  ASSERT_TRUE(windows->CardStatistics().isVisible());
  for (QWidget* window : QApplication::topLevelWidgets()) {
    const Qt::WindowType type = window->windowType();
    if (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool) continue;
    if (window->objectName().isEmpty()) continue;  // the toolkit's own helpers
    EXPECT_FALSE(window->windowTitle().isEmpty()) << window->objectName().toStdString();
  }
}

}  // namespace
}  // namespace karteo::testing
