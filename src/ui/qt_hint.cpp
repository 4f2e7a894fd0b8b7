// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_hint.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QToolButton>
#include <QVariant>
#include <QWidget>

namespace karteo {

namespace {

// Kept beside the tooltip, which ShowKeyInHint extends by the key.
constexpr const char* kHintProperty = "karteoHint";

// Whether the button shows its caption (a tool button may show its picture alone).
bool ShowsCaption(const QAbstractButton& button) {
  if (button.text().isEmpty()) return false;
  const auto* tool = qobject_cast<const QToolButton*>(&button);
  return tool == nullptr || tool->toolButtonStyle() != Qt::ToolButtonIconOnly;
}

}  // namespace

void SetHint(QWidget* control, const QString& hint) {
  control->setProperty(kHintProperty, hint);
  control->setToolTip(hint);
  const auto* button = qobject_cast<const QAbstractButton*>(control);
  if (button != nullptr && ShowsCaption(*button)) {
    // An empty accessible name lets the button name itself by its text with the mnemonic
    // taken out, and follow every later change of the text.
    control->setAccessibleName(QString());
    control->setAccessibleDescription(hint);
    return;
  }
  control->setAccessibleName(hint);
  // The edit of an editable list is a control of its own to assistive tools.
  if (auto* list = qobject_cast<QComboBox*>(control); list != nullptr && list->lineEdit()) {
    list->lineEdit()->setAccessibleName(hint);
  }
}

void NameByLabel(QWidget* control, const QString& label) {
  QString name = label;
  name.replace("&&", QString(QChar(0x1)));
  name.remove('&');
  name.replace(QChar(0x1), "&");
  control->setAccessibleName(name.simplified());
  control->setAccessibleDescription(HintOf(control));
}

QString HintOf(const QWidget* control) { return control->property(kHintProperty).toString(); }

void ShowKeyInHint(QWidget* control, const QKeySequence& key) {
  const QString hint = HintOf(control);
  control->setToolTip(key.isEmpty() ? hint
                                    : hint + " (" + key.toString(QKeySequence::NativeText) + ")");
}

}  // namespace karteo
