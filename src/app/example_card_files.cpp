// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/example_card_files.h"

#include <filesystem>
#include <system_error>

namespace karteo {

namespace fs = std::filesystem;

// Finds the example card files in the program directory and copies in those that are missing. The
// path is plain concatenation, so the program directory must end with "/". The other two functions
// build on it: one shortens the path for display, the other uses it to test for the card table.
std::string ExampleCardTablePath(std::string_view programDirectory,
                                 const ExampleCardFile& example) {
  return std::string(programDirectory) + std::string(example.cardTable);
}

std::string ExampleHistoryEntry(std::string_view programDirectory, const ExampleCardFile& example) {
  std::string path = ExampleCardTablePath(programDirectory, example);
  // Relies on a four-character extension: "beispiel/beispiel.tbo" becomes "beispiel/beispiel".
  path.resize(path.size() - 4);  // ".tbo"
  return path;
}

int InstallMissingExamples(const std::string& shippedExamplesDirectory,
                           const std::string& programDirectory) {
  int copied = 0;
  for (const ExampleCardFile& example : kExampleCardFiles) {
    // The error code keeps file system failures from throwing, so one failing example does not
    // stop the next.
    std::error_code error;
    const fs::path target = fs::path(ExampleCardTablePath(programDirectory, example));
    if (fs::exists(target, error)) continue;
    const fs::path source = fs::path(shippedExamplesDirectory) / std::string(example.directory);
    if (!fs::is_directory(source, error)) continue;
    const fs::path targetDirectory = fs::path(programDirectory) / std::string(example.directory);
    // skip_existing keeps whatever the learner already has there, for example a card file
    // settings file that survived a deleted card table.
    fs::copy(source, targetDirectory, fs::copy_options::recursive | fs::copy_options::skip_existing,
             error);
    // Counts only a copy that ended without an error and did bring the card table.
    if (!error && fs::exists(target, error)) ++copied;
  }
  return copied;
}

}  // namespace karteo
