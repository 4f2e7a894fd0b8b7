// SPDX-License-Identifier: GPL-3.0-or-later
// karteo-tool manual-page karteo|karteo-tool: the manual page of either program in roff, made
// from the same texts as `karteo --help` and the commands' help, so that they cannot drift
// apart. The build writes both pages with it.
#include <cctype>
#include <iostream>
#include <string>
#include <string_view>

#include "app/program_arguments.h"
#include "cli/command_registry.h"

namespace karteo::cli {
namespace {

// Text as roff prose: a backslash would start an escape, and a line starting with a dot or an
// apostrophe would be a request.
std::string Roff(std::string_view text) {
  std::string out;
  // The text itself begins a line, so a dot or an apostrophe as its very first character is
  // guarded too.
  bool lineStart = true;
  for (const char c : text) {
    // The \& prints nothing but moves the dot away from the line start: ".tbo" becomes "\&.tbo"
    // and is still read as ".tbo".
    if (lineStart && (c == '.' || c == '\'')) out += "\\&";
    if (c == '\\') {
      out += "\\e";
    } else {
      out += c;
    }
    // A dot inside a line stays bare, as in "karteo.ini"; only a newline makes the next character
    // need the guard again.
    lineStart = c == '\n';
  }
  return out;
}

// An option or a command's usage: its hyphens are minus signs that a reader can copy.
std::string RoffTerm(std::string_view text) {
  std::string out;
  // Roff must run first: it adds no hyphens, and the backslashes put in here are not escaped
  // again. "--json" becomes "\-\-json"; in the reverse order it would become "\e-\e-json" and show
  // its backslashes.
  for (const char c : Roff(text)) {
    if (c == '-') {
      out += "\\-";
    } else {
      out += c;
    }
  }
  return out;
}

// Name and title go in as they are, without Roff, so a caller must pass text that needs no
// escaping. The name also stands unquoted in the .TH line, where a space would split it into two
// arguments.
std::string Header(std::string_view name, std::string_view title) {
  std::string upper(name);
  // std::toupper is undefined for negative values other than EOF, which a plain char can hold;
  // hence the cast to unsigned char first.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // The empty quotes after the section number hold the place of the date, so that the version
  // lands in the argument after it. The line under BEZEICHNUNG keeps the form name, escaped minus,
  // title, which manual page indexers look for.
  return ".\\\" -*- coding: UTF-8 -*-\n.TH " + upper + " 1 \"\" \"Karteo " +
         std::string(kProgramVersion) +
         "\" \"Karteo\"\n.\\\" Paths and option names read better whole than hyphenated.\n.nh\n.SH "
         "BEZEICHNUNG\n" +
         std::string(name) + " \\- " + std::string(title) + "\n";
}

// What both pages say about the files and the environment.
std::string FilesAndEnvironment() {
  // This is finished roff that does not pass through Roff, so new wording has to bring its own
  // escapes. It starts with a request and ends with a newline, which lets both pages append it and
  // go straight on with the next section. The .IR lines alternate italic and roman without a space
  // between, so "NAME .tbo" prints as NAME.tbo.
  return ".SH DATEIEN\n"
         ".TP\n.I $XDG_CONFIG_HOME/karteo/karteo.ini\n"
         "Die Programmeinstellungen: Fensterlagen, die zuletzt gewählten Karteien, das "
         "Hintergrundbild, die Lerntasten (ohne XDG_CONFIG_HOME in ~/.config/karteo/).\n"
         ".TP\n.I $XDG_DATA_HOME/karteo/\n"
         "Die Beispielkarteien, beim ersten Start hierher kopiert, und jede neu angelegte "
         "Kartei in einem eigenen Unterverzeichnis (ohne XDG_DATA_HOME in "
         "~/.local/share/karteo/).\n"
         ".TP\n.IR NAME .tbo\n"
         "Die Kartentabelle einer Kartei; daneben der Lernindex\n.IR NAME .row ,\n"
         "der Linkindex\n.IR NAME .idt ,\n"
         "die Karteieinstellungen\n.IR NAME .ini\n"
         "und die Sicherung der Kartentabelle vom letzten Speichern,\n.IR NAME .tb~ .\n"
         ".SH UMGEBUNGSVARIABLEN\n"
         ".TP\n.B KARTEO_HOME\n"
         "Ein Verzeichnis für Einstellungen und Karteien zugleich, an Stelle der beiden "
         "XDG-Verzeichnisse: für Tests und für den Betrieb von einem Wechseldatenträger.\n"
         ".TP\n.BR XDG_CONFIG_HOME \", \" XDG_DATA_HOME\n"
         "Wo Einstellungen und Karteien liegen (siehe DATEIEN).\n"
         ".TP\n.B QT_QPA_PLATFORM\n"
         "Die Fensteranbindung von Qt: ohne Angabe Wayland, wo ein Wayland-Desktop läuft, "
         "sonst X11; \\fBoffscreen\\fP zeichnet ohne Bildschirm.\n";
}

// Synopsis, description and options come from ProgramHelp, while the exit codes below are written
// out here and have to be changed by hand along with the program.
std::string ProgramPage() {
  const ProgramCommandLineHelp& help = ProgramHelp();
  std::string page = Header("karteo", "Lernkartei mit Hypertext-Karten");
  page += ".SH ÜBERSICHT\n.B " + RoffTerm(help.synopsis) + "\n";
  page += ".SH BESCHREIBUNG\n" + Roff(help.description) + "\n";
  page += ".SH OPTIONEN\n";
  for (const OptionHelp& option : help.options) {
    // .TP takes the next line as the tag and what follows as its indented text, so a term must
    // stay on a single line.
    page += ".TP\n.B " + RoffTerm(option.term) + "\n" + Roff(option.text) + "\n";
  }
  page +=
      ".SH EXIT-STATUS\n"
      ".TP\n.B 0\nDas Programm wurde beendet, oder die Hilfe oder die Version wurde gezeigt.\n"
      ".TP\n.B 1\nDas Bild von \\fB\\-\\-screenshot\\fP konnte nicht gespeichert werden.\n"
      ".TP\n.B 2\nEin falscher Aufruf; der Grund und die Hilfe stehen in der "
      "Fehlerausgabe.\n";
  page += FilesAndEnvironment();
  page += ".SH SIEHE AUCH\n.BR karteo\\-tool (1)\n";
  return page;
}

std::string ToolPage() {
  std::string page = Header("karteo-tool", "Karteien von Karteo ohne Fenster bearbeiten");
  // The .br requests keep the three forms of the call on lines of their own; without them roff
  // would fill them into one paragraph.
  page +=
      ".SH ÜBERSICHT\n.B karteo\\-tool\n.I BEFEHL\n.RI [ ARGUMENTE ]\n.br\n"
      ".B karteo\\-tool\n.I BEFEHL\n.B \\-\\-help\n.br\n"
      ".B karteo\\-tool\n.BR \\-\\-help \" | \" \\-\\-version\n";
  page +=
      ".SH BESCHREIBUNG\n"
      "karteo\\-tool arbeitet mit demselben Kern wie das Programm Karteo: es öffnet, prüft "
      "und speichert Karteien nach denselben Regeln und ändert Dateien nur, wo das die "
      "Aufgabe des Befehls ist; dann speichert es wie das Programm, mit der Sicherung der "
      "Kartentabelle.\n.PP\n"
      "Optionen dürfen zwischen den übrigen Angaben stehen; \\fB\\-\\-\\fP beendet sie, "
      "was folgt, gilt als Angabe, auch wenn es mit einem Minus beginnt. Trennzeichen "
      "werden als Dezimalcode angegeben (\\fB\\-\\-separator 164\\fP oder \\fB\\-92\\fP).\n";
  page += ".SH BEFEHLE\n";
  // The map is sorted by name, so the sections come out alphabetically, whatever order the command
  // files registered in.
  for (const auto& [name, command] : Commands()) {
    // The whole line goes through RoffTerm, so the hyphen of "karteo-tool" is escaped like those
    // of the options.
    page += ".SS " + RoffTerm(name) + "\n.B " + RoffTerm("karteo-tool " + command.usage) +
            "\n.PP\n" + Roff(command.summary) + "\n";
  }
  page +=
      ".SH EXIT-STATUS\n"
      ".TP\n.B 0\nErledigt.\n"
      ".TP\n.B 1\nAbgelehnt oder nichts gefunden; die Meldung des Programmfensters steht in "
      "der Fehlerausgabe.\n"
      ".TP\n.B 2\nEine Datei kann nicht geöffnet werden, oder der Aufruf ist falsch; eine "
      "Zeile in der Fehlerausgabe sagt, warum.\n";
  page += FilesAndEnvironment();
  page += ".SH SIEHE AUCH\n.BR karteo (1)\n";
  return page;
}

int RunManualPage(const CommandLine& arguments) {
  // The index is valid because ParseCall has already refused a call without a positional argument:
  // the command keeps the default of exactly one.
  const std::string& program = arguments.positional[0];
  if (program == "karteo") {
    std::cout << ProgramPage();
  } else if (program == "karteo-tool") {
    std::cout << ToolPage();
  } else {
    // The returned kWrongCall makes RunKarteoTool add the usage line and exit with 2.
    return WrongCall("Handbuchseiten gibt es für karteo und karteo-tool, nicht für " + program +
                     ".");
  }
  return 0;
}

// The constructor enters the command in Commands() during static initialization. No flags or
// options are named, so ParseCall faults every option except "--help" and the "--" that ends them.
// The designated initializers must follow the order of the members in Command.
const CommandRegistration registration(
    "manual-page",
    {.usage = "manual-page karteo|karteo-tool",
     .summary = "Gibt die Handbuchseite des Programms oder dieses Werkzeugs im roff-Format aus, "
                "aus denselben Texten wie die Hilfe.",
     .run = RunManualPage});

}  // namespace
}  // namespace karteo::cli
