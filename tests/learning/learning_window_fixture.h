#pragma once

// What the learning window tests share: an App on a temporary card file directory with the
// recording dialogs, a fixed clock and random source and a recording media player, and the
// learning window on it. Header only: the window tests alone include it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "learning/wnlern.h"
#include "platform/ini_file.h"
#include "platform/qt_cp1252.h"
#include "selection_fixture.h"
#include "storage/index_build.h"
#include "support/card_file_builder.h"
#include "support/fake_clock.h"
#include "support/fake_random.h"
#include "support/recording_dialogs.h"
#include "support/recording_media.h"
#include "support/temp_dir.h"
#include "support/when_modal_shows.h"

namespace karteo::testing {

class LearningWindowTest : public ::testing::Test {
 protected:
  LearningWindowTest() {
    app.dialogs = &dialogs;
    app.clock = &clock;
    app.random = &random;
    app.media = &media;
    app.programDirectory = dir.path().string() + "/";
    app.programSettingsPath = app.programDirectory + "karteo.ini";
    app.setMainCommandEnabled = [this](std::string_view name, bool enabled) {
      mainCommands[std::string(name)] = enabled;
    };
    app.setStartButtonsVisible = [this](bool visible) { startButtonsVisible = visible; };
  }

  // Puts the cards into the App as an open card file in the temporary directory.
  void Load(const CardFileBuilder& builder, long homeId = 0) {
    app.cardFile = builder.Build();
    CardFile& file = app.cardFile;
    file.cards.Separator = 15;
    file.positionIndex.Separator = 15;
    BuildLinkIndex(file, dialogs);
    dialogs.events.clear();
    file.directory = app.programDirectory;
    file.cardTablePath = file.directory + "kartei.tbo";
    file.settingsPath = file.directory + "kartei.ini";
    file.programSettingsPath = app.programSettingsPath;
    file.options.homeCardId = homeId;
    file.options.visualOverviewId = 0;
    file.changed = false;
    file.open = true;
    IniFile(file.settingsPath).WriteInteger("CHK", "n", 0);
  }
  // Loads the cards and shows the learning window, as "Lernen" does.
  void Open(const CardFileBuilder& builder, long homeId = 0) {
    Load(builder, homeId);
    ShowWindow();
  }
  void ShowWindow() {
    if (!window) window = std::make_unique<TF_wnlern>(app);
    window->show();
    QApplication::setActiveWindow(window.get());
    QApplication::processEvents();
  }
  void Setting(const char* section, const char* key, const char* value) {
    IniFile(app.cardFile.settingsPath).WriteString(section, key, value);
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
  std::string Field(int record, const std::string& column) const {
    return FieldOf(app.cardFile.cards, record, column);
  }
  // The number of cards whose newest answer is the given one.
  int CardsWithNewestAnswer(char answer) const {
    int count = 0;
    for (int record = 2; record < app.cardFile.cards.RecordCount(); ++record) {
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

  TempDir dir;
  App app;
  RecordingDialogs dialogs;
  FakeClock clock{kNow};
  FakeRandom random;
  RecordingMedia media;
  std::map<std::string, bool> mainCommands;
  bool startButtonsVisible = true;
  std::unique_ptr<TF_wnlern> window;
};

}  // namespace karteo::testing
