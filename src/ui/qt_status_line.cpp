// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_status_line.h"

namespace karteo {

namespace {

// The status bar draws its message inside a few pixels of padding on either side.
constexpr int kMessagePadding = 12;

}  // namespace

QStatusBar* MakeStatusLine(QWidget* parent, const char* name, const QString& accessibleName) {
  auto* line = new QStatusBar(parent);
  line->setObjectName(name);
  line->setSizeGripEnabled(false);
  line->setAccessibleName(accessibleName);
  return line;
}

ElidingStatusBar::ElidingStatusBar(QWidget* parent) : ShortensInTheMiddle<QStatusBar>(parent) {
  setSizeGripEnabled(false);
}

void ElidingStatusBar::Present(const QString& shortened) { showMessage(shortened); }

int ElidingStatusBar::Padding() const { return kMessagePadding; }

}  // namespace karteo
