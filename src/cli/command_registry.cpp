// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_registry.h"

#include <cstdio>
#include <iostream>

#include "app/program_arguments.h"
#include "cli/tool_help.h"

namespace karteo::cli {

// Runs to the end without stopping at a match, so each later one overwrites the earlier: "--symbol
// a --symbol b" gives b.
std::optional<std::string> CommandLine::Value(const std::string& option) const {
  std::optional<std::string> last;
  for (const auto& [name, value] : values) {
    if (name == option) last = value;
  }
  return last;
}

std::vector<std::string> CommandLine::Values(const std::string& option) const {
  std::vector<std::string> all;
  for (const auto& [name, value] : values) {
    if (name == option) all.push_back(value);
  }
  return all;
}

// The value -2 is not an exit code of the process: RunKarteoTool turns it into 2 after adding the
// usage.
int WrongCall(std::string_view why) {
  std::cerr << "karteo-tool: " << why << "\n";
  return kWrongCall;
}

// Returns a plain 2 and not kWrongCall, since the usage would not help with an unreadable file.
int CannotRead(std::string_view path) {
  std::cerr << "karteo-tool: " << path << " kann nicht gelesen werden.\n";
  return 2;
}

std::map<std::string, Command>& Commands() {
  // A local static is constructed at the first call, so registrations from other files find the
  // map ready in whatever order their static objects are initialized.
  static std::map<std::string, Command> commands;
  return commands;
}

ParsedCall ParseCall(const Command& command, const std::vector<std::string>& arguments) {
  ParsedCall call;
  bool options = true;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Only two hyphens mark an option, so "-92" is positional. After the first "--" everything is,
    // even a second "--".
    if (!options || !argument.starts_with("--")) {
      call.line.positional.push_back(argument);
    } else if (argument == "--") {
      options = false;
    } else if (argument == "--help") {
      // Help ends the parsing at once, so missing positional arguments are no fault; a fault found
      // earlier in the call still wins.
      call.help = true;
      return call;
    } else if (command.flags.contains(argument)) {
      call.line.flags.insert(argument);
    } else if (command.options.contains(argument)) {
      if (i + 1 >= arguments.size()) {
        call.fault = "Die Option " + argument + " braucht einen Wert.";
        return call;
      }
      // The increment skips the value, so it is never examined as an option: "--png --json" names
      // a picture "--json".
      call.line.values.emplace_back(argument, arguments[++i]);
    } else {
      call.fault = "Unbekannte Option " + argument + ".";
      return call;
    }
  }
  // Checked only after the loop, as positional arguments may stand between options. With at most
  // one allowed, "a.tbo b.tbo" reports b.tbo, the first surplus one.
  const std::size_t given = call.line.positional.size();
  if (given < command.fewestPositional) {
    call.fault = "Es fehlen Angaben.";
  } else if (given > command.mostPositional) {
    call.fault = "Zu viele Angaben: " + call.line.positional[command.mostPositional] + ".";
  }
  return call;
}

namespace {

// Every command's standard output ends here: what could not be written (a full disk, a
// closed pipe) must not end as success. A command that already failed with 2 said why.
int FinishOutput(int code) {
  std::cout.flush();
  // std::cout is flushed before stdout, so that its last bytes have reached the C stream when that
  // is flushed; ferror also finds an earlier failed write.
  if (code == 2 || (std::cout && std::fflush(stdout) == 0 && std::ferror(stdout) == 0)) {
    return code;
  }
  std::cerr << "karteo-tool: Die Standardausgabe kann nicht geschrieben werden.\n";
  return 2;
}

int WrongCallOf(const std::string& name, const Command& command) {
  std::cerr << UsageLine(command) << "\n"
            << "Mehr dazu: karteo-tool " << name << " --help\n";
  return 2;
}

}  // namespace

int RunKarteoTool(const std::vector<std::string>& arguments) {
  if (arguments.empty()) {
    std::cerr << "karteo-tool: Es fehlt der Befehl.\n\n" << ToolUsageText();
    return 2;
  }
  const std::string& first = arguments.front();
  // "-h" works only in place of a command; after a command name ParseCall takes it as positional.
  if (first == "--help" || first == "-h") {
    std::cout << ToolUsageText();
    return FinishOutput(0);
  }
  if (first == "--version") {
    std::cout << VersionLine("karteo-tool") << "\n";
    return FinishOutput(0);
  }
  const auto found = Commands().find(first);
  if (found == Commands().end()) {
    std::cerr << "karteo-tool: Unbekannter Befehl " << first
              << " (karteo-tool --help zeigt alle Befehle).\n";
    return 2;
  }
  const auto& [name, command] = *found;
  const ParsedCall call =
      ParseCall(command, std::vector<std::string>(arguments.begin() + 1, arguments.end()));
  if (call.help) {
    std::cout << CommandUsageText(command);
    return FinishOutput(0);
  }
  if (!call.fault.empty()) {
    std::cerr << "karteo-tool: " << call.fault << "\n";
    return WrongCallOf(name, command);
  }
  const int code = command.run(call.line);
  // This must be sorted out before FinishOutput, which would pass -2 on as the exit code.
  if (code == kWrongCall) return WrongCallOf(name, command);
  return FinishOutput(code);
}

}  // namespace karteo::cli
