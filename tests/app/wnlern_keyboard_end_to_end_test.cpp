// SPDX-License-Identifier: GPL-3.0-or-later
// A learner who uses no pointer: starts learning the example card file from the menu, follows
// the links of its hypertext cards with Tab and Enter, judges a card, takes the judgement
// back, writes a card in the editor, saves and ends the program, all with keys.
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>
#include <filesystem>

#include "cards/card_view.h"
#include "editor/wned.h"
#include "hypertext/fr_html.h"
#include "learning/wnlern.h"
#include "platform/cp1252.h"
#include "shell_fixture.h"
#include "storage/card_file_open.h"
#include "support/card_file_builder.h"

namespace karteo::testing {
namespace {

const std::filesystem::path kExamples = std::filesystem::path(KARTEO_SOURCE_DIR) / "examples";

class KeyboardEndToEndTest : public ShellTest {
 protected:
  KeyboardEndToEndTest() {
    std::filesystem::copy(kExamples / "beispiel", home.path() / "beispiel",
                          std::filesystem::copy_options::recursive);
    cardTable = (home.path() / "beispiel" / "beispiel.tbo").string();
    CreateWindows();
    ShowMain();
    QApplication::setActiveWindow(main);
  }

  // A key where the keyboard focus is (in the active window when nothing has it), as the
  // window system delivers it.
  static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::activePopupWidget();
    if (target == nullptr) target = QApplication::focusWidget();
    if (target == nullptr) target = QApplication::activeWindow();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key, modifiers);
    QApplication::processEvents();
  }
  static void Type(const QString& text) {
    QTest::keyClicks(QApplication::focusWidget(), text);
    QApplication::processEvents();
  }
  // Presses Tab until the keyboard focus is where the learner wants it.
  static bool TabUntil(const std::function<bool()>& reached) {
    constexpr int kMostPresses = 80;
    for (int press = 0; press < kMostPresses && !reached(); ++press) Key(Qt::Key_Tab);
    return reached();
  }
  // The window the window system activates when it appears.
  static void Activate(QWidget& window) {
    ASSERT_TRUE(QTest::qWaitFor([&window] { return window.isVisible(); }, 2000))
        << window.objectName().toStdString() << " did not open";
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
  }

  TF_wnlern& Learning() { return windows->Learning(); }
  // The text of the link in the focus ring of the learning window's page.
  std::string FocusedLinkText() {
    TFrameHtml& frame = Learning().HtmlFrame();
    const int focused = frame.FocusedLink();
    return focused < 0 ? std::string() : frame.Shown()[focused].text;
  }
  std::string CurrentFront() {
    const int record = Learning().Session().CurrentRecord();
    return std::string(CardView(program.state.cardFile.cards, record).Question());
  }
  static void Repaint(QWidget& window) {
    window.repaint();
    QApplication::processEvents();
  }

  std::string cardTable;
};

TEST_F(KeyboardEndToEndTest, LearnsFollowsLinksJudgesUndoesWritesACardAndEndsByKeys) {
  main->OpenCardFileDirectly(cardTable);
  // "Karten" > "Lernen".
  Key(Qt::Key_T, Qt::AltModifier);
  ASSERT_NE(QApplication::activePopupWidget(), nullptr);
  Key(Qt::Key_L);
  Activate(Learning());
  Repaint(Learning());
  ASSERT_TRUE(CurrentFront().find("Willkommen bei Karteo!") != std::string::npos);

  // Tab reaches the home card's first link; Tab again the second; Shift+Tab back.
  QWidget* page = Learning().HtmlFrame().PaintBox();
  ASSERT_TRUE(TabUntil([page] { return page->hasFocus(); }));
  const std::string french = Utf8ToCp1252("Französisch mit Bild und Klang");
  EXPECT_EQ(FocusedLinkText(), french);
  Key(Qt::Key_Tab);
  EXPECT_EQ(FocusedLinkText(), Utf8ToCp1252("Hauptstädte Europas"));
  Key(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(FocusedLinkText(), french);

  // Enter follows it as a click: the overview of the French words, a navigation card.
  Key(Qt::Key_Return);
  Repaint(Learning());
  ASSERT_TRUE(CurrentFront().find(french) != std::string::npos);
  ASSERT_TRUE(page->hasFocus());
  // Its first link leads to a card to learn.
  ASSERT_FALSE(FocusedLinkText().empty());
  Key(Qt::Key_Return);
  Repaint(Learning());
  const int learned = Learning().Session().CurrentRecord();
  ASSERT_TRUE(CurrentFront().find(Utf8ToCp1252("Wie heißt das auf Französisch?")) !=
              std::string::npos);

  // Judged known with the learning key; the page shows no link, so Enter is the window's.
  // Seven seconds on, no judgement lock of the steps before holds.
  clock.Advance(7);
  Key(Qt::Key_Return);
  ASSERT_NE(Learning().Session().CurrentRecord(), learned);
  // Taken back with the undo button, reached by Tab and pressed with the space bar.
  ASSERT_TRUE(TabUntil([this] { return Learning().SpeedButtonUndo->hasFocus(); }));
  Key(Qt::Key_Space);
  EXPECT_EQ(Learning().Session().CurrentRecord(), learned);

  // The editor, from the learning window's editor button (the learning window closes).
  ASSERT_TRUE(TabUntil([this] { return Learning().TbEdit->hasFocus(); }));
  Key(Qt::Key_Space);
  TF_wned& editor = windows->Editor();
  Activate(editor);
  const int cardsBefore = program.state.cardFile.cards.RecordCount();
  Key(Qt::Key_N, Qt::AltModifier);
  Type("Frage mit der Tastatur");
  Key(Qt::Key_Y, Qt::ControlModifier);
  Type("Antwort mit der Tastatur");
  Key(Qt::Key_F2);
  EXPECT_EQ(program.state.cardFile.cards.RecordCount(), cardsBefore + 1);
  Key(Qt::Key_F4, Qt::AltModifier);
  ASSERT_FALSE(editor.isVisible());

  // Saved and ended from the main window.
  ASSERT_FALSE(Learning().isVisible());
  Activate(*main);
  Key(Qt::Key_S, Qt::ControlModifier);
  ASSERT_FALSE(program.state.cardFile.changed);
  Key(Qt::Key_K, Qt::AltModifier);
  ASSERT_NE(QApplication::activePopupWidget(), nullptr);
  Key(Qt::Key_E);
  EXPECT_FALSE(main->isVisible());

  CardFile reopened;
  reopened.programSettingsPath = program.state.programSettingsPath;
  RecordingDialogs quiet;
  ASSERT_TRUE(OpenCardFile(reopened, cardTable, quiet, random, clock).opened);
  bool found = false;
  for (int record = 2; record < reopened.cards.RecordCount(); ++record) {
    const CardView card(reopened.cards, record);
    found |=
        card.Question() == "Frage mit der Tastatur" && card.Answer() == "Antwort mit der Tastatur";
  }
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace karteo::testing
