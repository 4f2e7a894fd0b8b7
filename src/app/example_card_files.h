// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace karteo {

// One of the three example card files that the start frame opens. Paths are relative to the
// program directory, in host form.
struct ExampleCardFile {
  std::string_view button;     // objectName of its start frame button
  std::string_view directory;  // its card file directory
  std::string_view cardTable;  // its card table
};

inline constexpr std::array<ExampleCardFile, 3> kExampleCardFiles{{
    {"BtBeispiele", "beispiel", "beispiel/beispiel.tbo"},
    {"BtBedienung", "Lernen", "Lernen/lernen.tbo"},
    {"BtTippen", "tipp", "tipp/rapid.tbo"},
}};

// The card table path of an example inside the program directory (which ends with "/").
std::string ExampleCardTablePath(std::string_view programDirectory, const ExampleCardFile& example);

// The same without the extension, as the history and the file box show it.
std::string ExampleHistoryEntry(std::string_view programDirectory, const ExampleCardFile& example);

// Copies each example card file directory from the shipped examples into the program
// directory when its card table is missing there; existing files are never overwritten.
// Returns the number of examples copied.
int InstallMissingExamples(const std::string& shippedExamplesDirectory,
                           const std::string& programDirectory);

}  // namespace karteo
