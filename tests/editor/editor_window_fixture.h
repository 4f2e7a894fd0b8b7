// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the editor window tests share: a program on a card file in a temporary directory with
// the recording dialogs, media and stand-ins for the main window and the learning window, and
// the editor on it. Header only: the window tests alone include it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <string>

#include "editor/wned.h"
#include "hypertext/hypertext_renderer.h"
#include "platform/ini_file.h"
#include "platform/qt_cp1252.h"
#include "program/program.h"
#include "storage/index_build.h"
#include "support/card_file_builder.h"
#include "support/recording_dialogs.h"
#include "support/recording_media.h"
#include "support/recording_ports.h"
#include "support/screen_pixels.h"
#include "support/temp_dir.h"

namespace karteo::testing {

class EditorWindowTest : public ::testing::Test {
 protected:
  EditorWindowTest() {
    program.services.dialogs = &dialogs;
    program.services.renderer = &renderer;
    program.services.media = &media;
    program.state.programDirectory = dir.path().string() + "/";
    program.ports.mainWindow = &mainWindow;
    program.ports.learning = &learning;
  }

  // Puts `count` cards "F<i>"/"B<i>" into the program as the open card file.
  void Load(int count) {
    CardFileBuilder builder;
    for (int i = 1; i <= count; ++i) {
      builder.Add(TestCard(i, "F" + std::to_string(i), "B" + std::to_string(i), 1000 + i));
    }
    Load(builder);
  }
  void Load(const CardFileBuilder& builder) {
    program.state.cardFile = builder.InMemory();
    CardFile& file = program.state.cardFile;
    file.directory = program.state.programDirectory;
    file.settingsPath = file.directory + "kartei.ini";
    file.open = true;
  }
  void Open() {
    if (!window) window = std::make_unique<TF_wned>(program);
    window->Show();
    QApplication::setActiveWindow(window.get());
    QApplication::processEvents();
  }
  // On a real screen: opens the editor on the loaded card file, active and drawn, with the
  // mouse pointer out of the way.
  void OpenOnScreen() {
    QCursor::setPos(1270, 1010);
    Open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    SettleScreen();
  }

  template <typename T = QToolButton>
  T* Find(const char* name) const {
    T* control = window->findChild<T*>(name);
    if (control == nullptr) ADD_FAILURE() << "no control " << name;
    return control;
  }
  QAction* Item(const char* name) const { return Find<QAction>(name); }
  // Types into the side edit shown on the active page, as the learner does.
  void Type(const QString& text) {
    QWidget* side = window->PageControlEdit->currentWidget();
    for (const QChar c : text) {
      // The test library names keys by ASCII only; a letter beyond it comes as its text.
      if (c.unicode() < 128) {
        QTest::keyClick(side, c.toLatin1());
      } else {
        QTest::sendKeyEvent(QTest::Click, side, Qt::Key_unknown, QString(c), Qt::NoModifier);
      }
    }
  }
  // Presses a key in the editor, as the learner does.
  void Press(QKeyCombination key) {
    QTest::keyClick(
        QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window.get(),
        key.key(), key.keyboardModifiers());
  }
  std::string Field(int record, const std::string& column) const {
    return FieldOf(program.state.cardFile.cards, record, column);
  }
  QString Shown(const char* name) const { return Find<QLineEdit>(name)->text(); }

  TempDir dir;
  Program program;
  RecordingDialogs dialogs;
  HypertextRenderer renderer;
  RecordingMedia media;
  RecordingMainWindow mainWindow;
  RecordingLearningWindow learning;
  std::unique_ptr<TF_wned> window;
};

}  // namespace karteo::testing
