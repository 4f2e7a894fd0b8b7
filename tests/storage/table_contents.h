// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a table holds, for tests that compare the tables two loads give.

#include <unistd.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "storage/table_parallel_load.h"
#include "storage/ttbo2.h"

namespace karteo {

using Record = std::vector<FieldValue>;

struct Contents {
  std::vector<std::string> columns;
  std::vector<Record> records;
  friend bool operator==(const Contents&, const Contents&) = default;
};

// Everything a table holds, absent values kept apart from empty ones.
inline Contents ContentsOf(TTbo2& table) {
  Contents contents;
  for (int c = 1; c <= table.FieldCount(); ++c) contents.columns.push_back(*table.FieldName(c));
  const int current = table.RecordNo();
  for (int r = 1; r <= table.RecordCount(); ++r) {
    table.GoTo(r);
    Record record;
    for (int c = 1; c <= table.FieldCount(); ++c) record.push_back(table.GetFieldByIndex(c));
    contents.records.push_back(record);
  }
  table.GoTo(current);
  return contents;
}

inline void PrintTo(const Contents& contents, std::ostream* out) {
  *out << "columns:";
  for (const auto& c : contents.columns) *out << " [" << c << "]";
  for (const auto& r : contents.records) {
    *out << "\nrecord:";
    for (const auto& v : r) *out << " " << (v ? "[" + *v + "]" : "absent");
  }
}

// Loads a table file as a large one is loaded, with segments of `segmentBytes` parsed by
// `workers` threads; false when the file cannot be opened or read.
inline bool LoadInSegments(TTbo2& table, const std::string& path, std::size_t segmentBytes,
                           int workers, ProgressCounter* progress = nullptr) {
  std::uint64_t size = 0;
  const int fd = OpenRegularFile(path, &size);
  if (fd < 0) return false;
  const bool loaded = ParallelTableLoad::Run(table, fd, size, progress, {segmentBytes, workers});
  ::close(fd);
  return loaded;
}

}  // namespace karteo
