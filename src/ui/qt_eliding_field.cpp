// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_eliding_field.h"

namespace karteo {

namespace {

// The field draws its text inside its frame and a margin on either side.
constexpr int kTextPadding = 12;

}  // namespace

ElidingLineEdit::ElidingLineEdit(QWidget* parent) : ShortensInTheMiddle<QLineEdit>(parent) {
  setReadOnly(true);
}

void ElidingLineEdit::Present(const QString& shortened) {
  setText(shortened);
  // The start of a path says the most: the field shows it, not the end it scrolled to.
  setCursorPosition(0);
}

int ElidingLineEdit::Padding() const { return kTextPadding; }

}  // namespace karteo
