// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ini_file.h"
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

// PlaceFrame for a window at its default place beside the window it belongs to (`owner`, when
// it is on screen): once fitted, it is kept clear of the owner's frame (KeepClearOf), giving up
// size down to what its layout needs.
void PlaceFrameBeside(QWidget& window, const Placement& placement, PlacementFit fit,
                      const QWidget* owner);

// A window that accompanies `owner` (null: none) and keeps its placement under its letter in
// the section POS: placed where the learner left it, or else at `fallback` kept clear of its
// owner (PlaceFrameBeside).
void PlaceCompanion(QWidget& window, const IniFile& settings, char letter,
                    const Placement& fallback, PlacementFit fit, const QWidget* owner);

// For a window whose place the toolkit or the window manager chooses (a dialog centred on its
// owner, the help window): on every show, before it reaches the screen, centres a dialog's
// frame on its owner's frame (unless it was moved to a place of its own), shrinks the frame to
// the usable area of its screen and moves it inside, with FitWholly.
void KeepWhollyOnScreen(QWidget& window);

// The window as the settings store it: where the window manager put its frame, and its client
// size.
Placement StoredPlacement(const QWidget& window);

}  // namespace karteo
