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

// The main window on its first show: width and height at most the screen's, negative edges
// become 0, and a left (top) edge beyond the screen less 50 pixels is moved so that the window
// ends at the right (bottom) screen edge.
Placement FitMainWindow(Placement placement, Size screen);

// The yes/no window and the media player: negative edges become 0 and a window that would
// stick out to the right or bottom is moved to end at the screen edge.
Placement KeepOnScreen(Placement placement, Size screen);

// The media player: a width (height) larger than the screen becomes one eighth of the screen
// width (height); then kept on screen as above.
Placement FitMediaPlayer(Placement placement, Size screen);

// Applies one of the fittings above to the whole frame of a window whose decoration adds
// `frameExtent` to its client size, so that the title bar and the borders stay on screen too;
// the result is again the frame's corner with the client's size.
Placement FitFrame(Placement placement, Size frameExtent, Size screen,
                   Placement (*fit)(Placement, Size));

// The small window of "Verkleinern ": a strip across the top of the screen.
constexpr Placement kSmallWindowPlacement{0, 0, 800, 140};

}  // namespace karteo
