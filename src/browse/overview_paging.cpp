// SPDX-License-Identifier: GPL-3.0-or-later
#include "browse/overview_paging.h"

#include <algorithm>
#include <cstdio>

namespace karteo {

// Turns record counts, pixel sizes and keys into the overview table's scroll position and status
// texts. The functions keep no state: the caller passes in the position and stores what comes
// back.
int OverviewLastPosition(int recordCount) {
  return recordCount < 3 ? kOverviewFirstPosition : recordCount - 1;
}

int OverviewVisibleCards(int gridHeight, int scrollBarHeight, int gridLineWidth) {
  // With height 400, scroll bar 16 and line width 1: 384 / 23 gives 16 lines, so 15 cards.
  return std::max(1, (gridHeight - scrollBarHeight) / (kOverviewRowHeight + gridLineWidth) - 1);
}

int OverviewPositionAfterKey(OverviewKey key, int position, int selectedRow, int visibleCards,
                             int lastPosition) {
  int moved = position;
  switch (key) {
    case OverviewKey::kDown:
      if (selectedRow == visibleCards) ++moved;
      break;
    case OverviewKey::kUp:
      if (selectedRow == 1) --moved;
      break;
    case OverviewKey::kPageUp:
      moved -= visibleCards;
      break;
    case OverviewKey::kPageDown:
      moved += visibleCards;
      break;
  }
  // The inner maximum keeps the upper bound from falling below the lower one, which std::clamp
  // requires.
  return std::clamp(moved, kOverviewFirstPosition, std::max(kOverviewFirstPosition, lastPosition));
}

std::string OverviewPositionText(int position, int selectedRow) {
  char text[32];
  // Position 2 with row 1 is record 2, shown as 1.
  std::snprintf(text, sizeof text, "Pos. %d", position + selectedRow - 2);
  return text;
}

std::string OverviewCountText(int recordCount) {
  char text[32];
  // Two records are not cards: 12 records give 10.
  std::snprintf(text, sizeof text, "von %d", std::max(0, recordCount - 2));
  return text;
}

}  // namespace karteo
