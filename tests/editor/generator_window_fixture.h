// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the generator window tests share: the editor's test program with both generator
// windows built on it and registered in its ports, as the program registers them. Header only:
// the window tests alone include it.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <memory>

#include "editor/wnautobild.h"
#include "editor/wnautolink.h"
#include "editor_window_fixture.h"

namespace karteo::testing {

class GeneratorWindowTest : public EditorWindowTest {
 protected:
  GeneratorWindowTest() {
    program.ports.help = &help;
    program.ports.overviewMaps = overviewMaps.get();
    program.ports.pictureCards = pictureCards.get();
  }

  // Shows the overview generator as the editor's menu item does.
  void ShowOverviewMaps() {
    overviewMaps->Show();
    QApplication::setActiveWindow(overviewMaps.get());
    QApplication::processEvents();
  }

  template <typename T = QPushButton>
  T* In(QWidget& window, const char* name) const {
    T* control = window.findChild<T*>(name);
    if (control == nullptr) ADD_FAILURE() << "no control " << name;
    return control;
  }
  template <typename T = QPushButton>
  T* Autolink(const char* name) const {
    return In<T>(*overviewMaps, name);
  }
  QString Status(QWidget& window) const {
    return In<QStatusBar>(window, "StatusPanel")->currentMessage();
  }
  // The front of the card with this ID, or a note that there is none.
  std::string FrontOf(long id) const {
    const TTbo2& cards = program.state.cardFile.cards;
    for (int record = 2; record < cards.RecordCount(); ++record) {
      if (Field(record, "ID") == CardId(id).Text()) return Field(record, "Question");
    }
    return "<no card " + std::to_string(id) + ">";
  }

  RecordingHelp help;
  std::unique_ptr<TF_autolink> overviewMaps = std::make_unique<TF_autolink>(program);
  std::unique_ptr<TF_autobild> pictureCards = std::make_unique<TF_autobild>(program);
};

}  // namespace karteo::testing
