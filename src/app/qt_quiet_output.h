// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace karteo {

// Keeps the terminal free of the messages that every run on a machine without a sound server
// or a login session prints, before the QApplication is made. Anything else the libraries
// report still reaches the terminal.
void QuietKnownNoise();

}  // namespace karteo
