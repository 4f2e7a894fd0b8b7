// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace karteo {

// Why a file operation failed, in the words of the program's messages, from an errno value:
// the usual causes in German, anything else as the system names it.
std::string SystemReason(int error);

}  // namespace karteo
