// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace karteo {
namespace {

// Runs the command line parser on argument lists that leave out the program's own name. A table
// holds the expected card file, screenshot and fault for plain cases. The second test covers how
// help and version rank against other arguments and the "--" end mark. The last one checks the
// layout of the usage text that is built from the option list.
TEST(ProgramArguments, ParsesWhatTheProgramTakes) {
  struct Case {
    std::vector<std::string> arguments;
    std::string cardTable;
    std::string screenshot;
    std::string fault;
  };
  const std::vector<Case> cases = {
      {{}, "", "", ""},
      {{"a.tbo"}, "a.tbo", "", ""},
      {{"--screenshot", "bild.png", "a.tbo"}, "a.tbo", "bild.png", ""},
      {{"a.tbo", "--screenshot=bild.png"}, "a.tbo", "bild.png", ""},
      {{"--", "--screenshot"}, "--screenshot", "", ""},
      {{"-"}, "-", "", ""},
      {{"--screenshot"}, "", "", "Die Option --screenshot braucht den Namen einer PNG-Datei."},
      {{"--screenshot="}, "", "", "Die Option --screenshot braucht den Namen einer PNG-Datei."},
      {{"--frob", "a.tbo"}, "", "", "Unbekannte Option --frob."},
      {{"-x"}, "", "", "Unbekannte Option -x."},
      {{"a.tbo", "b.tbo"}, "", "", "Es kann nur eine Kartei beim Start geöffnet werden."},
  };
  for (const Case& c : cases) {
    const ProgramArguments parsed = ParseProgramArguments(c.arguments);
    const std::string label = c.arguments.empty() ? "(none)" : c.arguments.front();
    EXPECT_EQ(parsed.fault, c.fault) << label;
    // Where a fault is expected, the other two columns are not compared, so their empty strings
    // claim nothing about what the parser kept.
    if (!c.fault.empty()) continue;
    EXPECT_EQ(parsed.cardTable, c.cardTable) << label;
    EXPECT_EQ(parsed.screenshot, c.screenshot) << label;
    EXPECT_FALSE(parsed.help || parsed.version) << label;
  }
}

TEST(ProgramArguments, HelpAndVersionWinUnlessTheyFollowTheEndOfOptions) {
  EXPECT_TRUE(ParseProgramArguments({"a.tbo", "--help"}).help);
  EXPECT_TRUE(ParseProgramArguments({"-h"}).help);
  // The unknown option after "--version" does not keep the flag from being set.
  EXPECT_TRUE(ParseProgramArguments({"--version", "--frob"}).version);
  EXPECT_TRUE(AsksForHelpOrVersion({"a.tbo", "--version"}));
  EXPECT_FALSE(AsksForHelpOrVersion({"--", "--help"}));
  EXPECT_FALSE(AsksForHelpOrVersion({"a.tbo"}));
  EXPECT_EQ(ParseProgramArguments({"--", "--help"}).cardTable, "--help");
}

TEST(ProgramArguments, TheHelpWrapsAndNamesEveryOption) {
  const std::string usage = ProgramUsageText();
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  EXPECT_EQ(usage.rfind("Aufruf: karteo [OPTION ...] [--] [KARTEI.tbo]\n", 0), 0u);
  for (const OptionHelp& option : ProgramHelp().options) {
    EXPECT_NE(usage.find("\n  " + option.term + "\n"), std::string::npos) << option.term;
  }
  std::size_t start = 0;
  // Lengths are counted in bytes, so an umlaut in UTF-8 uses up two of the 78.
  for (std::size_t end; (end = usage.find('\n', start)) != std::string::npos; start = end + 1) {
    EXPECT_LE(end - start, 78u) << usage.substr(start, end - start);
  }
  // The 4 is the indentation, not the line width: both words stay on one line behind four spaces.
  EXPECT_EQ(WrapWords("eins zwei", 4), "    eins zwei\n");
  EXPECT_EQ(WrapWords("", 4), "");
  EXPECT_EQ(VersionLine("karteo"), "karteo " + std::string(kProgramVersion));
}

}  // namespace
}  // namespace karteo
