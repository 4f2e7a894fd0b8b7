// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/dllernkeys.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QKeySequenceEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "support/fake_shortcut_host.h"
#include "platform/ini_file.h"
#include "support/readable_controls.h"
#include "support/recording_dialogs.h"
#include "support/temp_dir.h"

namespace karteo::testing {
namespace {

// Drives the shortcut dialog through its own widgets and compares the three places that hold the
// five key codes: the edits, the fake host of the learning window and the LShortCuts section of a
// temporary settings file. The codes stand in the order HotKeyDrehen, HotKeyWeiss, HotKeyLerne,
// HotKeyBack, HotKeyHome, with 8, 13, 46, 35 and 36 built in and 0x4000 added for Ctrl. Tests
// prepare the host or the file before show(), because showing fills the edits from them.
class ShortcutDialogTest : public ::testing::Test {
 protected:
  LearningShortcuts Stored() const { return ReadStoredLearningShortcuts(IniFile(path)); }
  QKeySequenceEdit* Edit(const char* name) const {
    return dialog.findChild<QKeySequenceEdit*>(name);
  }
  void Click(const char* name) { dialog.findChild<QPushButton*>(name)->click(); }
  // Types a key into the edit and leaves it, which finishes the entry (as does a moment's
  // pause after the key is let go).
  void Type(const char* name, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // The spy must exist before the key is sent, or an entry that finishes early would go
    // uncounted.
    QSignalSpy finished(Edit(name), &QKeySequenceEdit::editingFinished);
    QTest::keyClick(Edit(name), key, modifiers);
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(Edit(name), &leave);
    // A failed ASSERT leaves only this helper, so the calling test still runs on.
    ASSERT_EQ(finished.count(), 1);
  }

  TempDir dir;
  std::string path = dir.File("karteo.ini");
  FakeShortcutHost learning;
  RecordingDialogs dialogs;
  // Comes last because members are initialised in declaration order and this one is built from
  // those above.
  TF_dllernkeys dialog{learning, path, dialogs};
};

TEST_F(ShortcutDialogTest, OpeningAndClosingWritesTheShortcutsInEffect) {
  learning.codes[1] = 0x4000 | 'W';
  dialog.show();
  EXPECT_EQ(Edit("HotKeyWeiss")->keySequence(), QKeySequence("Ctrl+W"));
  EXPECT_EQ(Edit("HotKeyDrehen")->keySequence(), QKeySequence(Qt::Key_Backspace));
  dialog.close();
  // Closing without OK stores all five codes, not just the one that differs from the built-in
  // keys.
  EXPECT_EQ(Stored(), (LearningShortcuts{8, 0x4000 | 'W', 46, 35, 36}));
}

TEST_F(ShortcutDialogTest, StoredShortcutsReachTheLearningWindowOnShow) {
  // The dialog object exists already at this point, so the value can only arrive if show() reads
  // the file.
  IniFile(path).WriteInteger("LShortCuts", "home", 0x4000 | 'H');
  dialog.show();
  EXPECT_EQ(learning.codes[4], 0x4000 | 'H');
  EXPECT_EQ(Edit("HotKeyHome")->keySequence(), QKeySequence("Ctrl+H"));
  dialog.close();
}

TEST_F(ShortcutDialogTest, OkGivesTheEditedKeysToTheLearningWindow) {
  dialog.show();
  Edit("HotKeyLerne")->setKeySequence(QKeySequence("Ctrl+L"));
  Edit("HotKeyBack")->clear();  // an emptied edit falls back to the built-in key
  Click("BitBtnOK");
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(learning.codes, (LearningShortcuts{8, 13, 0x4000 | 'L', 35, 36}));
  EXPECT_EQ(Stored(), learning.codes);
}

TEST_F(ShortcutDialogTest, DefaultsThenOkRestoreTheBuiltInKeys) {
  // All five codes differ from the built-in ones, so a single one left behind fails the
  // comparison.
  learning.codes = {0x4000 | 'A', 0x4000 | 'B', 0x4000 | 'C', 0x4000 | 'D', 0x4000 | 'E'};
  dialog.show();
  Click("BitBtnDefault");
  // The button changes the host and the edits at once, before OK is clicked.
  EXPECT_EQ(learning.codes, kBuiltInLearningShortcuts);
  EXPECT_EQ(Edit("HotKeyWeiss")->keySequence(), QKeySequence(Qt::Key_Return));
  Click("BitBtnOK");
  EXPECT_EQ(Stored(), (LearningShortcuts{8, 13, 46, 35, 36}));
}

TEST_F(ShortcutDialogTest, AHotKeyHoldsOneKeyCombination) {
  dialog.show();
  QKeySequenceEdit* edit = Edit("HotKeyDrehen");
  // A QKeySequence may chain several combinations; the edit keeps the first and drops the rest.
  edit->setKeySequence(QKeySequence("Ctrl+A, Ctrl+B"));
  EXPECT_EQ(edit->keySequence(), QKeySequence("Ctrl+A"));
  dialog.close();
}

TEST_F(ShortcutDialogTest, EveryTextIsWholeAndTheLongCaptionHasRoomInsideItsButton) {
  dialog.show();
  QApplication::processEvents();
  EXPECT_EQ(CutTexts(&dialog), std::vector<std::string>{});
  const auto* defaults = dialog.findChild<QPushButton*>("BitBtnDefault");
  const int caption = defaults->fontMetrics().horizontalAdvance(defaults->text());
  // The 24 pixels are for both sides together, so a centred caption keeps at least 12 on each.
  EXPECT_GE(defaults->width() - caption, 24) << "the caption touches the button's edges";
  dialog.close();
}

TEST_F(ShortcutDialogTest, AKeyThatAnotherActionHasIsRefused) {
  struct Case {
    const char* edit;
    Qt::Key key;
    const char* message;
    QKeySequence keptInTheEdit;
  } cases[] = {
      {"HotKeyLerne", Qt::Key_Return, "\nDiese Taste ist schon für „Weiß ich“ vergeben.",
       QKeySequence(Qt::Key_Delete)},
      {"HotKeyHome", Qt::Key_End, "\nDiese Taste ist schon für „Zurück“ vergeben.",
       QKeySequence(Qt::Key_Home)},
      {"HotKeyDrehen", Qt::Key_Home, "\nDiese Taste ist schon für „Zur Startseite“ vergeben.",
       QKeySequence(Qt::Key_Backspace)},
  };
  dialog.show();
  for (const Case& c : cases) {
    // Without this, the messages of earlier cases would be compared again with the next one.
    dialogs.events.clear();
    Type(c.edit, c.key);
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{c.message}) << c.edit;
    EXPECT_EQ(Edit(c.edit)->keySequence(), c.keptInTheEdit) << c.edit;
  }
  Click("BitBtnOK");
  EXPECT_EQ(learning.codes, kBuiltInLearningShortcuts);
}

TEST_F(ShortcutDialogTest, AFreeKeyIsTaken) {
  dialog.show();
  // Moving this action to Ctrl+L gives up its built-in Delete, code 46, which then turns up at
  // index 1.
  Type("HotKeyLerne", Qt::Key_L, Qt::ControlModifier);
  EXPECT_TRUE(dialogs.events.empty());
  // Delete is free now, so knowing may have it.
  Type("HotKeyWeiss", Qt::Key_Delete);
  EXPECT_TRUE(dialogs.events.empty());
  Click("BitBtnOK");
  EXPECT_EQ(learning.codes, (LearningShortcuts{8, 46, 0x4000 | 'L', 35, 36}));
}

TEST_F(ShortcutDialogTest, OkRefusesABuiltInKeyThatAnotherActionHas) {
  dialog.show();
  Edit("HotKeyLerne")->clear();         // stands for the built-in Delete
  Type("HotKeyWeiss", Qt::Key_Delete);  // free while the edit of learning is empty
  Click("BitBtnOK");
  EXPECT_EQ(dialogs.Messages(),
            std::vector<std::string>{"\nDiese Taste ist schon für „Weiß ich“ vergeben."});
  // The refusal leaves the dialog open and the host untouched, so another key can still be chosen.
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(learning.codes, kBuiltInLearningShortcuts);

  Type("HotKeyLerne", Qt::Key_F5);
  Click("BitBtnOK");
  EXPECT_FALSE(dialog.isVisible());
  // F5 has code 116 and replaces the empty entry, so 46 no longer clashes.
  EXPECT_EQ(learning.codes, (LearningShortcuts{8, 46, 116, 35, 36}));
}

TEST_F(ShortcutDialogTest, AKeySharedInTheSettingsIsShownForTheFirstActionOnly) {
  IniFile(path).WriteInteger("LShortCuts", "learn", 13);
  dialog.show();
  EXPECT_EQ(Edit("HotKeyWeiss")->keySequence(), QKeySequence(Qt::Key_Return));
  EXPECT_TRUE(Edit("HotKeyLerne")->keySequence().isEmpty());
  // The second action with code 13 gets 0, meaning no key; it does not fall back to its built-in
  // 46.
  EXPECT_EQ(learning.codes, (LearningShortcuts{8, 13, 0, 35, 36}));
  dialog.close();
  EXPECT_EQ(Stored(), (LearningShortcuts{8, 13, 0, 35, 36}));
}

}  // namespace
}  // namespace karteo::testing
