// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_placement.h"

#include <algorithm>

namespace karteo {

namespace {

// How far a window may lie beyond the screen before it is pulled back: at least this much of
// it must stay reachable.
constexpr int kVisibleMargin = 50;

// Moves one axis so that [start, start + length) lies in [first, end): it ends at the far edge
// when it sticks out there, and starts at the near edge when it sticks out there (or is too
// long for the screen).
int KeepWithin(int start, int length, int first, int end) {
  if (start + length > end) start = end - length;
  return std::max(start, first);
}

}  // namespace

Placement FitMainWindow(Placement placement, const Rect& screen) {
  placement.width = std::min(placement.width, screen.Width());
  placement.height = std::min(placement.height, screen.Height());
  placement.left = std::max(placement.left, screen.left);
  placement.top = std::max(placement.top, screen.top);
  if (placement.left > screen.right - kVisibleMargin) {
    placement.left = screen.right - placement.width;
  }
  if (placement.top > screen.bottom - kVisibleMargin) {
    placement.top = screen.bottom - placement.height;
  }
  return placement;
}

Placement KeepOnScreen(Placement placement, const Rect& screen) {
  placement.left = KeepWithin(placement.left, placement.width, screen.left, screen.right);
  placement.top = KeepWithin(placement.top, placement.height, screen.top, screen.bottom);
  return placement;
}

Placement FitWholly(Placement placement, const Rect& screen) {
  placement.width = std::min(placement.width, screen.Width());
  placement.height = std::min(placement.height, screen.Height());
  return KeepOnScreen(placement, screen);
}

Placement FitMediaPlayer(Placement placement, const Rect& screen) {
  if (placement.width > screen.Width()) placement.width = screen.Width() / 8;
  if (placement.height > screen.Height()) placement.height = screen.Height() / 8;
  return KeepOnScreen(placement, screen);
}

Placement FitFrame(Placement placement, Size frameExtent, const Rect& screen, PlacementFit fit) {
  placement.width += frameExtent.width;
  placement.height += frameExtent.height;
  Placement fitted = fit(placement, screen);
  fitted.width -= frameExtent.width;
  fitted.height -= frameExtent.height;
  return fitted;
}

}  // namespace karteo
