// SPDX-License-Identifier: GPL-3.0-or-later
// The table loader on arbitrary bytes: no crash, no sanitizer report, no hang. The loaded
// table must equal what a plain byte-by-byte reading of the rules gives, also when it is
// loaded in parts on several threads as a large file is, and saving it and loading it back
// must give the same names and values (absent ones come back empty).
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "storage/table_parallel_load.h"
#include "storage/ttbo2.h"

namespace {

using karteo::TTbo2;

constexpr std::size_t kFieldLimit = 65537;
constexpr std::size_t kNameLimit = 65535;

void Require(bool condition) {
  if (!condition) std::abort();
}

// The reading rules, one byte at a time over the whole file.
struct ReferenceTable {
  std::vector<std::string> names;
  std::vector<std::vector<std::optional<std::string>>> records;

  ReferenceTable(const std::string& file, char separator) {
    std::string bytes;
    for (const char b : file) {
      if (b == 26) break;
      if (b != '\r') bytes += b;
    }
    std::size_t p = 0;
    std::string name;
    bool escape = false;
    for (;; ++p) {
      if (p == bytes.size()) return;  // a pending name is dropped
      const char b = bytes[p];
      if (b == separator || b == '\n') {
        if (escape && name.size() < kNameLimit) name += '\\';
        escape = false;
        names.push_back(name);
        name.clear();
        if (b == '\n') break;
        continue;
      }
      std::string decoded;
      if (escape) {
        escape = false;
        decoded = b == 'n' ? "\n" : b == '\\' ? "\\" : std::string("\\") + b;
      } else if (b == '\\') {
        escape = true;
      } else {
        decoded = std::string(1, b);
      }
      for (const char d : decoded) {
        if (name.size() < kNameLimit) name += d;
      }
    }
    ++p;
    while (p < bytes.size()) {
      std::vector<std::optional<std::string>> record(names.size());
      std::size_t field = 0;
      std::string value;
      bool ended = false;
      while (p < bytes.size()) {
        char b = bytes[p++];
        if (b == '\\') {
          if (p == bytes.size()) break;  // the pending field is dropped anyway
          b = bytes[p++];
          if (b == 'n' || b == 'N') b = '\n';
          if (value.size() < kFieldLimit) value += b;
          continue;
        }
        if (b == separator || b == '\n') {
          if (field < record.size()) record[field] = value;
          ++field;
          value.clear();
          if (b == '\n') {
            ended = true;
            break;
          }
          continue;
        }
        if (value.size() < kFieldLimit) value += b;
      }
      records.push_back(record);
      if (!ended) break;
    }
  }
};

void CheckEqualsReference(const TTbo2& table, const ReferenceTable& reference) {
  Require(table.FieldCount() == static_cast<int>(reference.names.size()));
  for (int c = 1; c <= table.FieldCount(); ++c) {
    Require(*table.FieldName(c) == reference.names[static_cast<std::size_t>(c - 1)]);
  }
  Require(table.RecordCount() == static_cast<int>(reference.records.size()));
  for (int r = 1; r <= table.RecordCount(); ++r) {
    const auto& expected = reference.records[static_cast<std::size_t>(r - 1)];
    const karteo::TTBOStringList& record = *table.Record(r);
    Require(record.Count() == table.FieldCount());
    for (int c = 1; c <= record.Count(); ++c) {
      const auto& value = expected[static_cast<std::size_t>(c - 1)];
      Require(record.IsPresent(c) == value.has_value());
      Require(record.View(c) == value.value_or(""));
    }
  }
}

void CheckSameAfterRoundTrip(const TTbo2& loaded, const TTbo2& again) {
  if (loaded.FieldCount() == 0) {
    // A table without columns is saved as one empty line, which reads as one unnamed column.
    Require(loaded.RecordCount() == 0 && again.FieldCount() == 1 && again.RecordCount() == 0 &&
            *again.FieldName(1) == "");
    return;
  }
  Require(again.FieldCount() == loaded.FieldCount());
  Require(again.RecordCount() == loaded.RecordCount());
  for (int c = 1; c <= loaded.FieldCount(); ++c) Require(again.FieldName(c) == loaded.FieldName(c));
  for (int r = 1; r <= loaded.RecordCount(); ++r) {
    for (int c = 1; c <= loaded.FieldCount(); ++c) {
      Require(again.Record(r)->IsPresent(c));
      Require(loaded.ValueAt(c, r) == again.ValueAt(c, r));
    }
  }
}

const std::string& WorkDirectory() {
  // Every save syncs its file; on a memory file system that costs next to nothing.
  static const std::string directory = [] {
    std::string pattern = "/dev/shm/karteo-fuzz-XXXXXX";
    if (::mkdtemp(pattern.data()) != nullptr) return pattern;
    pattern = "/tmp/karteo-fuzz-XXXXXX";
    Require(::mkdtemp(pattern.data()) != nullptr);
    return pattern;
  }();
  return directory;
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  Require(file != nullptr);
  Require(std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size());
  std::fclose(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string input = WorkDirectory() + "/input.tbo";
  const std::string output = WorkDirectory() + "/output.tbo";
  WriteFile(input, bytes);
  for (const char separator : {'\x0f', ';'}) {
    TTbo2 loaded;
    loaded.Separator = separator;
    Require(loaded.Load(input));
    Require(loaded.RecordNo() == loaded.RecordCount());
    const ReferenceTable reference(bytes, separator);
    CheckEqualsReference(loaded, reference);
    {
      // Segments of 1 to 16 bytes put the part ends anywhere.
      TTbo2 inParts;
      inParts.Separator = separator;
      std::uint64_t fileSize = 0;
      const int fd = karteo::OpenRegularFile(input, &fileSize);
      Require(fd >= 0);
      const std::size_t segment = size == 0 ? 1 : 1 + data[0] % 16;
      Require(karteo::ParallelTableLoad::Run(inParts, fd, fileSize, nullptr, {segment, 2}));
      ::close(fd);
      Require(inParts.RecordNo() == inParts.RecordCount());
      CheckEqualsReference(inParts, reference);
    }
    Require(loaded.Save(output));
    TTbo2 again;
    again.Separator = separator;
    Require(again.Load(output));
    CheckSameAfterRoundTrip(loaded, again);
  }
  return 0;
}
