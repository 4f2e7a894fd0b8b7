// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/wnlink.h"

#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>

#include "editor_window_fixture.h"
#include "support/readable_controls.h"

namespace karteo {
namespace {

using testing::EditorWindowTest;

// Drives the link dialog through the editor window: a test selects text on the source card, starts
// the link, moves the editor to another card and then confirms or cancels. Starting puts a
// three-character placeholder before the selection. OK writes an anchor to the card shown at that
// moment, and cancelling takes the placeholder out again. The tests compare both the edits and the
// stored fields, since leaving a card stores its text. Records are positions in the file, not card
// numbers: cards 5, 7, 9, 42 and 50 sit at records 2 to 6.
constexpr int kParisRecord = 3;   // card 000007
constexpr int kTargetRecord = 5;  // card 000042
// Paris starts at character 15, after "Die " (4) and "Hauptstadt " (11), so the selections below
// use start 15 and length 5. Both texts are plain ASCII, which makes stored bytes and edit text
// directly comparable.
constexpr const char* kParisFront = "Die Hauptstadt Paris liegt an der Seine";
constexpr const char* kParisBack = "capitale de la France";

class LinkDialogTest : public EditorWindowTest {
 protected:
  // Comes first in a test: it fills the card file before Open() shows it and leaves the editor on
  // card 000007, the source of the links.
  void OpenOnCards() {
    testing::CardFileBuilder builder;
    builder.Add(testing::TestCard(5, "Fünf", "five"));
    builder.Add(testing::TestCard(7, kParisFront, kParisBack));
    builder.Add(testing::TestCard(9, "Neun", "nine"));
    builder.Add(testing::TestCard(42, "Frankreich", "France"));
    builder.Add(testing::TestCard(50, "Fünfzig", "fifty"));
    Load(builder);
    program.ports.help = &help;
    Open();
    window->ShowRecord(kParisRecord);
  }
  // Selects characters [start, start + length) of a side edit, as the learner does.
  void Select(QPlainTextEdit* side, int start, int length) {
    // textCursor() hands out a copy, so the selection reaches the edit only through
    // setTextCursor(). A length of 0 leaves a bare caret at start.
    QTextCursor cursor = side->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    side->setTextCursor(cursor);
  }
  TF_wnlink& Dialog() { return window->LinkDialog(); }
  template <typename T = QPushButton>
  T* InDialog(const char* name) {
    // findChild matches both type and object name, so a label or line edit must be asked for with
    // its own T. A miss is reported by name and gives null.
    T* control = Dialog().findChild<T*>(name);
    if (control == nullptr) ADD_FAILURE() << "no control " << name;
    return control;
  }
  void StartLink() {
    window->MHyperlink->trigger();
    // Lets the pending show and focus events run, so that visibility and focus can be checked
    // right after this call.
    QApplication::processEvents();
  }
  // The learner moves the editor to the target card, here with the scroll bar.
  void GoToTarget() { window->ScrollBarEditor->setValue(kTargetRecord); }
  QString Front() const { return window->RichEditKarteVorne->toPlainText(); }
  QString Back() const { return window->RichEditKarteHinten->toPlainText(); }

  testing::RecordingHelp help;
};

TEST_F(LinkDialogTest, IsASmallWindowOnTopWithEveryControlNamed) {
  OpenOnCards();
  StartLink();
  EXPECT_TRUE(Dialog().isVisible());
  EXPECT_EQ(Dialog().windowTitle(), "Hyperlink zwischen Karteikarten ");
  EXPECT_TRUE(Dialog().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_FALSE(Dialog().isModal());
  EXPECT_EQ(InDialog("BitBtnLink")->text(), "OK");
  EXPECT_EQ(InDialog("BitBtnLink")->toolTip(),
            "Die jetzt angezeigte Karte (nach Suchen) als Ziel des Links festlegen");
  EXPECT_EQ(InDialog("BitBtnCancel")->text(), "Abbrechen");
  EXPECT_EQ(InDialog<QLabel>("LabelSuchen")->text(),
            "Suchen Sie jetzt bitte die Zielkarte des Links auf");
  EXPECT_EQ(InDialog<QLabel>("LabelBestaetigen")->text(), "--  und bestätigen Sie mit OK");
  EXPECT_EQ(InDialog<QLabel>("LabelQuelle")->text(), "Quelle-Ident");
  EXPECT_EQ(InDialog<QLabel>("LabelLinkText")->text(), "Linktext");
  EXPECT_TRUE(InDialog<QLineEdit>("EditQuelleIdent")->isReadOnly());
  EXPECT_FALSE(InDialog<QLineEdit>("EditLinkText")->isEnabled());
  for (const char* hidden :
       {"EditQuellePos", "EditSelStart", "EditSelLength", "EditActivePageIndex"}) {
    EXPECT_FALSE(InDialog<QLineEdit>(hidden)->isVisible()) << hidden;
  }
  EXPECT_TRUE(testing::UnnamedButtons(&Dialog()).empty());
  EXPECT_TRUE(testing::CutTexts(&Dialog()).empty());
  EXPECT_EQ(QApplication::focusWidget(), InDialog("BitBtnLink"));
  QTest::mouseClick(InDialog("BitBtnHelp"), Qt::LeftButton);
  EXPECT_EQ(help.topics, std::vector<int>{20069});
}

TEST_F(LinkDialogTest, ParisOnCardSevenBecomesALinkToCardFortyTwo) {
  OpenOnCards();
  Select(window->RichEditKarteVorne, 15, 5);
  StartLink();
  EXPECT_FALSE(window->MHyperlink->isEnabled());
  EXPECT_EQ(Front(), "Die Hauptstadt <+>Paris liegt an der Seine");
  EXPECT_EQ(InDialog<QLineEdit>("EditQuelleIdent")->text(), "000007");
  EXPECT_EQ(InDialog<QLineEdit>("EditLinkText")->text(), "Paris");
  // The source is held as record 3, not as card number 7. Start 15 and length 5 describe the text
  // before the placeholder went in; in the edit Paris now begins at 18.
  EXPECT_EQ(InDialog<QLineEdit>("EditQuellePos")->text(), "3");
  EXPECT_EQ(InDialog<QLineEdit>("EditSelStart")->text(), "15");
  EXPECT_EQ(InDialog<QLineEdit>("EditSelLength")->text(), "5");
  EXPECT_EQ(InDialog<QLineEdit>("EditActivePageIndex")->text(), "0");

  GoToTarget();
  ASSERT_EQ(Shown("EditID"), "000042");
  QTest::mouseClick(InDialog("BitBtnLink"), Qt::LeftButton);

  const std::string linked = "Die Hauptstadt <a href=\"000042\">Paris</a> liegt an der Seine";
  EXPECT_FALSE(Dialog().isVisible());
  EXPECT_EQ(Shown("EditID"), "000007");
  EXPECT_EQ(window->PageControlEdit->currentIndex(), TF_wned::kFrontPage);
  EXPECT_EQ(Front(), QString::fromStdString(linked));
  // Field() reads the stored card, so this shows that OK saves the source at once, without a
  // further move or save.
  EXPECT_EQ(Field(kParisRecord, "Question"), linked);
  EXPECT_EQ(Field(kParisRecord, "Answer"), kParisBack);
  EXPECT_EQ(Field(kTargetRecord, "Question"), "Frankreich");
  EXPECT_FALSE(window->CardSave->isEnabled());
  EXPECT_EQ(window->SpeedButtonMarke2->text(), " 2");
  EXPECT_TRUE(window->SpeedButtonGoMarke2->isEnabled());
  EXPECT_TRUE(window->MHyperlink->isEnabled());
  // M2 leads back to the source after further moves.
  GoToTarget();
  QTest::mouseClick(window->SpeedButtonGoMarke2, Qt::LeftButton);
  EXPECT_EQ(Shown("EditID"), "000007");
}

TEST_F(LinkDialogTest, OkWithoutSelectionWritesTheDottedLinkText) {
  OpenOnCards();
  // With nothing selected the link text becomes six dots, and the anchor goes in at the caret:
  // position 4, right behind "Die ".
  Select(window->RichEditKarteVorne, 4, 0);
  StartLink();
  EXPECT_EQ(InDialog<QLineEdit>("EditLinkText")->text(), "......");
  GoToTarget();
  QTest::mouseClick(InDialog("BitBtnLink"), Qt::LeftButton);
  EXPECT_EQ(Field(kParisRecord, "Question"),
            "Die <a href=\"000042\">......</a>Hauptstadt Paris liegt an der Seine");
}

TEST_F(LinkDialogTest, CancelAfterMovingRestoresTheSourceTextExactly) {
  OpenOnCards();
  Select(window->RichEditKarteVorne, 15, 5);
  StartLink();
  GoToTarget();
  // Leaving the source stored its placeholder with the card.
  EXPECT_EQ(Field(kParisRecord, "Question"), "Die Hauptstadt <+>Paris liegt an der Seine");
  QTest::mouseClick(InDialog("BitBtnCancel"), Qt::LeftButton);
  EXPECT_FALSE(Dialog().isVisible());
  EXPECT_EQ(Shown("EditID"), "000007");
  EXPECT_EQ(Front(), kParisFront);
  // Moving away stores whatever the edits still hold, so the stored fields are compared after this
  // move and not before it.
  window->ScrollBarEditor->setValue(kTargetRecord);
  EXPECT_EQ(Field(kParisRecord, "Question"), kParisFront);
  EXPECT_EQ(Field(kParisRecord, "Answer"), kParisBack);
  EXPECT_TRUE(window->MHyperlink->isEnabled());
  EXPECT_EQ(window->SpeedButtonMarke2->text(), " M2");
}

TEST_F(LinkDialogTest, EscapeAndClosingTheWindowCancelToo) {
  OpenOnCards();
  Select(window->RichEditKarteVorne, 15, 5);
  StartLink();
  GoToTarget();
  QTest::keyClick(&Dialog(), Qt::Key_Escape);
  EXPECT_FALSE(Dialog().isVisible());
  EXPECT_EQ(Front(), kParisFront);

  StartLink();
  GoToTarget();
  Dialog().close();
  EXPECT_EQ(Shown("EditID"), "000007");
  EXPECT_EQ(Front(), kParisFront);
}

TEST_F(LinkDialogTest, CancelOnTheBackLeavesTheFrontUntouched) {
  OpenOnCards();
  // The page in front when the link starts decides which side gets the placeholder, so it is
  // switched before the selection and StartLink().
  window->PageControlEdit->setCurrentIndex(TF_wned::kBackPage);
  Select(window->RichEditKarteHinten, 0, 8);
  StartLink();
  EXPECT_EQ(InDialog<QLineEdit>("EditActivePageIndex")->text(), "1");
  EXPECT_EQ(Back(), "<+>capitale de la France");
  EXPECT_EQ(Front(), kParisFront);
  GoToTarget();
  QTest::mouseClick(InDialog("BitBtnCancel"), Qt::LeftButton);
  EXPECT_EQ(window->PageControlEdit->currentIndex(), TF_wned::kBackPage);
  EXPECT_EQ(Back(), kParisBack);
  EXPECT_EQ(Front(), kParisFront);
  window->close();
  EXPECT_EQ(Field(kParisRecord, "Question"), kParisFront);
  EXPECT_EQ(Field(kParisRecord, "Answer"), kParisBack);
}

TEST_F(LinkDialogTest, ALinkStartedOnTheBackGoesIntoTheBack) {
  OpenOnCards();
  window->PageControlEdit->setCurrentIndex(TF_wned::kBackPage);
  Select(window->RichEditKarteHinten, 15, 6);
  StartLink();
  GoToTarget();
  QTest::mouseClick(InDialog("BitBtnLink"), Qt::LeftButton);
  EXPECT_EQ(window->PageControlEdit->currentIndex(), TF_wned::kBackPage);
  EXPECT_EQ(Field(kParisRecord, "Answer"), "capitale de la <a href=\"000042\">France</a>");
  EXPECT_EQ(Field(kParisRecord, "Question"), kParisFront);
}

TEST_F(LinkDialogTest, APlaceholderRemovedByHandNeverCostsText) {
  OpenOnCards();
  Select(window->RichEditKarteVorne, 15, 5);
  StartLink();
  // The learner takes the placeholder out and writes something before the word.
  window->RichEditKarteVorne->activateWindow();
  QTextCursor cursor = window->RichEditKarteVorne->textCursor();
  // Positions 15 to 18 are exactly the three characters of the placeholder; insertText replaces
  // that selection with the new word.
  cursor.setPosition(15);
  cursor.setPosition(18, QTextCursor::KeepAnchor);
  cursor.insertText("schöne ");
  ASSERT_EQ(Front(), "Die Hauptstadt schöne Paris liegt an der Seine");
  GoToTarget();
  // The placeholder is no longer at position 15. OK then removes nothing and inserts the anchor at
  // the stored start, with the link text picked at StartLink(), which is why Paris appears twice
  // in the result.
  QTest::mouseClick(InDialog("BitBtnLink"), Qt::LeftButton);
  // The link stands where the placeholder stood; every word the learner wrote is still there.
  EXPECT_EQ(FromCp1252(Field(kParisRecord, "Question")),
            "Die Hauptstadt <a href=\"000042\">Paris</a>schöne Paris liegt an der Seine");
}

TEST_F(LinkDialogTest, ClosingTheEditorClosesTheDialogAndCleansUpFirst) {
  OpenOnCards();
  Select(window->RichEditKarteVorne, 15, 5);
  StartLink();
  GoToTarget();
  // The editor closes on the target card while card 000007 is stored with its placeholder, so the
  // cancel has to reach back to the source and store its old text.
  window->close();
  EXPECT_FALSE(Dialog().isVisible());
  EXPECT_EQ(Field(kParisRecord, "Question"), kParisFront);
  // Its corner is kept for the next opening.
  const IniFile settings(program.state.cardFile.settingsPath);
  EXPECT_NE(settings.ReadInteger("POS", "xHL", -999), -999);
  EXPECT_NE(settings.ReadInteger("POS", "yHL", -999), -999);
}

TEST_F(LinkDialogTest, OpensAtItsStoredCornerKeptOnTheScreen) {
  OpenOnCards();
  // The same object later reads corners that the dialog has written in between, so the test relies
  // on ReadInteger returning the current values.
  IniFile settings(program.state.cardFile.settingsPath);
  StartLink();
  // The default corner (10, 80) lies on the editor's menu bar: the dialog makes way for it.
  EXPECT_EQ(Dialog().frameGeometry().left(), 10);
  EXPECT_FALSE(Dialog().frameGeometry().intersects(window->frameGeometry()));
  Dialog().close();
  const QRect screen = Dialog().screen()->availableGeometry();
  // Pairs of stored and expected corner: beyond the top left, beyond the bottom right, and well
  // inside. QRect::right() is left + width - 1, hence the + 1: on a screen from 0 with width 1280
  // it gives 1279, and a dialog 400 wide belongs at 1280 - 400 = 880.
  const std::pair<QPoint, QPoint> corners[] = {
      {{-40, -7}, screen.topLeft()},
      {{screen.right() + 100, screen.bottom() + 100},
       {screen.right() + 1 - Dialog().frameGeometry().width(),
        screen.bottom() + 1 - Dialog().frameGeometry().height()}},
      {{120, 200}, {120, 200}},
  };
  for (const auto& [stored, shown] : corners) {
    // The keys are written while the dialog is closed, because closing stores the shown corner in
    // them.
    settings.WriteInteger("POS", "xHL", stored.x());
    settings.WriteInteger("POS", "yHL", stored.y());
    StartLink();
    EXPECT_EQ(Dialog().frameGeometry().topLeft(), shown) << stored.x() << "," << stored.y();
    Dialog().close();
    EXPECT_EQ(settings.ReadInteger("POS", "xHL", 0), shown.x());
    EXPECT_EQ(settings.ReadInteger("POS", "yHL", 0), shown.y());
  }
}

TEST_F(LinkDialogTest, OnlyTheTextPagesOfferTheLink) {
  OpenOnCards();
  EXPECT_TRUE(window->MHyperlink->isEnabled());
  window->PageControlEdit->setCurrentIndex(TF_wned::kHtmlPageV);
  EXPECT_FALSE(window->MHyperlink->isEnabled());
  // trigger() on a disabled action does nothing, so the dialog must stay hidden even when the
  // action is called directly.
  window->MHyperlink->trigger();
  EXPECT_FALSE(Dialog().isVisible());
}

TEST_F(LinkDialogTest, TheSourceFollowsItsCardWhenACardIsInsertedBeforeIt) {
  OpenOnCards();
  Select(window->RichEditKarteVorne, 15, 5);
  StartLink();
  window->ScrollBarEditor->setValue(2);
  QTest::mouseClick(window->CardLeer, Qt::LeftButton);  // card 000007 is now at record 4
  GoToTarget();                                         // record 5 now holds card 000009
  ASSERT_EQ(Shown("EditID"), "000009");
  QTest::mouseClick(InDialog("BitBtnLink"), Qt::LeftButton);
  EXPECT_EQ(Shown("EditID"), "000007");
  // The record noted at the start was 3, which now holds the empty card. The link has to land in
  // record 4, where the source went.
  EXPECT_EQ(Field(kParisRecord + 1, "Question"),
            "Die Hauptstadt <a href=\"000009\">Paris</a> liegt an der Seine");
  EXPECT_EQ(Field(kParisRecord, "Question"), "-");  // the empty card inserted after card 5
}

}  // namespace
}  // namespace karteo
