// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_accessible_windows.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace karteo {

namespace {

// The first class of the toolkit in the object's class chain (the program's own classes are
// not named "Q...").
const QMetaObject* ToolkitClass(const QMetaObject* meta) {
  while (meta != nullptr && meta->className()[0] != 'Q') meta = meta->superClass();
  return meta;
}

QAccessibleInterface* PlainWindowInterface(const QString& /*className*/, QObject* object) {
  if (object == nullptr || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (!widget->isWindow() || ToolkitClass(widget->metaObject()) != &QWidget::staticMetaObject) {
    return nullptr;
  }
  return new QAccessibleWidget(widget, QAccessible::Window);
}

}  // namespace

void InstallAccessibleWindows() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(PlainWindowInterface);
}

}  // namespace karteo
