// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace karteo {

// The version of both programs, set once in the top CMakeLists.txt.
inline constexpr std::string_view kProgramVersion = KARTEO_VERSION;

// One option of a program as its help and its manual page describe it.
struct OptionHelp {
  std::string term;  // "--screenshot DATEI"
  std::string text;  // German
};

// The command line of the desktop program: what `karteo --help` prints and karteo(1) shows.
struct ProgramCommandLineHelp {
  std::string synopsis;  // "karteo [OPTION ...] [KARTEI.tbo]"
  std::string description;
  std::vector<OptionHelp> options;
};
const ProgramCommandLineHelp& ProgramHelp();

// The words of the text as lines of at most 78 characters, each line after `indent` blanks and
// ending with a line break: how both programs' help is set.
std::string WrapWords(const std::string& text, std::size_t indent);

// The usage text of `karteo --help`, from ProgramHelp().
std::string ProgramUsageText();

// "karteo 0.1": the line of --version.
std::string VersionLine(std::string_view program);

// The program's arguments after Qt took its own. A wrong call carries why (German).
struct ProgramArguments {
  bool help = false;
  bool version = false;
  std::string cardTable;   // the card table to open at start, or empty
  std::string screenshot;  // where to save a picture of the main window, or empty
  std::string fault;       // non-empty for a wrong call
};

// Parses the arguments (without the program name). "--" ends the options; --help and
// --version win over everything after them. "--screenshot=DATEI" and "--screenshot DATEI"
// are the same.
ProgramArguments ParseProgramArguments(const std::vector<std::string>& arguments);

// Whether the arguments ask only for the help or the version, which needs no display: the
// first of them before a "--".
bool AsksForHelpOrVersion(const std::vector<std::string>& arguments);

}  // namespace karteo
