#include "ui/window_placement.h"

#include <algorithm>

namespace karteo {

namespace {

// How far a window may lie beyond the screen before it is pulled back: at least this much of
// it must stay reachable.
constexpr int kVisibleMargin = 50;

// Moves one axis so that [start, start + length) ends at the screen edge when it sticks out.
int EndAtEdge(int start, int length, int screen) {
  if (start + length > screen) start = screen - length;
  return std::max(start, 0);
}

}  // namespace

Placement FitMainWindow(Placement placement, Size screen) {
  placement.width = std::min(placement.width, screen.width);
  placement.height = std::min(placement.height, screen.height);
  placement.left = std::max(placement.left, 0);
  placement.top = std::max(placement.top, 0);
  if (placement.left > screen.width - kVisibleMargin) {
    placement.left = screen.width - placement.width;
  }
  if (placement.top > screen.height - kVisibleMargin) {
    placement.top = screen.height - placement.height;
  }
  return placement;
}

Placement KeepOnScreen(Placement placement, Size screen) {
  placement.left = EndAtEdge(std::max(placement.left, 0), placement.width, screen.width);
  placement.top = EndAtEdge(std::max(placement.top, 0), placement.height, screen.height);
  return placement;
}

Placement FitMediaPlayer(Placement placement, Size screen) {
  if (placement.width > screen.width) placement.width = screen.width / 8;
  if (placement.height > screen.height) placement.height = screen.height / 8;
  return KeepOnScreen(placement, screen);
}

Placement FitFrame(Placement placement, Size frameExtent, Size screen,
                   Placement (*fit)(Placement, Size)) {
  placement.width += frameExtent.width;
  placement.height += frameExtent.height;
  Placement fitted = fit(placement, screen);
  fitted.width -= frameExtent.width;
  fitted.height -= frameExtent.height;
  return fitted;
}

}  // namespace karteo
