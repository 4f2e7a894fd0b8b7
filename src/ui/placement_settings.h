// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "platform/ini_file.h"
#include "ui/window_placement.h"

namespace karteo {

// Every window keeps its placement in the section `POS` under its own letter L: `xL`, `yL`
// for the top left corner and `cxL`, `cyL` for the size. A missing key reads as the
// fallback's value.
Placement ReadPlacement(const IniFile& settings, char window, const Placement& fallback);
// Writes `yL`, `xL`, `cyL`, `cxL`, in this order.
void WritePlacement(IniFile& settings, char window, const Placement& placement);

// Whether the window's placement is stored (`xL` is there): a window without one stands at
// its default place.
bool HasPlacement(const IniFile& settings, std::string_view window);

// A window that keeps its own size stores only its corner: `xL`, `yL`; the size is the
// fallback's.
Placement ReadPosition(const IniFile& settings, char window, const Placement& fallback);
// Writes `yL` and `xL`.
void WritePosition(IniFile& settings, char window, int left, int top);
// The same for a window whose keys end in more than one letter (`xHL`, `yHL`).
Placement ReadPosition(const IniFile& settings, std::string_view window, const Placement& fallback);
void WritePosition(IniFile& settings, std::string_view window, int left, int top);

// The main window's placement from karteo.ini `POS` `xM`, `yM`, `cxM`, `cyM`: at window
// creation with the defaults 0, 0, 640, 480, on the first show with 1, 1, 800, 580.
Placement ReadMainWindowPlacement(const IniFile& programSettings, bool firstShow);
// The stored window state `stM`: 0 normal, 1 minimized, 2 maximized (default 0).
int ReadMainWindowState(const IniFile& programSettings);
// Writes `yM`, `xM`, `cyM`, `cxM` and `stM`, in this order.
void WriteMainWindowPlacement(IniFile& programSettings, const Placement& placement, int state);

// The yes/no window's top left corner from the card file settings `POS` `xY`, `yY` (defaults
// 100, 200); the width and height are the window's.
Placement ReadYesNoPlacement(const IniFile& cardFileSettings, int width, int height);
// Writes `yY` and `xY`.
void WriteYesNoPosition(IniFile& cardFileSettings, int left, int top);

// The media player's placement from `POS` `xP`, `yP`, `cxP`, `cyP` (defaults 655, 80, 279, 70).
Placement ReadMediaPlayerPlacement(const IniFile& cardFileSettings);
// Writes `yP`, `xP`, `cyP`, `cxP`.
void WriteMediaPlayerPlacement(IniFile& cardFileSettings, const Placement& placement);

}  // namespace karteo
