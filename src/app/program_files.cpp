#include "app/program_files.h"

#include <filesystem>
#include <system_error>

#include "app/example_card_files.h"

namespace karteo {

namespace fs = std::filesystem;

namespace {

std::string WithSeparator(const fs::path& directory) {
  std::string text = directory.lexically_normal().string();
  if (text.empty() || text.back() != '/') text += '/';
  return text;
}

}  // namespace

ShippedFiles FindShippedFiles(const std::string& executableDirectory,
                              const std::string& installedDataRelative,
                              const std::string& sourceDirectory) {
  std::error_code error;
  const fs::path installed = fs::path(executableDirectory) / installedDataRelative;
  if (fs::is_directory(installed / "examples", error)) {
    return {WithSeparator(installed / "examples"), WithSeparator(installed / "help"),
            (installed / "neuanl.rtf").lexically_normal().string()};
  }
  const fs::path source(sourceDirectory);
  return {WithSeparator(source / "examples"), WithSeparator(source / "help"),
          (source / "data" / "neuanl.rtf").lexically_normal().string()};
}

void InstallMissingProgramFiles(const ShippedFiles& shipped, const std::string& programDirectory) {
  InstallMissingExamples(shipped.examplesDirectory, programDirectory);
  std::error_code error;
  const fs::path explanation = fs::path(programDirectory) / "neuanl.rtf";
  if (!fs::exists(explanation, error)) {
    fs::copy_file(shipped.newCardFileExplanation, explanation, fs::copy_options::skip_existing,
                  error);
  }
}

}  // namespace karteo
