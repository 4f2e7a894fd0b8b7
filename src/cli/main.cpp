// SPDX-License-Identifier: GPL-3.0-or-later
// karteo-tool: the command-line companion. Each command lives in its own command_*.cpp file.
#include <string>
#include <vector>

#include "cli/command_registry.h"

int main(int argc, char** argv) {
  return karteo::cli::RunKarteoTool(std::vector<std::string>(argv + 1, argv + argc));
}
