// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>

namespace karteo {

// Runs `work` once, right after the widget is drawn for the first time: for start-up work
// that the first window on the screen does not need.
void RunAfterFirstPaint(QWidget& widget, std::function<void()> work);

}  // namespace karteo
