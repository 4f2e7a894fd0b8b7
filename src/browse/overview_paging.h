// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace karteo {

// The scroll rules of the overview table. Its scroll position is the card table record shown
// in the first line; grid rows count from 1 (row 0 is the header).

inline constexpr int kOverviewRowHeight = 22;
inline constexpr int kOverviewFirstPosition = 2;

// The highest scroll position: the last card's record (N - 1), 2 when there is no card.
int OverviewLastPosition(int recordCount);

// The cards shown at once: of the grid lines that fit, (grid height - horizontal scroll bar
// height) / (row height + line width), all but the header line; at least 1.
int OverviewVisibleCards(int gridHeight, int scrollBarHeight, int gridLineWidth);

// The keys that move the overview table.
enum class OverviewKey { kDown, kUp, kPageUp, kPageDown };

// The scroll position after a key: Down only on the last line and Up only on line 1 move it
// by one, a page key by a page of cards; it stays within 2 ... last position.
int OverviewPositionAfterKey(OverviewKey key, int position, int selectedRow, int visibleCards,
                             int lastPosition);

// The card table record of a grid row.
inline int OverviewRecordOf(int position, int selectedRow) { return position + selectedRow - 1; }

// Status panel 0: "Pos. %d" with the card's position (record - 1); panel 1: "von %d" cards.
std::string OverviewPositionText(int position, int selectedRow);
std::string OverviewCountText(int recordCount);

}  // namespace karteo
