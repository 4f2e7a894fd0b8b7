#include "app/start_frame_layout.h"

#include <algorithm>

namespace karteo {

namespace {

// The gap between the buttons and the bottom edge of the panel.
constexpr int kBottomMargin = 24;

}  // namespace

StartFrameLayout LayOutStartFrame(Size panel, Size buttonRow, int titleHeight) {
  StartFrameLayout layout;
  layout.buttonsLeft = std::max(0, (panel.width - buttonRow.width) / 2);
  layout.buttonsTop = std::max(0, panel.height - buttonRow.height - kBottomMargin);
  if (titleHeight > 0 && titleHeight <= layout.buttonsTop) {
    layout.titleTop = (layout.buttonsTop - titleHeight) / 2;
    layout.titleHeight = titleHeight;
  }
  return layout;
}

}  // namespace karteo
