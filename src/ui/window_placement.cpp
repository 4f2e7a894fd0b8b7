// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_placement.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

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

namespace {

bool Overlap(const Placement& placement, const Rect& owner) {
  return placement.left < owner.right && owner.left < placement.left + placement.width &&
         placement.top < owner.bottom && owner.top < placement.top + placement.height;
}

int Distance(const Placement& a, const Placement& b) {
  return std::abs(a.left - b.left) + std::abs(a.top - b.top);
}

// The placement moved into the band [first, end) of one axis beside the owner, shortened to
// the band when it is longer; nothing when even `minimum` does not fit.
std::optional<Placement> InBand(Placement placement, bool horizontal, int first, int end,
                                int minimum) {
  const int room = end - first;
  int& start = horizontal ? placement.left : placement.top;
  int& length = horizontal ? placement.width : placement.height;
  if (room < std::max(minimum, 1)) return std::nullopt;
  length = std::min(length, room);
  start = KeepWithin(start, length, first, end);
  return placement;
}

}  // namespace

Placement KeepClearOf(Placement placement, Size minimum, const Rect& owner, const Rect& screen) {
  if (!Overlap(placement, owner)) return placement;
  const std::optional<Placement> sides[] = {
      InBand(placement, false, std::max(owner.bottom, screen.top), screen.bottom, minimum.height),
      InBand(placement, false, screen.top, std::min(owner.top, screen.bottom), minimum.height),
      InBand(placement, true, std::max(owner.right, screen.left), screen.right, minimum.width),
      InBand(placement, true, screen.left, std::min(owner.left, screen.right), minimum.width),
  };
  std::optional<Placement> nearest;
  for (const std::optional<Placement>& side : sides) {
    if (side && (!nearest || Distance(*side, placement) < Distance(*nearest, placement))) {
      nearest = side;
    }
  }
  return nearest.value_or(placement);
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
