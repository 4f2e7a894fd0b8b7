// The table loader on arbitrary bytes: no crash, no sanitizer report, no hang, and a loaded
// table saved and loaded again gives the same names and values (absent ones come back empty).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "storage/ttbo2.h"

namespace {

using karteo::TTbo2;

const std::string& WorkDirectory() {
  // Every save syncs its file; on a memory file system that costs next to nothing.
  static const std::string directory = [] {
    std::string pattern = "/dev/shm/karteo-fuzz-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) pattern = "/tmp/karteo-fuzz-XXXXXX";
    if (pattern.starts_with("/tmp") && ::mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
  }();
  return directory;
}

void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
  std::fclose(file);
}

void Require(bool condition) {
  if (!condition) std::abort();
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
    const karteo::TTBOStringList& before = *loaded.Record(r);
    const karteo::TTBOStringList& after = *again.Record(r);
    Require(before.Count() == loaded.FieldCount() && after.Count() == before.Count());
    for (int c = 1; c <= before.Count(); ++c) {
      Require(after.IsPresent(c));
      Require(loaded.ValueAt(c, r) == again.ValueAt(c, r));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input = WorkDirectory() + "/input.tbo";
  const std::string output = WorkDirectory() + "/output.tbo";
  WriteFile(input, data, size);
  for (const char separator : {'\x0f', ';'}) {
    TTbo2 loaded;
    loaded.Separator = separator;
    Require(loaded.Load(input));
    Require(loaded.RecordNo() == loaded.RecordCount());
    Require(loaded.Save(output));
    TTbo2 again;
    again.Separator = separator;
    Require(again.Load(output));
    CheckSameAfterRoundTrip(loaded, again);
  }
  return 0;
}
