// karteo-tool dump FILE: a table file as JSON lines.
#include <iostream>

#include "cli/command_registry.h"
#include "storage/table_json.h"

namespace karteo::cli {
namespace {

int RunDump(const std::vector<std::string>& arguments) {
  if (arguments.size() != 1) {
    std::cerr << "karteo-tool: usage: karteo-tool dump FILE\n";
    return 2;
  }
  return DumpTableFile(arguments[0], std::cout, std::cerr);
}

const CommandRegistration registration(
    "dump", {"dump FILE", "Prints a table file as JSON lines: the column names, then every record.",
             RunDump});

}  // namespace
}  // namespace karteo::cli
