// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/window_placement.h"

class QWidget;

namespace karteo {

// The usable area (without panels and docks) of the screen that holds the middle of
// `placement`, in desktop coordinates; when no screen holds it (a place stored on a screen
// that is gone), the area of the screen the window is on.
Rect AvailableScreenArea(const QWidget& window, const Placement& placement);

// The usable area of the screen the window is on now.
Rect AvailableScreenArea(const QWidget& window);

}  // namespace karteo
