// karteo-tool: the command-line companion. Each command lives in its own command_*.cpp file.
#include <iostream>
#include <string>
#include <vector>

#include "cli/command_registry.h"

namespace karteo::cli {

std::map<std::string, Command>& Commands() {
  static std::map<std::string, Command> commands;
  return commands;
}

namespace {

void PrintHelp(std::ostream& out) {
  out << "Usage: karteo-tool COMMAND [ARGUMENTS]\n\nCommands:\n";
  for (const auto& [name, command] : Commands()) {
    out << "  " << command.usage << "\n      " << command.summary << "\n";
  }
  out << "  --help\n      Shows this list.\n";
}

}  // namespace
}  // namespace karteo::cli

int main(int argc, char** argv) {
  using namespace karteo::cli;
  if (argc < 2 || std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h") {
    PrintHelp(std::cout);
    return argc < 2 ? 2 : 0;
  }
  const auto found = Commands().find(argv[1]);
  if (found == Commands().end()) {
    std::cerr << "karteo-tool: unknown command '" << argv[1] << "' (see karteo-tool --help)\n";
    return 2;
  }
  return found->second.run(std::vector<std::string>(argv + 2, argv + argc));
}
