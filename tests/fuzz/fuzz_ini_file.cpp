// SPDX-License-Identifier: GPL-3.0-or-later
// Settings files come from anywhere (copied card files, hand edits): reading must never
// crash, and a write must read back while every other key keeps its value.
#include <fuzzer/FuzzedDataProvider.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/cp1252.h"
#include "platform/ini_file.h"

namespace {

// The directory is made once per process, under a unique name, so fuzzers running side by side do
// not share a file.
const std::string& SettingsPath() {
  static const std::string path = [] {
    char pattern[] = "/tmp/karteo-fuzz-ini-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) std::abort();
    // Static because the exit handler captures nothing; it is constructed before the handler is
    // registered, so it still exists when the handler runs.
    static std::string directory = pattern;
    std::atexit([] {
      // The file goes first, as a directory must be empty to be removed.
      std::remove((directory + "/settings.ini").c_str());
      std::remove(directory.c_str());
    });
    return directory + "/settings.ini";
  }();
  return path;
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  // Without this, a text of blanks only would make substr throw.
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// What a value reads as after it was written: on one line, trimmed.
std::string AsRead(std::string value) {
  // Breaks become blanks before trimming, so "a\r\n" reads as "a" and "a\r\nb" keeps two blanks in
  // the middle.
  for (char& c : value) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return Trimmed(value);
}

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  // The order of these calls decides which input bytes mean what; changing it gives saved inputs
  // another meaning.
  const std::string section = input.ConsumeRandomLengthString(16);
  const std::string key = input.ConsumeRandomLengthString(16);
  const std::string otherSection = input.ConsumeRandomLengthString(16);
  const std::string otherKey = input.ConsumeRandomLengthString(16);
  const std::string value = input.ConsumeRandomLengthString(64);
  const std::size_t maxLength = input.ConsumeIntegralInRange<std::size_t>(0, 300);
  const std::string contents = input.ConsumeRemainingBytesAsString();

  std::FILE* file = std::fopen(SettingsPath().c_str(), "wb");
  if (file == nullptr) std::abort();
  std::fwrite(contents.data(), 1, contents.size(), file);
  std::fclose(file);

  karteo::IniFile ini(SettingsPath());
  // The limit holds for the default as well: with maxLength 3, "default" may not come back whole.
  Check(ini.ReadString(section, key, "default", maxLength).size() <= maxLength);
  ini.ReadInteger(section, key, -1);
  // Taken before the write for the comparison below; a missing key reads as byte 1.
  const std::string otherBefore = ini.ReadString(otherSection, otherKey, "\x01", 100000);

  // A write may be refused, and then nothing is compared.
  if (ini.WriteString(section, key, value)) {
    Check(ini.ReadString(section, key, "\x01", 100000) == AsRead(value));
    // Names differing only in case or outer blanks mean the same entry, whose value may change.
    const bool sameKey = karteo::EqualsIgnoringCase(Trimmed(section), Trimmed(otherSection)) &&
                         karteo::EqualsIgnoringCase(Trimmed(key), Trimmed(otherKey));
    if (!sameKey) {
      Check(ini.ReadString(otherSection, otherKey, "\x01", 100000) == otherBefore);
    }
  }
  return 0;
}
