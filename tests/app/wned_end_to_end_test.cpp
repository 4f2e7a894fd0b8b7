// SPDX-License-Identifier: GPL-3.0-or-later
// A learner writes a card file in the editor with the keyboard only, and what was typed is on
// disk after the program ends; the program's end also stores a card still being typed.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <filesystem>

#include "browse/wnsuch.h"
#include "browse/wntab.h"
#include "editor/wned.h"
#include "editor/wnlink.h"
#include "learning/wnlern.h"
#include "shell_fixture.h"
#include "storage/card_file_open.h"
#include "storage/card_schema.h"
#include "support/card_file_builder.h"

namespace karteo {
namespace {

using testing::FieldOf;

class EditorEndToEndTest : public testing::ShellTest {
 protected:
  EditorEndToEndTest() {
    CreateWindows();
    ShowMain();
  }
  TF_wned& Editor() { return windows->Editor(); }
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target != nullptr ? target : &Editor(), key, modifiers);
  }
  void Type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
  // Writes a card file of three cards and opens it; returns its card table.
  std::string OpenThreeCards() {
    std::filesystem::create_directories(home.path() / "k");
    const std::string cardTable = testing::CardFileBuilder().AddCards(3).Write(home.File("k"), "k");
    main->OpenCardFileDirectly(cardTable);
    return cardTable;
  }
  // Shows the editor, active, with the keys at the end of the front side.
  void ShowEditorForTyping() {
    Editor().Show();
    QApplication::setActiveWindow(&Editor());
    Editor().RichEditKarteVorne->setFocus();
    Editor().RichEditKarteVorne->moveCursor(QTextCursor::End);
  }
  // The card file on disk, opened afresh.
  CardFile Reopened(const std::string& cardTable) {
    CardFile file;
    file.programSettingsPath = program.state.programSettingsPath;
    testing::RecordingDialogs quiet;
    EXPECT_TRUE(OpenCardFile(file, cardTable, quiet, random, clock).opened);
    return file;
  }
  std::vector<std::string> Column(const CardFile& file, const char* column) {
    std::vector<std::string> values;
    for (int r = 2; r < file.cards.RecordCount(); ++r)
      values.push_back(FieldOf(file.cards, r, column));
    return values;
  }
};

TEST_F(EditorEndToEndTest, TwentyCardsWrittenWithTheKeyboardAreOnDiskAfterTheProgramEnds) {
  testing::WhenModalShows([this](QWidget*) {
    windows->NewCardFile().EditBoxVerzeichnis->setText("Englisch");
    windows->NewCardFile().BitBtnOK->click();
  });
  main->MFileNew->trigger();
  ASSERT_TRUE(Editor().isVisible());
  QApplication::setActiveWindow(&Editor());
  ASSERT_EQ(Editor().EditID->text(), "000001");
  const std::string cardTable = program.state.cardFile.cardTablePath;

  for (int k = 1; k <= 20; ++k) {
    Press(Qt::Key_N, Qt::AltModifier);
    Type(QString("Frage %1").arg(k));
    Press(Qt::Key_Y, Qt::ControlModifier);
    Type(QString("Antwort %1").arg(k));
    Press(Qt::Key_Y, Qt::ControlModifier);
    Press(Qt::Key_F2);
  }
  // Card "Frage 5" (the sixth record of cards) goes to the end; "Frage 1" is marked.
  Press(Qt::Key_Home, Qt::ControlModifier);
  for (int k = 0; k < 5; ++k) Press(Qt::Key_F2);
  ASSERT_EQ(Editor().RichEditKarteVorne->toPlainText(), "Frage 5");
  Press(Qt::Key_X, Qt::AltModifier);
  Press(Qt::Key_End, Qt::ControlModifier);
  Press(Qt::Key_V, Qt::AltModifier);
  Press(Qt::Key_Home, Qt::ControlModifier);
  Press(Qt::Key_F2);
  ASSERT_EQ(Editor().RichEditKarteVorne->toPlainText(), "Frage 1");
  Press(Qt::Key_D, Qt::AltModifier);
  Press(Qt::Key_F4, Qt::AltModifier);
  ASSERT_FALSE(Editor().isVisible());

  main->TbSave->click();
  ASSERT_FALSE(program.state.cardFile.changed);
  EXPECT_TRUE(main->close());

  const CardFile file = Reopened(cardTable);
  std::vector<std::string> fronts = {std::string(FirstCardQuestion())};
  std::vector<std::string> backs;
  for (int k : {2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 5}) {
    fronts.push_back("Frage " + std::to_string(k));
    backs.push_back("Antwort " + std::to_string(k));
  }
  EXPECT_EQ(Column(file, "Question"), fronts);
  std::vector<std::string> answers = Column(file, "Answer");
  answers.erase(answers.begin());
  EXPECT_EQ(answers, backs);
  EXPECT_EQ(Column(file, "ID").back(), "000006");
  EXPECT_EQ(file.linkIndex.RecordCount(), file.cards.RecordCount());

  // Then learn one of them.
  CreateWindows();
  ShowMain();
  main->OpenCardFileDirectly(cardTable);
  main->LernAuswahlExecute();
  TF_wnlern& learning = windows->Learning();
  ASSERT_TRUE(learning.isVisible());
  // The home card comes first and takes no judgement; the card after it does.
  for (int step = 0; step < 2; ++step) {
    clock.Advance(7);
    learning.BtHand->click();
    learning.BtWeissIch->click();
  }
  learning.close();
  main->TbSave->click();
  int judged = 0;
  for (const std::string& row : Column(Reopened(cardTable), "YesNoRow")) judged += row[0] == 'w';
  EXPECT_EQ(judged, 1);
  EXPECT_FALSE(program.state.cardFile.changed);
}

TEST_F(EditorEndToEndTest, EndingTheProgramWhileTypingStoresTheCardAndOffersToSaveIt) {
  const std::string cardTable = OpenThreeCards();
  ShowEditorForTyping();
  Type(" getippt");
  dialogs.Answer(true);  // save before ending
  EXPECT_TRUE(main->close());
  EXPECT_EQ(
      Column(Reopened(cardTable), "Question").back(),
      FieldOf(testing::CardFileBuilder().AddCards(3).CardTable(), 4, "Question") + " getippt");
}

TEST_F(EditorEndToEndTest, TheSearchAndTheOverviewTableMoveTheEditorAndALinkFindsItsTarget) {
  std::filesystem::create_directories(home.path() / "k");
  testing::CardFileBuilder builder;
  builder.Add(testing::TestCard(7, "Paris ist eine Stadt", "Hauptstadt"));
  builder.Add(testing::TestCard(8, "Der Fluss", "Seine"));
  builder.Add(testing::TestCard(9, "Das Land", "Frankreich"));
  builder.Add(testing::TestCard(10, "Die Sprache", "Französisch"));
  const std::string cardTable = builder.Write(home.File("k"), "k");
  main->OpenCardFileDirectly(cardTable);
  Editor().Show();
  // The scroll bar's value is a record number: 2 is the first card after the start sentinel, here
  // 000007.
  Editor().ScrollBarEditor->setValue(2);
  ASSERT_EQ(Editor().EditID->text(), "000007");

  // "Paris" is to link to the card about the country, found by the search.
  QTextCursor selection = Editor().RichEditKarteVorne->textCursor();
  selection.setPosition(0);
  // Positions 0 to 5 cover the five letters of "Paris", which become the text of the link.
  selection.setPosition(5, QTextCursor::KeepAnchor);
  Editor().RichEditKarteVorne->setTextCursor(selection);
  Editor().MHyperlink->trigger();
  ASSERT_TRUE(Editor().LinkDialog().isVisible());
  Editor().CardSearch->click();
  TF_wnsuch& search = windows->Search();
  ASSERT_TRUE(search.isVisible());
  // Matches "Frankreich" on card 9 in spite of the capital letter.
  search.EditString1->setText("frank");
  search.BitBtnStart->click();
  ASSERT_EQ(Editor().EditID->text(), "000009");
  // The target is the card the editor shows at this click, 000009. The link goes into the card the
  // dialog was opened from, and the editor returns to that card.
  Editor().LinkDialog().BitBtnLink->click();
  EXPECT_EQ(Editor().EditID->text(), "000007");
  EXPECT_EQ(FieldOf(program.state.cardFile.cards, 2, "Question"),
            "<a href=\"000009\">Paris</a> ist eine Stadt");

  // "Weitersuchen" goes on from the card found last.
  search.EditString1->setText("e");
  // "e" occurs on every one of the four cards, so a new start finds the first card, 000007, and
  // the next search must give 000008.
  search.BitBtnStart->click();
  ASSERT_EQ(Editor().EditID->text(), "000007");
  Editor().MSearchNext->trigger();
  EXPECT_EQ(Editor().EditID->text(), "000008");
  search.close();

  // The overview table opens on the card shown; its second line opens the next card.
  Editor().BitBtnTabelle->click();
  TF_wntab& table = windows->Overview();
  ASSERT_TRUE(table.isVisible());
  // Card 000008 is the second card and so record 3, as the start sentinel is record 1.
  EXPECT_EQ(table.Position(), 3);
  // Rows count from 0 and row 0 holds card 000008, so row 1 is card 000009.
  table.StringGridTab->setCurrentCell(1, 0);
  table.BitBtnEditor->click();
  EXPECT_EQ(Editor().EditID->text(), "000009");
  EXPECT_TRUE(table.isVisible());
}

// Alt with a letter is a command key: one whose command is disabled (nothing in the card
// clipboard; no deleting beside the learning window) types nothing into the card.
TEST_F(EditorEndToEndTest, ADisabledAltCommandTypesNothingIntoTheCard) {
  OpenThreeCards();
  program.state.handoverFlag = true;
  program.state.handoverCardId = 2;
  ShowEditorForTyping();
  ASSERT_FALSE(Editor().MCardPaste->isEnabled());
  ASSERT_FALSE(Editor().MCardDelete->isEnabled());
  const QString front = Editor().RichEditKarteVorne->toPlainText();
  Press(Qt::Key_V, Qt::AltModifier);
  Press(Qt::Key_D, Qt::AltModifier);
  EXPECT_EQ(Editor().RichEditKarteVorne->toPlainText(), front);
  EXPECT_FALSE(Editor().HasUnsavedCard());
  Editor().close();
  EXPECT_FALSE(program.state.cardFile.changed);
}

// Karten -> Editor beside the open overview table starts on the card selected in the table.
TEST_F(EditorEndToEndTest, TheEditorOpenedBesideTheOverviewTableStartsOnItsSelectedCard) {
  std::filesystem::create_directories(home.path() / "k");
  main->OpenCardFileDirectly(testing::CardFileBuilder().AddCards(6).Write(home.File("k"), "k"));
  main->MTabelle->trigger();
  TF_wntab& table = windows->Overview();
  ASSERT_TRUE(table.isVisible());
  table.StringGridTab->setCurrentCell(2, 0);
  ASSERT_TRUE(main->MEditor->isEnabled());
  main->MEditor->trigger();
  ASSERT_TRUE(Editor().isVisible());
  EXPECT_EQ(Editor().EditScrollPos->text(), "3");
  EXPECT_EQ(Editor().EditID->text().toStdString(), FieldOf(program.state.cardFile.cards, 4, "ID"));
}

// Ctrl+S right after typing saves the card file with what was typed.
TEST_F(EditorEndToEndTest, CtrlSRightAfterTypingSavesWhatWasTyped) {
  const std::string cardTable = OpenThreeCards();
  ShowEditorForTyping();
  Type("!");
  EXPECT_TRUE(Editor().MSaveAll->isEnabled());
  Press(Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(program.state.cardFile.changed);
  EXPECT_FALSE(Editor().MSaveAll->isEnabled());
  EXPECT_EQ(Column(Reopened(cardTable), "Question").back(),
            FieldOf(testing::CardFileBuilder().AddCards(3).CardTable(), 4, "Question") + "!");
}

}  // namespace
}  // namespace karteo
