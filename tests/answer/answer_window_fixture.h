// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the answer window tests share: the learning window's fixture with every card's back
// side "Das Haus<br>am See", the answer windows beside it and a recording help window.
// Header only: the window tests alone include it.
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

#include "answer/wntipp.h"
#include "answer/wnvgl.h"
#include "answer/wnwahl.h"
#include "learning/learning_window_fixture.h"

namespace karteo::testing {

class AnswerWindowTest : public LearningWindowTest {
 protected:
  AnswerWindowTest() { program.ports.help = &help; }

  static CardFileBuilder HouseCards(int count) {
    CardFileBuilder builder;
    builder.AddMany(count, 1, [](TestCard card, int i) {
      return card.Sides("Wo wohnt Fritz " + std::to_string(i) + "?", "Das Haus<br>am See");
    });
    return builder;
  }
  static CardFileBuilder ChoiceCards(int count, const std::string& back) {
    CardFileBuilder builder;
    builder.AddMany(count, 1, [&back](TestCard card, int i) {
      return card.Sides("Frage " + std::to_string(i) + ": A, B, C, D oder E?", back);
    });
    return builder;
  }
  // Builds the answer windows beside the learning window before it opens.
  void OpenWithAnswerWindows(const CardFileBuilder& builder, long homeId = 0) {
    Load(builder, homeId);
    BuildWindows();
    ShowWindow();
  }
  void BuildWindows() {
    window = std::make_unique<TF_wnlern>(program);
    vgl = std::make_unique<TF_wnvgl>(program, *window, window.get());
    wahl = std::make_unique<TF_wnwahl>(program, *window, window.get());
    tipp = std::make_unique<TF_wntipp>(program, *window, window.get());
  }
  // "Eingabekontrollzeile ein / aus" in the learning window; the input takes the keys.
  void OpenInput() {
    Click("SpeedButtonInput");
    QApplication::setActiveWindow(vgl.get());
    QApplication::processEvents();
  }
  template <typename T>
  T* InVgl(const char* name) const {
    return In<T>(*vgl, name);
  }
  template <typename T>
  T* InWahl(const char* name) const {
    return In<T>(*wahl, name);
  }
  template <typename T>
  static T* In(const QWidget& answerWindow, const char* name) {
    T* control = answerWindow.findChild<T*>(name);
    if (control == nullptr) ADD_FAILURE() << "no control " << name;
    return control;
  }
  void Type(const QString& text) { QTest::keyClicks(InVgl<QPlainTextEdit>("RichEditVgl"), text); }
  QString Status() const { return InVgl<QLineEdit>("StatusBarVgl")->text(); }
  QString StatusStyle() const { return InVgl<QLineEdit>("StatusBarVgl")->styleSheet(); }

  RecordingHelp help;
  // Goes before the learning window, whose session it has registered with.
  std::unique_ptr<TF_wnvgl> vgl;
  std::unique_ptr<TF_wnwahl> wahl;
  std::unique_ptr<TF_wntipp> tipp;
};

}  // namespace karteo::testing
