// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "cli/command_registry.h"

namespace karteo::cli {

// The texts of `karteo-tool --help` and `karteo-tool COMMAND --help`, made from the commands'
// registrations, as the manual page is.
std::string ToolUsageText();
std::string CommandUsageText(const Command& command);

// The first line after a wrong call, before the usage: "Aufruf: karteo-tool COMMAND ...".
std::string UsageLine(const Command& command);

}  // namespace karteo::cli
