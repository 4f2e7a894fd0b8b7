// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/geometry.h"

namespace karteo {

// A window as the settings store it, in pixels: the top left corner of its frame (the title bar
// the window manager draws around it included) and the width and height of its client area.
struct Placement {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const Placement&, const Placement&) = default;
};

// Every fitting takes the usable area of a screen in desktop coordinates: a panel or a second
// screen moves its corner away from (0, 0), so the edges are the area's, not 0 and the size.

// The main window on its first show: width and height at most the screen's, edges left of
// (above) the screen move to its left (top) edge, and a left (top) edge beyond the screen less
// 50 pixels is moved so that the window ends at the right (bottom) screen edge.
Placement FitMainWindow(Placement placement, const Rect& screen);

// The yes/no window and the media player: a window that would stick out to the right or
// bottom is moved to end at the screen edge, one that sticks out to the left or top to start
// at it.
Placement KeepOnScreen(Placement placement, const Rect& screen);

// The dialogs without a stored place and the help window: width and height at most the
// screen's, then kept on screen as above, so that the whole window can be seen.
Placement FitWholly(Placement placement, const Rect& screen);

// The media player: a width (height) larger than the screen becomes one eighth of the screen
// width (height); then kept on screen as above.
Placement FitMediaPlayer(Placement placement, const Rect& screen);

// A window that accompanies another (an answer window or the statistics view beside the
// learning window, the link dialog beside the editor) at its default place, with both as
// whole frames on one screen: when it overlaps the window it belongs to, it moves out to the
// nearest side of that window where the screen has room for it, giving up length along the
// way it moves down to `minimum`; where no side has room it keeps its place.
Placement KeepClearOf(Placement placement, Size minimum, const Rect& owner, const Rect& screen);

using PlacementFit = Placement (*)(Placement, const Rect&);

// Applies one of the fittings above to the whole frame of a window whose decoration adds
// `frameExtent` to its client size, so that the title bar and the borders stay on screen too;
// the result is again the frame's corner with the client's size.
Placement FitFrame(Placement placement, Size frameExtent, const Rect& screen, PlacementFit fit);

// The small window of "Verkleinern ": a strip across the top of the screen.
constexpr Placement kSmallWindowPlacement{0, 0, 800, 140};

}  // namespace karteo
