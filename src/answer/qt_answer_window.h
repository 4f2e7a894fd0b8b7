// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>

namespace karteo {

// The answer windows float above the learning window as windows of their own: as dialog
// windows they stay above it, and, unlike tool windows, they do not pass their keys to its
// shortcuts, so that Enter or Delete on a focused button here never judges a card there.
inline constexpr Qt::WindowFlags kAnswerWindowFlags =
    Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowCloseButtonHint;

}  // namespace karteo
