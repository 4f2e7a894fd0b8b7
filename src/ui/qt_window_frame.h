// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/window_placement.h"

class QWidget;

namespace karteo {

// What the window manager's decoration adds to the window's client size; zero until the
// window has been on screen once.
Size FrameExtent(const QWidget& window);

// Fits the window's whole frame to the screen with `fit` (before the first show, with the frame
// of the window it belongs to as the estimate of its own), then puts the frame's top left corner
// at the fitted corner and gives the client area the fitted size. Call it before the window is
// shown (from setVisible, not from showEvent): a window whose native window already exists but
// was never mapped has no known frame yet, and the window manager would put its client area,
// not its frame, at the corner, so that the title bar ends above the wanted place.
void PlaceFrame(QWidget& window, const Placement& placement, PlacementFit fit);

// For a window whose place the toolkit or the window manager chooses (a dialog centred on its
// owner, the help window): on every show, before it reaches the screen, shrinks the frame to
// the usable area of its screen and moves it inside, with FitWholly.
void KeepWhollyOnScreen(QWidget& window);

// The window as the settings store it: where the window manager put its frame, and its client
// size.
Placement StoredPlacement(const QWidget& window);

}  // namespace karteo
