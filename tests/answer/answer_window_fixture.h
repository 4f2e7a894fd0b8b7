#pragma once

// What the answer window tests share: the learning window's fixture with every card's back
// side "Das Haus<br>am See", the comparison input beside it and a recording help window.
// Header only: the window tests alone include it.
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

#include "answer/wnvgl.h"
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
  // Builds the comparison input beside the learning window before it opens.
  void OpenWithComparison(const CardFileBuilder& builder) {
    Load(builder);
    window = std::make_unique<TF_wnlern>(program);
    vgl = std::make_unique<TF_wnvgl>(program, *window, window.get());
    ShowWindow();
  }
  // "Eingabekontrollzeile ein / aus" in the learning window; the input takes the keys.
  void OpenInput() {
    Click("SpeedButtonInput");
    QApplication::setActiveWindow(vgl.get());
    QApplication::processEvents();
  }
  template <typename T>
  T* InVgl(const char* name) const {
    T* control = vgl->findChild<T*>(name);
    if (control == nullptr) ADD_FAILURE() << "no control " << name;
    return control;
  }
  void Type(const QString& text) { QTest::keyClicks(InVgl<QPlainTextEdit>("RichEditVgl"), text); }
  QString Status() const { return InVgl<QLineEdit>("StatusBarVgl")->text(); }
  QString StatusStyle() const { return InVgl<QLineEdit>("StatusBarVgl")->styleSheet(); }

  RecordingHelp help;
  // Goes before the learning window, whose session it has registered with.
  std::unique_ptr<TF_wnvgl> vgl;
};

}  // namespace karteo::testing
