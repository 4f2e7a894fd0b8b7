// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The three ways a learner pastes into a text field or text edit, for the window tests that
// check what a paste does.
#include <QAbstractScrollArea>
#include <QTest>
#include <QWidget>
#include <functional>
#include <vector>

namespace karteo::testing {

struct PasteGesture {
  const char* name;
  std::function<void(QWidget*)> paste;
};

// Ctrl+V and Shift+Insert paste the clipboard, a middle click the primary selection.
inline std::vector<PasteGesture> PasteGestures() {
  // A text edit takes the mouse on its viewport, a text field on itself.
  const auto mouseArea = [](QWidget* edit) -> QWidget* {
    if (auto* area = qobject_cast<QAbstractScrollArea*>(edit)) return area->viewport();
    return edit;
  };
  return {
      {"Ctrl+V", [](QWidget* edit) { QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier); }},
      {"Shift+Insert",
       [](QWidget* edit) { QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier); }},
      {"middle click",
       [mouseArea](QWidget* edit) {
         QTest::mouseClick(mouseArea(edit), Qt::MiddleButton, {}, QPoint(10, 8));
       }},
  };
}

}  // namespace karteo::testing
