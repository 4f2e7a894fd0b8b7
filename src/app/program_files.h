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
// and the explanation of the new card file dialog when it is missing. Never overwrites. A
// missing karteo.ini stays missing: the first start reads it as marked for a history reset
// and writes it once with the examples in the history.
void InstallMissingProgramFiles(const ShippedFiles& shipped, const std::string& programDirectory);

}  // namespace karteo
