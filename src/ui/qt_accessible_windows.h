// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace karteo {

// Once, right after the QApplication is made: a top-level window built from a plain widget
// (overview table, search, answer windows, help window, media player, ...) reports itself to
// assistive tools as a window named by its caption, as dialogs and main windows already do;
// otherwise it would be an anonymous "filler" whose appearance is never announced.
void InstallAccessibleWindows();

}  // namespace karteo
