#pragma once

#include <QStatusBar>
#include <QString>

#include "ui/qt_elided_text.h"

namespace karteo {

// A status line for texts that may be longer than the line, such as file paths.
class ElidingStatusBar : public ShortensInTheMiddle<QStatusBar> {
 public:
  explicit ElidingStatusBar(QWidget* parent = nullptr);

 protected:
  void Present(const QString& shortened) override;
  int Padding() const override;
};

}  // namespace karteo
