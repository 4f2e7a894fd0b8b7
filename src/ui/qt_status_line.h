// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStatusBar>
#include <QString>

#include "ui/qt_elided_text.h"

namespace karteo {

// A dialog's status line under its object name: no size grip, since the dialog's own frame
// resizes it.
QStatusBar* MakeStatusLine(QWidget* parent, const char* name, const QString& accessibleName);

// A status line for texts that may be longer than the line, such as file paths.
class ElidingStatusBar : public ShortensInTheMiddle<QStatusBar> {
 public:
  explicit ElidingStatusBar(QWidget* parent = nullptr);

 protected:
  void Present(const QString& shortened) override;
  int Padding() const override;
};

}  // namespace karteo
