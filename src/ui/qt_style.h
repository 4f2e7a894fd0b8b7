// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

class QApplication;
class QPalette;

namespace karteo {

// Before the QApplication is made: fractional desktop scale factors (125 %, 150 %) reach the
// windows unrounded, so that text and controls keep the size the desktop asks for.
void PrepareProgramStyle();

// Once, right after the QApplication is made: keeps the desktop's style and palette and adds
// only what they may lack: a clear keyboard focus ring, disabled texts that stay readable and
// tooltips that stand out on the yellow display fields.
void ApplyProgramStyle(QApplication& application);

// Contrast ratio of two colours after WCAG 2 (1 for equal colours up to 21 for black on white).
double ContrastRatio(const QColor& first, const QColor& second);

// The palette with its disabled texts (WindowText, Text, ButtonText) moved towards the active
// ones until each reaches 3 : 1 against the window, base and button colours.
QPalette WithReadableDisabledText(QPalette palette);

}  // namespace karteo
