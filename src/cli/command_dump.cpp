// SPDX-License-Identifier: GPL-3.0-or-later
// karteo-tool dump FILE: a table file as JSON lines.
#include <iostream>

#include "cli/command_registry.h"
#include "storage/table_json.h"

namespace karteo::cli {
namespace {

int RunDump(const CommandLine& arguments) {
  return DumpTableFile(arguments.positional[0], std::cout, std::cerr);
}

const CommandRegistration registration(
    "dump", {.usage = "dump DATEI",
             .summary = "Gibt eine Tabellendatei als JSON-Zeilen aus: die Spaltennamen, dann jeden "
                        "Datensatz.",
             .run = RunDump});

}  // namespace
}  // namespace karteo::cli
