// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_hint.h"

#include <QKeySequence>
#include <QWidget>

namespace karteo {

void SetHint(QWidget* control, const QString& hint) {
  control->setToolTip(hint);
  control->setAccessibleName(hint);
}

void ShowKeyInHint(QWidget* control, const QKeySequence& key) {
  const QString hint = control->accessibleName();
  control->setToolTip(key.isEmpty() ? hint
                                    : hint + " (" + key.toString(QKeySequence::NativeText) + ")");
}

}  // namespace karteo
