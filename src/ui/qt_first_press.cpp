// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_first_press.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace karteo {

namespace {

// Screens a control's key events before the control sees them. The filter swallows those that Qt
// marks as repeats and that press a button or begin with a printable character, and passes on the
// rest.
bool PressesOrTypes(const QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Select:
      return true;
    default:
      return !key.text().isEmpty() && key.text().front().isPrint();
  }
}

class FirstPressOnly : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    // A held key can arrive as pairs of release and press, so repeats of both kinds are tested.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    return key.isAutoRepeat() && PressesOrTypes(key);
  }
};

}  // namespace

void TakeFirstPressOnly(QWidget& control) {
  // The control owns the filter, which is deleted with it.
  control.installEventFilter(new FirstPressOnly(&control));
}

}  // namespace karteo
