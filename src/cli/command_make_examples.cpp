// SPDX-License-Identifier: GPL-3.0-or-later
// karteo-tool make-examples DIR [--force]: writes the three example card files of the start
// frame. Existing card files there hold a learner's history: they are replaced only when asked,
// and then kept as backups.
#include <iostream>

#include "app/example_builder.h"
#include "cli/command_registry.h"
#include "platform/files.h"
#include "storage/card_file_save.h"
#include "storage/quiet_dialogs.h"

namespace karteo::cli {
namespace {

std::string BaseOf(const ExampleContent& example, const std::string& directory) {
  return directory + "/" + example.directory + "/" + example.name;
}

// The files of an example card file that are there already.
std::vector<std::string> ExistingFiles(const std::string& base) {
  std::vector<std::string> existing;
  for (const char* extension : {".tbo", ".row", ".idt", ".ini"}) {
    const std::string path = base + extension;
    if (FileExists(path) || DirectoryExists(path)) existing.push_back(path);
  }
  return existing;
}

// The card table holds the learning history and the settings file the learner's choices; the
// indexes are built anew from the card table. Each becomes its automatic backup (N.tb~, N.in~).
bool KeepBackups(const std::string& base) {
  bool kept = true;
  for (const char* extension : {".tbo", ".ini"}) {
    const std::string path = base + extension;
    if (!FileExists(path)) continue;
    if (!CopyFileSafely(path, BackupPathOf(path))) {
      std::cerr << "karteo-tool: " << path << " kann nicht als " << BackupPathOf(path)
                << " gesichert werden.\n";
      kept = false;
    }
  }
  return kept;
}

int MakeExamples(const CommandLine& arguments) {
  const bool force = arguments.Has("--force");
  const std::string& directory = arguments.positional[0];
  if (!force) {
    bool refused = false;
    for (const ExampleContent& example : ExampleContents()) {
      for (const std::string& path : ExistingFiles(BaseOf(example, directory))) {
        std::cerr << "karteo-tool: " << path << " gibt es schon; --force ersetzt es und behält "
                  << "Kartentabelle und Einstellungen als Sicherung.\n";
        refused = true;
      }
    }
    if (refused) return 1;
  }
  // The index builds report through the dialogs; here a report is an error on stderr.
  QuietDialogs dialogs([](std::string_view text) { std::cerr << "karteo-tool: " << text << "\n"; });
  bool written = true;
  for (const ExampleContent& example : ExampleContents()) {
    const std::string base = BaseOf(example, directory);
    if (KeepBackups(base) && WriteExampleCardFile(example, directory, dialogs)) {
      std::cout << example.directory << "/" << example.name << ".tbo: " << example.cards.size()
                << " Karten\n";
    } else {
      std::cerr << "karteo-tool: " << example.directory << "/" << example.name
                << " kann nicht geschrieben werden.\n";
      written = false;
    }
  }
  return written && dialogs.messages.empty() ? 0 : 1;
}

const CommandRegistration kRegistration(
    "make-examples",
    {.usage = "make-examples VERZEICHNIS [--force]",
     .summary = "Schreibt die drei Beispielkarteien des Startbilds unter VERZEICHNIS; "
                "vorhandene werden nur mit --force ersetzt, das ihre Kartentabellen und "
                "Einstellungen als Sicherung behält.",
     .flags = {"--force"},
     .run = MakeExamples});

}  // namespace
}  // namespace karteo::cli
