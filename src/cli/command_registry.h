#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace karteo::cli {

// A karteo-tool command: takes its arguments (after the command name), prints to stdout,
// reports errors on stderr, and returns the process exit code.
struct Command {
  std::string usage;    // "dump FILE"
  std::string summary;  // one line for --help
  std::function<int(const std::vector<std::string>& arguments)> run;
};

// Every command file registers itself once at start through a static CommandRegistration.
std::map<std::string, Command>& Commands();

struct CommandRegistration {
  CommandRegistration(const std::string& name, Command command) {
    Commands().emplace(name, std::move(command));
  }
};

}  // namespace karteo::cli
