// karteo-tool: the command-line companion. Each command lives in its own command_*.cpp file.
#include <cstdio>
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

// Every command's standard output ends here: what could not be written (a full disk, a
// closed pipe) must not end as success. A command that already failed with 2 said why.
int FinishOutput(int code) {
  std::cout.flush();
  if (code == 2 || (std::cout && std::fflush(stdout) == 0 && std::ferror(stdout) == 0)) {
    return code;
  }
  std::cerr << "karteo-tool: cannot write to standard output\n";
  return 2;
}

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
    return FinishOutput(argc < 2 ? 2 : 0);
  }
  const auto found = Commands().find(argv[1]);
  if (found == Commands().end()) {
    std::cerr << "karteo-tool: unknown command '" << argv[1] << "' (see karteo-tool --help)\n";
    return 2;
  }
  return FinishOutput(found->second.run(std::vector<std::string>(argv + 2, argv + argc)));
}
