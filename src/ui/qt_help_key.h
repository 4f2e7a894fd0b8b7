// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

namespace karteo {

// F1 anywhere in the window runs showHelp (the window's own topic), as its help button does.
void AddHelpKey(QWidget& window, std::function<void()> showHelp);

}  // namespace karteo
