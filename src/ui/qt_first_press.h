// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace karteo {

// A key held down repeats its press many times a second. On a control that judges a card
// (a button that Enter or Space presses, the copy-typing input) only the first press of a
// held key counts: its repeats of Enter, Space and of every key that types a character are
// dropped, so that a held key judges one card only. Keys that move or delete act as usual.
void TakeFirstPressOnly(QWidget& control);

}  // namespace karteo
