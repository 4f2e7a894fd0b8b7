// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>

namespace karteo::testing {

// A fresh directory under the system's temporary directory, removed with everything in it
// when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The path of a file or directory inside, as a string.
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  // Writes bytes to a file inside and returns its path.
  std::string Write(const std::string& name, const std::string& bytes) const;
  // Reads a whole file (inside or elsewhere) as bytes; empty when it cannot be read.
  static std::string Read(const std::string& path);

 private:
  std::filesystem::path path_;
};

}  // namespace karteo::testing
