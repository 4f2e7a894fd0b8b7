// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the tests of the learning window among the program's windows share: the program with
// recording media and a card file of its own open, and learning started as "Lernen" does.
// Header only: the window tests alone include it.
#include <QToolButton>
#include <QWindow>
#include <map>
#include <string>
#include <utility>

#include "answer/wntipp.h"
#include "answer/wnvgl.h"
#include "answer/wnwahl.h"
#include "learning/wnlern.h"
#include "platform/ini_file.h"
#include "shell_fixture.h"
#include "support/card_file_builder.h"
#include "support/recording_media.h"

namespace karteo::testing {

class LearningShellTest : public ShellTest {
 protected:
  using Settings = std::map<std::pair<std::string, std::string>, std::string>;

  // The program's windows with recording media and the main window on screen.
  void StartProgram() {
    CreateWindows(&media);
    ShowMain();
    // On a real screen the learner starts once the window manager has framed the main window.
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) return;
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
          return main->windowHandle() != nullptr && !main->windowHandle()->frameMargins().isNull();
        },
        30'000));
  }
  // Opens the cards as the card file "kartei" with these card file settings, without a home
  // card unless they name one.
  void OpenCards(const CardFileBuilder& builder, const Settings& settings = {}) {
    const std::string cardTable = builder.Write(home.path().string(), "kartei");
    IniFile ini(home.File("kartei.ini"));
    ini.WriteString("HOME", "ID", "0");
    for (const auto& [key, value] : settings) ini.WriteString(key.first, key.second, value);
    main->OpenCardFileDirectly(cardTable);
    ASSERT_TRUE(program.state.cardFile.open);
  }
  // "Lernen", and the learning window on screen.
  void Learn() {
    main->LernAuswahlExecute();
    ASSERT_TRUE(Learning().isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Learning()));
  }
  // The cards presented in this learning session: each judgement presents the next one
  // (also where it records nothing, as "Weiß ich" on an overlearning card).
  long Presented() const { return Learning().Selection().state.presentedCount; }
  static CardFileBuilder Cards(int count, const std::string& front, const std::string& back) {
    CardFileBuilder builder;
    builder.AddMany(count, 1, [&](TestCard card, int) { return card.Sides(front, back); });
    return builder;
  }

  // A control of the window itself (the learning window's query window has buttons of the
  // same names).
  template <typename T>
  static T* In(const QWidget& window, const char* name) {
    for (T* control : window.findChildren<T*>(name)) {
      if (control->window() == &window) return control;
    }
    ADD_FAILURE() << "no control " << name;
    return nullptr;
  }

  // Every companion opens with the learning window.
  inline static const Settings kEveryCompanion = {{{"Show", "Stat"}, "1"},
                                                  {{"Show", "Input"}, "1"},
                                                  {{"Show", "Select"}, "1"},
                                                  {{"Show", "Tipp"}, "1"}};

  TF_wnlern& Learning() const { return windows->Learning(); }
  TF_wnvgl& Comparison() const { return windows->Comparison(); }
  TF_wnwahl& Choice() const { return windows->Choice(); }
  TF_wntipp& Typing() const { return windows->Typing(); }

  RecordingMedia media;
};

}  // namespace karteo::testing
