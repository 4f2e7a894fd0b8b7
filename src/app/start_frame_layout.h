#pragma once

#include "platform/geometry.h"

namespace karteo {

// Where the start frame puts its row of buttons and, on a panel without a background picture,
// the program's title: the buttons centred near the bottom, the title centred in the room
// above them.
struct StartFrameLayout {
  int buttonsLeft = 0;
  int buttonsTop = 0;
  int titleTop = 0;
  // 0 when the room above the buttons is lower than the title: the title is then not shown,
  // so that it is never drawn over the buttons.
  int titleHeight = 0;
  friend bool operator==(const StartFrameLayout&, const StartFrameLayout&) = default;
};

StartFrameLayout LayOutStartFrame(Size panel, Size buttonRow, int titleHeight);

}  // namespace karteo
