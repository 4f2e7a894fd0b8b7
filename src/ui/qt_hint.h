// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QKeySequence;
class QWidget;

namespace karteo {

// Gives a control its hint: the tooltip, and the same text as its accessible name, so that a
// control that shows only a picture is named for screen readers and desktop test tools.
void SetHint(QWidget* control, const QString& hint);
// Shows the control's key after its hint in the tooltip, as the desktop names it ("Karte
// gewusst (Eingabe)"); the accessible name stays the hint. No key: the hint alone.
void ShowKeyInHint(QWidget* control, const QKeySequence& key);

}  // namespace karteo
