// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/geometry.h"

namespace karteo {

// Where the start frame puts its row of buttons and, on a panel without a background picture,
// the program's title, in the frame's coordinates: the buttons centred on the picture panel
// near its bottom, the title centred in the room above them.
struct StartFrameLayout {
  int buttonsLeft = 0;
  int buttonsTop = 0;
  int titleTop = 0;
  // 0 when the room above the buttons is lower than the title: the title is then not shown,
  // so that it is never drawn over the buttons.
  int titleHeight = 0;
  friend bool operator==(const StartFrameLayout&, const StartFrameLayout&) = default;
};

// The panel is where the picture panel stands in a frame of that size. A row wider than a
// narrow picture reaches beyond the picture on both sides, never beyond the frame's left edge
// nor, where the frame is wide enough, its right edge: every button stays in view.
StartFrameLayout LayOutStartFrame(Rect panel, Size frame, Size buttonRow, int titleHeight);

}  // namespace karteo
