// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_arguments.h"

#include <sstream>

namespace karteo {

namespace {

// Turns the command line into a ProgramArguments record and sets the German help and version
// texts. ParseProgramArguments walks the arguments once and returns early at a help or version
// request or at the first fault; AsksForHelpOrVersion only scans the same list for such a request.
// The help table in ProgramHelp and the option tests in the parser are separate, so a new option
// has to be entered in both.
constexpr std::string_view kScreenshot = "--screenshot";
constexpr std::size_t kLineWidth = 78;

}  // namespace

// Reading by whitespace folds line breaks and runs of blanks in the text into single blanks, and a
// text without words gives an empty string. Widths are counted in bytes, so a UTF-8 umlaut takes
// two.
std::string WrapWords(const std::string& text, std::size_t indent) {
  std::istringstream words(text);
  std::string result;
  std::string line;
  std::string word;
  while (words >> word) {
    // With indent 6 and 66 bytes on the line, a word of 5 still fits (6 + 66 + 1 + 5 = 78) and one
    // of 6 starts a new line. The test for an empty line lets a word wider than the limit stand
    // whole on its own line.
    if (!line.empty() && indent + line.size() + 1 + word.size() > kLineWidth) {
      result += std::string(indent, ' ') + line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) result += std::string(indent, ' ') + line + "\n";
  return result;
}

const ProgramCommandLineHelp& ProgramHelp() {
  static const ProgramCommandLineHelp help{
      "karteo [OPTION ...] [--] [KARTEI.tbo]",
      "Karteo ist eine Lernkartei: Karten mit Vorder- und Rückseite in Text oder Hypertext mit "
      "Bildern, Klängen, Videos und Verweisen. Karteo merkt sich jede Antwort, sagt aus der "
      "Lerngeschichte voraus, wie lange eine Karte behalten wird, und legt immer die Karte "
      "vor, die es am nötigsten hat. Eine beim Start genannte Kartei (KARTEI.tbo) wird "
      "geöffnet.",
      {{"--screenshot DATEI",
        "Öffnet die Kartei, speichert ein Bild des Hauptfensters als PNG in DATEI, gibt den "
        "Pfad des Bildes aus und beendet das Programm, ohne auf eine Antwort zu warten."},
       {"--help, -h", "Zeigt diese Hilfe und endet."},
       {"--version", "Zeigt Name und Version und endet."},
       {"--", "Beendet die Optionen: was folgt, ist der Name der Kartei."}}};
  return help;
}

std::string ProgramUsageText() {
  const ProgramCommandLineHelp& help = ProgramHelp();
  std::string text =
      "Aufruf: " + help.synopsis + "\n\n" + WrapWords(help.description, 0) + "\nOptionen:\n";
  for (const OptionHelp& option : help.options) {
    text += "  " + option.term + "\n" + WrapWords(option.text, 6);
  }
  return text;
}

std::string VersionLine(std::string_view program) {
  return std::string(program) + " " + std::string(kProgramVersion);
}

bool AsksForHelpOrVersion(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
    // After "--" even "--help" is the name of a card file.
    if (argument == "--") return false;
    if (argument == "--help" || argument == "-h" || argument == "--version") return true;
  }
  return false;
}

ProgramArguments ParseProgramArguments(const std::vector<std::string>& arguments) {
  ProgramArguments parsed;
  std::vector<std::string> positional;
  bool options = true;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // A lone "-" and an empty argument count as names. Testing `options` first lets a file name
    // that starts with a dash through after "--".
    if (!options || argument == "-" || !argument.starts_with("-")) {
      positional.push_back(argument);
    } else if (argument == "--") {
      options = false;
    } else if (argument == "--help" || argument == "-h") {
      parsed.help = true;
      return parsed;
    } else if (argument == "--version") {
      parsed.version = true;
      return parsed;
    } else if (argument == kScreenshot || argument.starts_with(std::string(kScreenshot) + "=")) {
      if (argument != kScreenshot) {
        // Skips the 12 characters of the option and the "=": "--screenshot=a.png" gives "a.png".
        parsed.screenshot = argument.substr(kScreenshot.size() + 1);
      } else if (i + 1 < arguments.size()) {
        // Advancing `i` uses up the file name, so the loop does not also take it for a card table.
        parsed.screenshot = arguments[++i];
      }
      // Catches both "--screenshot=" and a "--screenshot" with nothing after it.
      if (parsed.screenshot.empty()) {
        parsed.fault = "Die Option --screenshot braucht den Namen einer PNG-Datei.";
        return parsed;
      }
    } else {
      parsed.fault = "Unbekannte Option " + argument + ".";
      return parsed;
    }
  }
  if (positional.size() > 1) {
    parsed.fault = "Es kann nur eine Kartei beim Start geöffnet werden.";
    return parsed;
  }
  if (!positional.empty()) parsed.cardTable = positional.front();
  return parsed;
}

}  // namespace karteo
