// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program as assistive tools see it, through the toolkit's accessibility interfaces (the
// same ones the AT-SPI bridge serves): names of controls, and a walk over a window's tree
// that lists what a screen reader or a voice control user could not use. Header only: the
// window tests alone include it.
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QToolButton>
#include <QWidget>
#include <string>
#include <vector>

namespace karteo::testing {

// The control's accessible name as assistive tools read it.
inline QString AccessibleName(QObject* control) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
  return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

inline QString AccessibleDescription(QObject* control) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
  return accessible != nullptr ? accessible->text(QAccessible::Description) : QString();
}

// A caption as shown: the mnemonic "&" left out, "&&" one ampersand.
inline QString ShownCaption(QString text) {
  text.replace("&&", "\x01");
  text.remove('&');
  text.replace("\x01", "&");
  return text;
}

inline bool IsInteractive(QAccessible::Role role) {
  switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::ScrollBar:
    case QAccessible::Link:
    case QAccessible::MenuItem:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::PageTab:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::Document:
      return true;
    default:
      return false;
  }
}

inline std::string Describe(QAccessibleInterface* node) {
  std::string where = "role " + std::to_string(static_cast<int>(node->role()));
  if (QObject* object = node->object()) {
    where += std::string(" ") + object->metaObject()->className() + " " +
             object->objectName().toStdString();
    if (object->parent() != nullptr) {
      where += " in " + object->parent()->objectName().toStdString();
    }
  }
  return where + " \"" + node->text(QAccessible::Name).toStdString() + "\"";
}

// What a user of assistive tools could not use in the window `top` (the window itself and
// its visible descendants): a top-level without a window or dialog role or without a name, an
// interactive control without a name, a button with a caption whose name lacks the caption,
// a menu item of a disabled command reported enabled, an object the keyboard can reach
// without a name (an empty table cell is read as empty).
inline std::vector<std::string> AccessibilityFaults(QWidget* top) {
  std::vector<std::string> faults;
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(top);
  if (window == nullptr) return {"no accessible interface for the window"};
  const QAccessible::Role role = window->role();
  if (role != QAccessible::Window && role != QAccessible::Dialog) {
    faults.push_back("top-level without window role: " + Describe(window));
  }
  if (window->text(QAccessible::Name).trimmed().isEmpty()) {
    faults.push_back("top-level without name: " + Describe(window));
  }
  std::vector<QAccessibleInterface*> open{window};
  while (!open.empty()) {
    QAccessibleInterface* node = open.back();
    open.pop_back();
    const QAccessible::State state = node->state();
    if (state.invisible) continue;
    const auto* widget = qobject_cast<QWidget*>(node->object());
    // The toolkit's own helpers ("qt_..." names, the scroll bars of a scroll area in their
    // "qt_..." containers) are the toolkit's to name.
    const bool toolkitHelper =
        widget != nullptr && (widget->objectName().startsWith("qt_") ||
                              (widget->parentWidget() != nullptr &&
                               widget->parentWidget()->objectName().startsWith("qt_")));
    // A read-only text the keyboard cannot reach is read as text, like a label.
    const bool shownText =
        node->role() == QAccessible::EditableText && state.readOnly && !state.focusable;
    if (node != window && !toolkitHelper && !shownText && IsInteractive(node->role()) &&
        node->text(QAccessible::Name).trimmed().isEmpty()) {
      faults.push_back("control without name: " + Describe(node));
    }
    if (const auto* button = qobject_cast<QAbstractButton*>(node->object())) {
      const auto* tool = qobject_cast<const QToolButton*>(button);
      const bool pictureOnly = tool != nullptr && tool->toolButtonStyle() == Qt::ToolButtonIconOnly;
      const QString caption = pictureOnly ? QString() : ShownCaption(button->text()).trimmed();
      if (!caption.isEmpty() && !node->text(QAccessible::Name).contains(caption)) {
        faults.push_back("button name lacks its caption \"" + caption.toStdString() +
                         "\": " + Describe(node));
      }
    }
    if (state.focusable && node != window && !toolkitHelper &&
        node->text(QAccessible::Name).trimmed().isEmpty() && node->role() != QAccessible::Client &&
        node->role() != QAccessible::Cell) {
      faults.push_back("focusable object without name: " + Describe(node));
    }
    if (node->role() == QAccessible::MenuItem) {
      // Menu items carry no object; their action is found by the text in their menu.
      for (QAction* action : top->findChildren<QAction*>()) {
        if (action->isSeparator() || action->menu() != nullptr) continue;
        if (ShownCaption(action->text()) == node->text(QAccessible::Name) && !action->isEnabled() &&
            !state.disabled) {
          faults.push_back("disabled command reported enabled: " + Describe(node));
        }
      }
    }
    for (int i = node->childCount() - 1; i >= 0; --i) {
      if (QAccessibleInterface* child = node->child(i)) open.push_back(child);
    }
  }
  return faults;
}

// The accessible interfaces below `node` (itself included) with that role.
inline std::vector<QAccessibleInterface*> WithRole(QAccessibleInterface* node,
                                                   QAccessible::Role role) {
  std::vector<QAccessibleInterface*> found;
  std::vector<QAccessibleInterface*> open{node};
  while (!open.empty()) {
    QAccessibleInterface* next = open.back();
    open.pop_back();
    if (next->role() == role) found.push_back(next);
    for (int i = next->childCount() - 1; i >= 0; --i) {
      if (QAccessibleInterface* child = next->child(i)) open.push_back(child);
    }
  }
  return found;
}

}  // namespace karteo::testing
