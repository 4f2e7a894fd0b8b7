// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/wned.h"

#include <QClipboard>
#include <QScrollBar>
#include <set>

#include "editor_window_fixture.h"
#include "hypertext/fr_html.h"
#include "support/readable_controls.h"

namespace karteo {
namespace {

using testing::EditorWindowTest;

// Works the editor window through its keys, buttons, menu items and scroll bar and compares the
// outcome with the shown fields, the card table and the main window's commands. Load fills the
// card table and Open shows the editor, so state that decides the opening card is set between the
// two. Table records and card positions differ by one: the first card is record 2 and position 1.
// Text typed into a side stays in the window until something stores it, and many tests watch that
// moment.
TEST_F(EditorWindowTest, HasItsTenPagesAndEveryControlIsNamed) {
  Load(3);
  Open();
  EXPECT_EQ(window->windowTitle(), "Karteikarteneditor");
  EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  const QStringList captions = {"Karte",  "hinten",  "Grafik v", "Grafik h", "Text v",
                                "Text h", "Video v", "Video h",  "HTML v",   "HTML  h"};
  // A fatal check, because the loop below uses the length of the caption list to address the tabs.
  ASSERT_EQ(window->PageControlEdit->count(), captions.size());
  for (int page = 0; page < captions.size(); ++page) {
    EXPECT_EQ(window->PageControlEdit->tabText(page), captions[page]);
  }
  for (const char* name : {"CardTop",
                           "CardBottom",
                           "CardLeer",
                           "CardCopy",
                           "CardCut",
                           "CardPaste",
                           "CardDelete",
                           "CardSave",
                           "CardDelStat",
                           "CardSearch",
                           "BitBtnTabelle",
                           "CardGoHome",
                           "CardGoLastLink",
                           "CardGoAuto",
                           "TextSign",
                           "TextClear",
                           "TextCut",
                           "TextCopy",
                           "TextPaste",
                           "TextUndo",
                           "CardUndo",
                           "TbLern",
                           "BitBtnClose",
                           "BitBtnHelp",
                           "SpeedButtonMarke1",
                           "SpeedButtonMarke2",
                           "SpeedButtonGoMarke1",
                           "SpeedButtonGoMarke2",
                           "SpeedButtonGoto"}) {
    // Stops at the first missing button, since its accessible name is read next.
    ASSERT_NE(Find(name), nullptr) << name;
    EXPECT_FALSE(testing::AccessibleName(Find(name)).isEmpty()) << name;
  }
  for (const char* name : {"EditScrollPos", "EditID", "EditMeldung", "StatusBarEdit",
                           "EditCaretPos", "EditPasteIdent"}) {
    EXPECT_FALSE(Find<QLineEdit>(name)->accessibleName().isEmpty()) << name;
  }
  EXPECT_TRUE(testing::UnnamedButtons(window.get()).empty());
  EXPECT_EQ(Find("CardLeer")->toolTip(), "Leere neue Karte einfügen ");
  EXPECT_EQ(Find("SpeedButtonGoto")->text(), "oo");
}

TEST_F(EditorWindowTest, TheLinkIndexRebuildTakesCtrlLBeforeTheHyperlinkItem) {
  Load(2);
  Open();
  const QKeySequence ctrlL(Qt::CTRL | Qt::Key_L);
  EXPECT_EQ(Item("MLinkIndex")->shortcut(), ctrlL);
  // Two actions with the same shortcut in one window are ambiguous to Qt, and neither would be
  // triggered. The hyperlink item therefore goes without a key.
  EXPECT_TRUE(Item("MHyperlink")->shortcut().isEmpty());
  const std::pair<const char*, QKeySequence> keys[] = {
      {"MSaveAll", QKeySequence(Qt::CTRL | Qt::Key_S)},
      {"MCardLeer", QKeySequence(Qt::ALT | Qt::Key_N)},
      {"MCardCopy", QKeySequence(Qt::ALT | Qt::Key_C)},
      {"MCardCut", QKeySequence(Qt::ALT | Qt::Key_X)},
      {"MCardPaste", QKeySequence(Qt::ALT | Qt::Key_V)},
      {"MCardDelete", QKeySequence(Qt::ALT | Qt::Key_D)},
      {"MCardTop", QKeySequence(Qt::CTRL | Qt::Key_Home)},
      {"MCardNext", QKeySequence(Qt::Key_F2)},
      {"MCardPrior", QKeySequence(Qt::Key_F4)},
      {"MCardBottom", QKeySequence(Qt::CTRL | Qt::Key_End)},
      {"MClose", QKeySequence(Qt::ALT | Qt::Key_F4)},
      {"MTextClear", QKeySequence(Qt::CTRL | Qt::Key_D)},
      {"MSwapSide", QKeySequence(Qt::CTRL | Qt::Key_Y)},
  };
  for (const auto& [name, key] : keys) EXPECT_EQ(Item(name)->shortcut(), key) << name;
}

TEST_F(EditorWindowTest, OpensOnTheLastCardAndDisablesTheMainWindowsCommandsUntilItCloses) {
  Load(4);
  Open();
  EXPECT_EQ(Shown("EditID"), "000004");
  EXPECT_EQ(Shown("EditScrollPos"), "4");
  EXPECT_EQ(window->RichEditKarteVorne->toPlainText(), "F4");
  // The scroll bar counts table records, so four cards give the range 2 to 5. The position field
  // shows one less than the record, here 4 for record 5.
  EXPECT_EQ(window->ScrollBarEditor->minimum(), 2);
  EXPECT_EQ(window->ScrollBarEditor->maximum(), 5);
  for (const char* name : {"TbEdit", "TbLern", "TbOpen", "TbVert2", "MLernauswahl", "MResults",
                           "MExpImp", "MDatabase", "MEditor"}) {
    // at() throws if the editor has not set this command, so a forgotten one fails the test as
    // well.
    EXPECT_FALSE(mainWindow.commands.at(name)) << name;
  }
  EXPECT_FALSE(Find("TbLern")->isEnabled());
  window->close();
  // Closing gives the commands back; without that the main window would stay locked after the
  // editor is gone.
  EXPECT_TRUE(mainWindow.commands.at("TbEdit"));
  EXPECT_TRUE(mainWindow.commands.at("MDatabase"));
}

TEST_F(EditorWindowTest, TheOverviewAndTheSearchMoveItToTheirCardKeepingWhatWasTyped) {
  Load(4);
  Open();
  window->RichEditKarteVorne->moveCursor(QTextCursor::End);
  Type("X");
  // Other windows reach the editor through this interface, so the calls are made through it here.
  EditorCursorPort& cursor = *window;
  // Record 3 is card 2. Moving away first writes the typed X into the card being left, which is
  // record 5.
  cursor.ShowRecord(3);
  EXPECT_EQ(Shown("EditID"), "000002");
  EXPECT_EQ(window->RichEditKarteVorne->toPlainText(), "F2");
  EXPECT_EQ(Field(5, "Question"), "F4X");  // the card left keeps what was typed
  window->RichEditKarteVorne->moveCursor(QTextCursor::End);
  Type("Y");
  // Stores without moving: the editor stays on its card and has nothing unsaved afterwards.
  cursor.StoreUnsavedCard();
  EXPECT_EQ(Field(3, "Question"), "F2Y");
  EXPECT_FALSE(window->HasUnsavedCard());
}

TEST_F(EditorWindowTest, WhileLearningTheCardOperationsStayDisabled) {
  Load(4);
  program.state.learningWindowOpen = true;
  // Overrides the usual opening on the last card: with four cards loaded, the editor shows card 2.
  program.state.handoverCardId = 2;
  Open();
  EXPECT_EQ(Shown("EditID"), "000002");
  for (const char* name : {"CardLeer", "CardCopy", "CardCut", "CardDelete", "CardPaste"}) {
    EXPECT_FALSE(Find(name)->isEnabled()) << name;
  }
  for (const char* name : {"MCardLeer", "MCardCopy", "MCardCut", "MCardDelete"}) {
    EXPECT_FALSE(Item(name)->isEnabled()) << name;
  }
  EXPECT_TRUE(Find("TbLern")->isEnabled());
}

// The ways the editor may be left right after typing; each must store what was typed.
TEST_F(EditorWindowTest, WhateverLeavesTheCardTheTypedTextIsInTheCardTable) {
  // One way of leaving the card; the name appears in failure messages and picks out the way with
  // additional checks.
  struct Way {
    const char* name;
    std::function<void()> leave;
  };
  const std::vector<Way> ways = {
      {"next card", [this] { Press(QKeyCombination(Qt::Key_F2)); }},
      {"scroll bar", [this] { window->ScrollBarEditor->setValue(2); }},
      {"close button", [this] { Find("BitBtnClose")->click(); }},
      {"window closed", [this] { window->close(); }},
      {"deactivation",
       [this] {
         QWidget other;
         other.show();
         // Making another window active deactivates the editor, which must store the text then.
         // processEvents delivers the change before the other window is destroyed at the end of
         // this block.
         QApplication::setActiveWindow(&other);
         QApplication::processEvents();
       }},
      {"back to learning", [this] { Find("TbLern")->click(); }},
      {"card operation", [this] { Find("CardLeer")->click(); }},
  };
  for (const Way& way : ways) {
    // Loaded afresh for each way, so that the sides start as F3 and B3 again and text stored by an
    // earlier round cannot satisfy the checks.
    Load(3);
    program.state.handoverFlag = true;
    program.state.handoverCardId = 3;
    Open();
    ASSERT_EQ(Shown("EditID"), "000003") << way.name;
    window->RichEditKarteVorne->setFocus();
    window->RichEditKarteVorne->moveCursor(QTextCursor::End);
    Type("vorne");
    // Ctrl+Y changes to the back side. Both sides are typed into, because a way of leaving could
    // store one and lose the other.
    Press(QKeyCombination(Qt::CTRL, Qt::Key_Y));
    ASSERT_EQ(window->PageControlEdit->currentIndex(), 1) << way.name;
    window->RichEditKarteHinten->moveCursor(QTextCursor::End);
    Type("hinten");
    EXPECT_TRUE(window->HasUnsavedCard()) << way.name;
    way.leave();
    EXPECT_EQ(Field(4, "Question"), "F3vorne") << way.name;
    EXPECT_EQ(Field(4, "Answer"), "B3hinten") << way.name;
    EXPECT_TRUE(program.state.cardFile.changed) << way.name;
    // name is a plain character pointer; without the conversion to std::string the comparison
    // would be of addresses.
    if (std::string(way.name) == "back to learning") {
      EXPECT_FALSE(window->isVisible());
      EXPECT_TRUE(program.state.handoverFlag);
      // The count runs over the rounds so far, so 1 also means that none of the ways tried before
      // brought up the learning window.
      EXPECT_EQ(learning.shows, 1);
    }
    // Some ways leave the editor open. It is closed so that the next round opens it anew.
    if (window->isVisible()) window->close();
  }
}

TEST_F(EditorWindowTest, InsertingTypingAndMovingWithTheKeyboardOnly) {
  Load(1);
  Open();
  for (int k = 1; k <= 3; ++k) {
    // The new card is inserted behind the current one with the caret in its front side, so typing
    // works without a click. The three new cards become records 3, 4 and 5.
    Press(QKeyCombination(Qt::ALT, Qt::Key_N));
    Type(QString("Frage %1").arg(k));
    Press(QKeyCombination(Qt::CTRL, Qt::Key_Y));
    Type(QString::fromUtf8("Antwört %1").arg(k));
    Press(QKeyCombination(Qt::CTRL, Qt::Key_Y));
  }
  // Stepping back also stores the third card, which the checks below read from the table.
  Press(QKeyCombination(Qt::Key_F4));
  EXPECT_EQ(Shown("EditID"), "000003");
  // New cards start with a score that rises by 60 from one to the next.
  const char* scores[] = {"000000060", "000000120", "000000180"};
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(Field(2 + k, "Question"), "Frage " + std::to_string(k));
    // The table holds Windows-1252, where the umlaut is one byte, so the typed text is converted
    // before comparing.
    EXPECT_EQ(Field(2 + k, "Answer"), ToCp1252(QString::fromUtf8("Antwört %1").arg(k)));
    EXPECT_EQ(Field(2 + k, "Score"), scores[k - 1]);
  }
  // The card shown is number 3 with "Frage 2": five letters, a space and a digit make 7 bytes.
  EXPECT_EQ(Shown("StatusBarEdit"), "Textlänge: 7 Bytes (Zeichen, Leerzeichen, Zeilenumbrüche)");
}

TEST_F(EditorWindowTest, AMarkedCardIsGoneAfterClosing) {
  Load(3);
  Open();
  Press(QKeyCombination(Qt::CTRL, Qt::Key_Home));
  Press(QKeyCombination(Qt::ALT, Qt::Key_D));
  // Deleting at first just puts a mark before the front text and saves it. The card itself leaves
  // the table when the editor closes.
  EXPECT_EQ(window->RichEditKarteVorne->toPlainText(), "<+++>F1");
  EXPECT_EQ(Shown("StatusBarEdit"), "Änderung in Karte 000001 gespeichert");
  window->close();
  // Two cards are left but four records, as the table also holds two records that are not cards.
  // Card 2 has moved up to record 2.
  EXPECT_EQ(program.state.cardFile.cards.RecordCount(), 4);
  EXPECT_EQ(Field(2, "ID"), "000002");
  // The link index has to follow the removal, or it would still give the places from before.
  EXPECT_EQ(testing::FieldOf(program.state.cardFile.linkIndex, 2, "BoxPos"), "2");
  // Closing also stores the window's width. The default 0 makes a missing entry fail.
  EXPECT_EQ(IniFile(program.state.cardFile.settingsPath).ReadInteger("POS", "cxE", 0),
            window->width());
}

TEST_F(EditorWindowTest, CutAndPasteShowThePasteIdentAndMoveTheCard) {
  Load(3);
  Open();
  Press(QKeyCombination(Qt::CTRL, Qt::Key_Home));
  Press(QKeyCombination(Qt::ALT, Qt::Key_X));
  EXPECT_EQ(Shown("EditPasteIdent"), "000001");
  // The field's own background, a few pixels inside its border, away from the text.
  const auto background = [this] {
    auto* field = Find<QLineEdit>("EditPasteIdent");
    return field->grab().toImage().pixelColor(field->width() - 6, field->height() / 2);
  };
  EXPECT_EQ(background(), QColor(Qt::black));
  EXPECT_EQ(Shown("StatusBarEdit"), "Karte 000001 gelöscht");
  EXPECT_TRUE(Find("CardPaste")->isEnabled());
  Press(QKeyCombination(Qt::CTRL, Qt::Key_End));
  // After the cut, cards 2 and 3 are records 2 and 3. Pasting behind the last one puts card 1 at
  // record 4, which the status line reports as position 3.
  Press(QKeyCombination(Qt::ALT, Qt::Key_V));
  EXPECT_EQ(Field(4, "ID"), "000001");
  // A cut card can be pasted once: the field is emptied, loses its black background, and the paste
  // button is disabled again.
  EXPECT_EQ(Shown("EditPasteIdent"), "");
  EXPECT_NE(background(), QColor(Qt::black));
  EXPECT_FALSE(Find("CardPaste")->isEnabled());
  EXPECT_EQ(Shown("StatusBarEdit"), "Karte ID: 000001 an Pos. 3 eingefügt");
}

TEST_F(EditorWindowTest, TextThatCannotBeStoredIsKeptInTheClipboard) {
  Load(3);
  Open();
  Type("neu");
  program.state.cardFile.cards.GoTo(2);  // another window moved the table
  // The answer must be waiting before the key is pressed, because the question comes up while the
  // editor tries to leave the card.
  dialogs.Answer(false);
  Press(QKeyCombination(Qt::Key_F4));
  // The typing began at the start of the front, giving "neuF3". Front and back are joined with a
  // blank line between them, using Windows line ends. The table record keeps its old text.
  EXPECT_EQ(QApplication::clipboard()->text(), "neuF3\r\n\r\nB3");
  EXPECT_EQ(Field(4, "Question"), "F3");
  ASSERT_EQ(dialogs.Messages().size(), 1u);
}

TEST_F(EditorWindowTest, UndoingTheWholeSideRestoresWhatTheCardHolds) {
  Load(2);
  Open();
  Type("xyz");
  EXPECT_TRUE(Find("CardUndo")->isEnabled());
  EXPECT_TRUE(Find("CardSave")->isEnabled());
  // "xyz" was typed before "F2", which makes 5 bytes.
  EXPECT_EQ(Shown("StatusBarEdit"), "Textlänge: 5 Bytes (Zeichen, Leerzeichen, Zeilenumbrüche)");
  Find("CardUndo")->click();
  EXPECT_EQ(window->RichEditKarteVorne->toPlainText(), "F2");
  EXPECT_FALSE(window->HasUnsavedCard());
  EXPECT_FALSE(Find("CardUndo")->isEnabled());
  // The status line and the hypertext page follow the side put back.
  EXPECT_EQ(Shown("StatusBarEdit"), "Textlänge: 2 Bytes (Zeichen, Leerzeichen, Zeilenumbrüche)");
  EXPECT_EQ(window->TFrameHtmlV->Side(), "F2");
}

TEST_F(EditorWindowTest, EmptySideHintAndTheGotoButton) {
  testing::CardFileBuilder builder;
  // A side stored as "-" counts as empty: the editor shows no text for it and reports the card's
  // position in the hint.
  builder.Add(testing::TestCard(1, "F", "B")).Add(testing::TestCard(2, "-", "B"));
  Load(builder);
  Open();
  EXPECT_EQ(Shown("EditMeldung"), "Hinweis: leere Vorderseite an Pos. 2");
  EXPECT_TRUE(Find("SpeedButtonGoto")->isEnabled());
  EXPECT_EQ(window->RichEditKarteVorne->toPlainText(), "");
  // The full card before it keeps the hint: "oo" leads back to the empty side.
  Press(QKeyCombination(Qt::Key_F4));
  EXPECT_EQ(Shown("EditScrollPos"), "1");
  EXPECT_EQ(Shown("EditMeldung"), "Hinweis: leere Vorderseite an Pos. 2");
  ASSERT_TRUE(Find("SpeedButtonGoto")->isEnabled());
  Find("SpeedButtonGoto")->click();
  EXPECT_EQ(Shown("EditScrollPos"), "2");
}

TEST_F(EditorWindowTest, CtrlTabPassesOverThePagesOfAttachmentsTheCardHasNot) {
  Load(2);
  Open();
  // The key goes to the page on show, as it would when the user is typing there. These cards have
  // no attachments, so the second press leads from page 1 straight to the front's hypertext page.
  QTest::keyClick(window->PageControlEdit->currentWidget(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(window->PageControlEdit->currentIndex(), TF_wned::kBackPage);
  QTest::keyClick(window->PageControlEdit->currentWidget(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(window->PageControlEdit->currentIndex(), TF_wned::kHtmlPageV);
  // Qt reports Shift+Tab as the separate key Backtab, so the way back has to be sent in that form.
  QTest::keyClick(window->PageControlEdit->currentWidget(), Qt::Key_Backtab,
                  Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(window->PageControlEdit->currentIndex(), TF_wned::kBackPage);
}

TEST_F(EditorWindowTest, HelpShowsTheEditorsTopic) {
  testing::RecordingHelp help;
  program.ports.help = &help;
  Load(2);
  Open();
  Find("BitBtnHelp")->click();
  Item("MHelp")->trigger();
  // The button and the menu item ask for the same topic, hence the number twice.
  EXPECT_EQ(help.topics, (std::vector<int>{20017, 20017}));
}

TEST_F(EditorWindowTest, AClickOnALinkOfTheHypertextPageShowsItsTargetThereAndBackReturns) {
  testing::CardFileBuilder builder;
  builder.Add(testing::TestCard(1, "<b>Start</b><br><a href=\"000003\">zur dritten</a>", "B"));
  builder.Add(testing::TestCard(2, "zwei", "B")).Add(testing::TestCard(3, "drei", "B"));
  Load(builder);
  Open();
  Press(QKeyCombination(Qt::CTRL, Qt::Key_Home));
  window->PageControlEdit->setCurrentIndex(TF_wned::kHtmlPageV);
  QWidget* box = window->TFrameHtmlV->PaintBox();
  box->grab();  // lays the side out, with its link areas
  // Where the link is drawn depends on the font, so the page is searched in steps of 3 pixels
  // until LinkAt reports card 3. Both loops end at the first hit.
  std::optional<QPoint> link;
  for (int y = 0; y < box->height() && !link; y += 3) {
    for (int x = 0; x < box->width() && !link; x += 3) {
      if (window->TFrameHtmlV->LinkAt(x, y) == 3) link = QPoint(x, y);
    }
  }
  ASSERT_TRUE(link);
  // Pressing alone follows the link; no release is sent.
  QTest::mousePress(box, Qt::LeftButton, {}, *link);
  EXPECT_EQ(Shown("EditID"), "000003");
  // The target opens on the same page, so a reader can go on from link to link.
  EXPECT_EQ(window->PageControlEdit->currentIndex(), TF_wned::kHtmlPageV);
  EXPECT_FALSE(Find("TextClear")->isEnabled());
  Find("CardGoLastLink")->click();
  EXPECT_EQ(Shown("EditID"), "000001");
  Find("CardGoAuto")->click();
  EXPECT_EQ(Shown("EditID"), "000001");
}

TEST_F(EditorWindowTest, MarkTwoLeadsBackToItsCard) {
  Load(9);
  Open();
  // Scroll value 8 is record 8, the card at position 7. The button then shows that position as its
  // caption, with a blank before the single digit.
  window->ScrollBarEditor->setValue(8);
  Find("SpeedButtonMarke2")->click();
  EXPECT_EQ(Find("SpeedButtonMarke2")->text(), " 7");
  EXPECT_TRUE(Find("SpeedButtonGoMarke2")->isEnabled());
  // The two marks are independent, and setting the second leaves the first unset.
  EXPECT_FALSE(Find("SpeedButtonGoMarke1")->isEnabled());
  Press(QKeyCombination(Qt::CTRL, Qt::Key_Home));
  Find("SpeedButtonGoMarke2")->click();
  EXPECT_EQ(Shown("EditScrollPos"), "7");
}

}  // namespace
}  // namespace karteo
