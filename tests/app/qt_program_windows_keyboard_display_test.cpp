// SPDX-License-Identifier: GPL-3.0-or-later
// On a real X server with a window manager, the program as the learner works in the editor:
// a paste with nothing in the clipboard or the primary selection changes nothing (Qt 6.4's text
// edits crashed on it and took the unsaved cards with them), and after every kind of message or
// question the keys go back to the window the learner was typing in.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <string>

#include "app/dlok.h"
#include "app/dloption.h"
#include "app/dlyesno.h"
#include "browse/wntab.h"
#include "editor/wned.h"
#include "shell_fixture.h"
#include "support/card_file_builder.h"
#include "support/paste_gestures.h"
#include "support/screen_pixels.h"

namespace karteo {
namespace {

using testing::WhenModalShows;

class ProgramKeyboardTest : public testing::ShellTest {
 protected:
  // The program's windows with their own message windows (not the recording ones), on a card
  // file of three cards, with the editor open and active and the keys in the front side.
  ProgramKeyboardTest() {
    ProgramWindowsOptions options;
    options.clock = &clock;
    options.random = &random;
    windows = std::make_unique<ProgramWindows>(program, options);
    main = &windows->Main();
    main->show();
    std::filesystem::create_directories(home.path() / "vokabeln");
    main->OpenCardFileDirectly(
        testing::CardFileBuilder().AddCards(3).Write(home.File("vokabeln"), "vokabeln"));
    ShowActive(*main);
    main->MEditor->trigger();
    ShowActive(Editor());
    Editor().RichEditKarteVorne->setFocus();
    QApplication::clipboard()->clear(QClipboard::Clipboard);
    QApplication::clipboard()->clear(QClipboard::Selection);
    testing::SettleScreen();
  }

  static void ShowActive(QWidget& window) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  TF_wned& Editor() const { return windows->Editor(); }

  // Waits until the window is active and the control has the keys.
  static bool KeysAreIn(QWidget* window, QWidget* control) {
    return QTest::qWaitFor([&] {
      return QApplication::activeWindow() == window && QApplication::focusWidget() == control;
    });
  }
};

TEST_F(ProgramKeyboardTest, APasteOfNothingLeavesBothSidesAsTheyAre) {
  for (const int page : {TF_wned::kFrontPage, TF_wned::kBackPage}) {
    Editor().PageControlEdit->setCurrentIndex(page);
    auto* side = static_cast<QPlainTextEdit*>(Editor().PageControlEdit->currentWidget());
    const QString before = side->toPlainText();
    for (const testing::PasteGesture& gesture : testing::PasteGestures()) {
      SCOPED_TRACE(gesture.name);
      gesture.paste(side);
      QApplication::processEvents();
      EXPECT_EQ(side->toPlainText(), before);
      EXPECT_FALSE(Editor().HasUnsavedCard());
    }
  }
  // With text in the clipboard the paste still pastes.
  QApplication::clipboard()->setText("Baum");
  Editor().PageControlEdit->setCurrentIndex(TF_wned::kFrontPage);
  Editor().RichEditKarteVorne->moveCursor(QTextCursor::End);
  QTest::keyClick(Editor().RichEditKarteVorne, Qt::Key_V, Qt::ControlModifier);
  EXPECT_TRUE(Editor().RichEditKarteVorne->toPlainText().endsWith("Baum"));
}

// Each kind of window the program tells or asks through, answered with the key the learner
// presses there.
TEST_F(ProgramKeyboardTest, AfterEachMessageOrQuestionTheEditorHasTheKeysAgain) {
  Dialogs& dialogs = *program.services.dialogs;
  const std::pair<const char*, std::function<void()>> messages[] = {
      {"message window", [&] { dialogs.Message("\nFehler beim Laden Grafik."); }},
      {"question window", [&] { dialogs.YesNo("\nLinkindex neu aufbauen?"); }},
      {"error box", [&] { dialogs.ErrorBox("Fehler bei Positionierung auf Datensatz"); }},
      {"information box", [&] { dialogs.InfoBox("Keine Karte gefunden"); }},
      {"confirmation box", [&] { dialogs.Confirm("Aktuelle Kartei zuerst speichern?"); }},
  };
  for (const auto& [name, tell] : messages) {
    SCOPED_TRACE(name);
    QWidget* owner = nullptr;
    WhenModalShows([&owner](QWidget* modal) {
      owner = modal->parentWidget();
      QTest::keyClick(modal, Qt::Key_Escape);
    });
    tell();
    EXPECT_EQ(owner, &Editor()) << "stands above the editor";
    EXPECT_TRUE(KeysAreIn(&Editor(), Editor().RichEditKarteVorne));
  }
  QTest::keyClicks(QApplication::focusWidget(), "x");
  EXPECT_TRUE(Editor().RichEditKarteVorne->toPlainText().contains('x'));
  EXPECT_EQ(windows->MessageWindow().parentWidget(), main) << "handed back to the main window";
}

// Not only the editor: the overview table beside the main window, and a dialog with its own
// question.
TEST_F(ProgramKeyboardTest, AfterAQuestionEveryOtherWindowHasTheKeysAgain) {
  Editor().close();
  main->MTabelle->trigger();
  TF_wntab& overview = windows->Overview();
  ShowActive(overview);
  overview.StringGridTab->setFocus();
  WhenModalShows([](QWidget* question) { QTest::keyClick(question, Qt::Key_Escape); });
  program.services.dialogs->YesNo("\nAktuelle Kartei\nzuerst speichern?");
  EXPECT_TRUE(KeysAreIn(&overview, overview.StringGridTab));
  overview.close();

  main->MGrundeinstellungen->trigger();
  TF_dloption& options = windows->Options();
  ShowActive(options);
  options.PageControlOption->setCurrentIndex(1);
  options.CheckBoxTipp->setFocus();
  WhenModalShows([](QWidget* question) { QTest::keyClick(question, Qt::Key_Escape); });
  QTest::keyClick(options.CheckBoxTipp, Qt::Key_Space);
  EXPECT_FALSE(options.CheckBoxTipp->isChecked()) << "the question was answered No";
  EXPECT_TRUE(KeysAreIn(&options, options.CheckBoxTipp));
  options.BitBtnClose->click();
}

}  // namespace
}  // namespace karteo
