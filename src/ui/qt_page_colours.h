// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/geometry.h"

class QWidget;

namespace karteo {

// Gives a card page (an edit, a text view or a video background) the page colour of its side
// and the side's text colour.
void SetPageColours(QWidget* widget, Colour page, Colour text);

}  // namespace karteo
