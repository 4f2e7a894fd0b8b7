// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

namespace karteo {

// A captioned control (button, label, check or radio button) under its object name, by which
// the other windows and the tests find it; the caption is UTF-8.
template <class Control>
Control* MakeNamedControl(QWidget* parent, const char* name, const char* caption) {
  auto* control = new Control(QString::fromUtf8(caption), parent);
  control->setObjectName(name);
  return control;
}

}  // namespace karteo
