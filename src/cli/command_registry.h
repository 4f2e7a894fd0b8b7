// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace karteo::cli {

// The arguments of one call after the command name, as the registry parsed them: "--" ends
// the options, an option with a value takes the next argument whatever it is, and everything
// else is positional, in order.
struct CommandLine {
  std::vector<std::string> positional;
  std::set<std::string> flags;
  std::vector<std::pair<std::string, std::string>> values;  // every value given, in order

  bool Has(const std::string& flag) const { return flags.contains(flag); }
  // The value given last for the option, nothing when it was not given.
  std::optional<std::string> Value(const std::string& option) const;
  // Every value given for the option, in order.
  std::vector<std::string> Values(const std::string& option) const;
};

// What a command returns for a call that is wrong in a way only it can see (a value out of
// range, two options that exclude each other) after saying why on stderr: the registry adds
// the usage and ends with exit code 2.
inline constexpr int kWrongCall = -2;

// Says why a call is wrong (one line on stderr) and returns kWrongCall.
int WrongCall(std::string_view why);

// Says that a file cannot be read (one line on stderr) and returns exit code 2.
int CannotRead(std::string_view path);

// A karteo-tool command: takes its parsed arguments, prints to stdout, reports errors on
// stderr in German, and returns the process exit code (or kWrongCall).
struct Command {
  std::string usage;                 // "dump DATEI"
  std::string summary;               // what it does: for --help, COMMAND --help and the manual page
  std::set<std::string> flags = {};  // options without a value
  std::set<std::string> options = {};  // options that take the next argument as their value
  std::size_t fewestPositional = 1;
  std::size_t mostPositional = 1;
  std::function<int(const CommandLine& arguments)> run;
};

// Every command file registers itself once at start through a static CommandRegistration.
std::map<std::string, Command>& Commands();

struct CommandRegistration {
  CommandRegistration(const std::string& name, Command command) {
    Commands().emplace(name, std::move(command));
  }
};

// The outcome of parsing a command's arguments: the command line, a request for the
// command's help, or why the call is wrong.
struct ParsedCall {
  CommandLine line;
  bool help = false;
  std::string fault;  // German, empty when the call is well formed
};
ParsedCall ParseCall(const Command& command, const std::vector<std::string>& arguments);

// Runs one call of karteo-tool (argv without the program name) and returns its exit code:
// the program's help and version, a command's help, or the command itself.
int RunKarteoTool(const std::vector<std::string>& arguments);

}  // namespace karteo::cli
