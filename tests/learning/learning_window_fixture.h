// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the learning window tests share: a program on a temporary card file directory with the
// recording dialogs, a fixed clock and random source, recording media, stand-ins for the main
// window and the media player window, and the learning window on it. Header only: the window tests
// alone include it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hypertext/hypertext_renderer.h"
#include "learning/wnlern.h"
#include "platform/ini_file.h"
#include "platform/qt_cp1252.h"
#include "program/program.h"
#include "selection_fixture.h"
#include "storage/index_build.h"
#include "support/card_file_builder.h"
#include "support/fake_clock.h"
#include "support/fake_random.h"
#include "support/recording_dialogs.h"
#include "support/recording_media.h"
#include "support/recording_ports.h"
#include "support/temp_dir.h"
#include "support/when_modal_shows.h"
#include "support/window_test_program.h"

namespace karteo::testing {

class LearningWindowTest : public ::testing::Test, protected WindowTestProgram {
 protected:
  LearningWindowTest() : WindowTestProgram(kNow) {}

  // Puts the cards into the program as an open card file in the temporary directory.
  void Load(const CardFileBuilder& builder, long homeId = 0) {
    WindowTestProgram::Load(builder);
    CardFile& file = program.state.cardFile;
    file.options.homeCardId = homeId;
    file.options.visualOverviewId = 0;
    IniFile(file.settingsPath).WriteInteger("CHK", "n", 0);
  }
  // Loads the cards and shows the learning window, as "Lernen" does.
  void Open(const CardFileBuilder& builder, long homeId = 0) {
    Load(builder, homeId);
    ShowWindow();
  }
  void ShowWindow() {
    if (!window) window = std::make_unique<TF_wnlern>(program);
    window->show();
    QApplication::setActiveWindow(window.get());
    QApplication::processEvents();
  }
  void Setting(const char* section, const char* key, const char* value) {
    IniFile(program.state.cardFile.settingsPath).WriteString(section, key, value);
  }

  // A control of the learning window itself (the query window has buttons of the same names).
  template <typename T>
  T* Find(const char* name) const {
    for (T* control : window->findChildren<T*>(name)) {
      if (control->window() == window.get()) return control;
    }
    ADD_FAILURE() << "no control " << name;
    return nullptr;
  }
  QString Text(const char* name) const { return Find<QLineEdit>(name)->text(); }
  QString StatusLine() const { return Find<QLabel>("StatusBarLern")->text(); }
  void Click(const char* name) { Find<QToolButton>(name)->click(); }
  // Presses a key in the learning window, as the learner does.
  void Press(Qt::Key key) { QTest::keyClick(window.get(), key); }
  int CurrentRecord() { return window->Session().CurrentRecord(); }
  // The number of cards whose newest answer is the given one.
  int CardsWithNewestAnswer(char answer) const {
    int count = 0;
    for (int record = 2; record < program.state.cardFile.cards.RecordCount(); ++record) {
      const std::string row = Field(record, "YesNoRow");
      if (!row.empty() && row[0] == answer && Field(record, "TimeRow")[0] != '0') ++count;
    }
    return count;
  }

  static CardFileBuilder Unworked(int count) {
    CardFileBuilder builder;
    builder.AddMany(count, 1, [](TestCard card, int) { return card; });
    return builder;
  }

  std::unique_ptr<TF_wnlern> window;
};

}  // namespace karteo::testing
