#pragma once

#include <string>

namespace karteo {

// Where the files that ship with the program lie: the example card files, the help topics
// and the explanation of the new card file dialog.
struct ShippedFiles {
  std::string examplesDirectory;       // ends with "/"
  std::string helpDirectory;           // ends with "/"
  std::string newCardFileExplanation;  // neuanl.rtf
};

// The installed data directory (relative to the executable's directory, as the installation
// lays it out) when it holds the examples; otherwise the source tree the program was built
// from, so that a program run from its build directory finds them too.
ShippedFiles FindShippedFiles(const std::string& executableDirectory,
                              const std::string& installedDataRelative,
                              const std::string& sourceDirectory);

// Fills a new program directory: copies the example card files whose card table is missing
// and the explanation of the new card file dialog when it is missing, and creates a missing
// karteo.ini with `LIST` `F` = 1 (the first start puts the examples into the history). Never
// overwrites.
void InstallMissingProgramFiles(const ShippedFiles& shipped, const std::string& programDirectory);

}  // namespace karteo
