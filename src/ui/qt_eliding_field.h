// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

#include "ui/qt_elided_text.h"

namespace karteo {

// A read-only field for a text that may be longer than the field, such as a file path.
class ElidingLineEdit : public ShortensInTheMiddle<QLineEdit> {
 public:
  explicit ElidingLineEdit(QWidget* parent = nullptr);

 protected:
  void Present(const QString& shortened) override;
  int Padding() const override;
};

}  // namespace karteo
