// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>

class QLineEdit;

namespace karteo {

// Gives one of the small read-only display fields its colours: a thin border and some room
// around the text keep neighbouring fields apart; the text keeps the desktop's font size.
void PaintDisplayField(QLineEdit* field, const QColor& background, const QColor& text, bool bold);

// The width at which the field shows its widest text whole, border and inner room included.
int DisplayFieldWidth(const QLineEdit* field, const QString& widest);

}  // namespace karteo
