#pragma once

#include <QString>

class QWidget;

namespace karteo {

// Gives a control its hint: the tooltip, and the same text as its accessible name, so that a
// control that shows only a picture is named for screen readers and desktop test tools.
void SetHint(QWidget* control, const QString& hint);

}  // namespace karteo
