// SPDX-License-Identifier: GPL-3.0-or-later
// On a real X server, where the clipboard and the primary selection can be empty: with the
// guard, a paste of nothing leaves every kind of text edit as it was (Qt 6.4's text edits
// crash on it), a paste of text still pastes, and a letter typed with Alt never reaches the text
// while the characters of AltGr do.
#include "ui/qt_text_entry_guard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeySequenceEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

#include "support/paste_gestures.h"

namespace karteo {
namespace {

class TextEntryGuardTest : public ::testing::Test {
 protected:
  TextEntryGuardTest() {
    auto* layout = new QVBoxLayout(&window);
    plain = new QPlainTextEdit("Haus", &window);
    rich = new QTextEdit(&window);
    rich->setPlainText("Haus");
    line = new QLineEdit("Haus", &window);
    for (QWidget* edit : edits()) layout->addWidget(edit);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    QApplication::clipboard()->clear(QClipboard::Clipboard);
    QApplication::clipboard()->clear(QClipboard::Selection);
  }

  std::vector<QWidget*> edits() const { return {plain, rich, line}; }
  static QString TextOf(QWidget* edit) {
    if (auto* p = qobject_cast<QPlainTextEdit*>(edit)) return p->toPlainText();
    if (auto* r = qobject_cast<QTextEdit*>(edit)) return r->toPlainText();
    return qobject_cast<QLineEdit*>(edit)->text();
  }

  TextEntryGuard guard;
  QWidget window;
  QPlainTextEdit* plain = nullptr;
  QTextEdit* rich = nullptr;
  QLineEdit* line = nullptr;
};

TEST_F(TextEntryGuardTest, APasteOfNothingLeavesEveryTextEditAsItWas) {
  for (QWidget* edit : edits()) {
    SCOPED_TRACE(edit->metaObject()->className());
    edit->setFocus();
    for (const testing::PasteGesture& gesture : testing::PasteGestures()) {
      SCOPED_TRACE(gesture.name);
      gesture.paste(edit);
      QApplication::processEvents();
      EXPECT_EQ(TextOf(edit), "Haus");
    }
  }
}

TEST_F(TextEntryGuardTest, APasteOfTextStillPastes) {
  QApplication::clipboard()->setText("Baum");
  for (QWidget* edit : edits()) {
    SCOPED_TRACE(edit->metaObject()->className());
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(TextOf(edit), "HausBaum");
  }
}

TEST_F(TextEntryGuardTest, AltLettersNeverTypeAndAltGrCharactersDo) {
  struct Case {
    Qt::KeyboardModifiers modifiers;
    QString text;
    bool types;
  };
  const Case cases[] = {
      {Qt::AltModifier, "v", false},
      {Qt::AltModifier | Qt::ShiftModifier, "D", false},
      {Qt::GroupSwitchModifier, "@", true},                // AltGr on X11
      {Qt::ControlModifier | Qt::AltModifier, "@", true},  // AltGr as Windows sends it
      {Qt::NoModifier, "x", true},
  };
  for (QWidget* edit : edits()) {
    SCOPED_TRACE(edit->metaObject()->className());
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_End);
    QString expected = TextOf(edit);
    for (const Case& c : cases) {
      QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, c.text, c.modifiers);
      if (c.types) expected += c.text;
      EXPECT_EQ(TextOf(edit), expected) << c.text.toStdString();
    }
  }
}

// The learning shortcut dialog records Alt keys in its own edit, which holds a text field.
TEST_F(TextEntryGuardTest, AShortcutEditStillTakesAltKeys) {
  auto* shortcut = new QKeySequenceEdit(&window);
  window.layout()->addWidget(shortcut);
  shortcut->show();
  shortcut->setFocus();
  QTest::keyClick(shortcut, Qt::Key_W, Qt::AltModifier);
  EXPECT_EQ(shortcut->keySequence(), QKeySequence(Qt::ALT | Qt::Key_W));
}

}  // namespace
}  // namespace karteo
