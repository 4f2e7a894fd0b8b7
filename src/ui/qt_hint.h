// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QKeySequence;
class QWidget;

namespace karteo {

// Gives a control its hint as tooltip and names it for screen readers, voice control and
// desktop test tools as it is shown: a button that shows a text is named by that text (its
// mnemonic "&" left out, and renamed when the text changes) and carries the hint as its
// accessible description; every other control (a picture-only button, a field, a list) is
// named by the hint. Call it once the caption and the tool button style are set.
void SetHint(QWidget* control, const QString& hint);
// For a control shown beside a label that says what it is: the label's text (mnemonic left
// out) becomes its accessible name, its hint its accessible description.
void NameByLabel(QWidget* control, const QString& label);
// The hint last given to the control (empty when it has none).
QString HintOf(const QWidget* control);
// Shows the control's key after its hint in the tooltip, as the desktop names it ("Karte
// gewusst (Eingabe)"); the accessible name stays as SetHint gave it. No key: the hint alone.
void ShowKeyInHint(QWidget* control, const QKeySequence& key);

}  // namespace karteo
