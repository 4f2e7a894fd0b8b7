#include "ui/qt_hint.h"

#include <QWidget>

namespace karteo {

void SetHint(QWidget* control, const QString& hint) {
  control->setToolTip(hint);
  control->setAccessibleName(hint);
}

}  // namespace karteo
