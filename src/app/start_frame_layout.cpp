// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start_frame_layout.h"

#include <algorithm>

namespace karteo {

namespace {

// The gap between the buttons and the bottom edge of the panel.
constexpr int kBottomMargin = 24;

}  // namespace

StartFrameLayout LayOutStartFrame(Rect panel, Size frame, Size buttonRow, int titleHeight) {
  StartFrameLayout layout;
  const int centred = panel.left + (panel.Width() - buttonRow.width) / 2;
  layout.buttonsLeft = std::clamp(centred, 0, std::max(0, frame.width - buttonRow.width));
  const int room = std::max(0, panel.Height() - buttonRow.height - kBottomMargin);
  layout.buttonsTop = panel.top + room;
  if (titleHeight > 0 && titleHeight <= room) {
    layout.titleTop = panel.top + (room - titleHeight) / 2;
    layout.titleHeight = titleHeight;
  }
  return layout;
}

}  // namespace karteo
