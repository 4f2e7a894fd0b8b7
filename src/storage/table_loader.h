// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inside the table store: the parser behind TTbo2::Load.

#include <cstdint>
#include <string>
#include <vector>

#include "storage/table_scan.h"
#include "storage/ttbo2.h"

namespace karteo {

// Feed reads up to this many bytes past the end of the data handed over, which the caller's
// buffer must hold (their values do not matter).
inline constexpr std::size_t kScanPadding = 32;

// Turns the bytes of a table file, handed over block by block, into the column names and
// records of a table (reading rules: CR dropped, escapes, a pending line at the end of the
// file, surplus and missing fields). A field may span blocks. The bytes from the first
// Ctrl-Z on are not handed over.
class TableLoader {
 public:
  // The table must be empty; progress (may be null) counts bytes from its current count.
  TableLoader(TTbo2& table, ProgressCounter* progress);

  // Parses the next bytes; offset is the file position of data[0].
  void Feed(const char* data, std::size_t size, std::uint64_t offset);
  // The file has ended after `size` bytes: a record line without line feed keeps the fields
  // that a separator ended, a pending field or column name is dropped.
  void Finish(std::uint64_t size);

 private:
  const char* FeedNames(const char* p, const char* end);
  void FeedRecords(const char* p, const char* end, const char* data, std::uint64_t offset);
  // A record line from p that ends before `end`, parsed while it is copied; sets next past
  // its line feed. False, and nothing changed, when the byte-wise path must read it.
  bool LoadLine(const char* p, const char* end, const char** next);
  // Byte-wise parsing of a record line from p; returns where it stopped (after the line
  // feed, or end).
  const char* FeedLineBytes(const char* p, const char* end, const char* data, std::uint64_t offset);
  void AppendName(char b);
  void AppendToField(const char* bytes, std::size_t size);
  void EndField();
  void EndRecord();
  void RecordEnded(std::uint64_t offset);

  TTbo2& table_;
  ProgressCounter* const progress_;
  const long base_;
  const char separator_;
  const SpecialBytes special_;  // CR, line feed, backslash, separator
  const RecordLineBytes scan_;
  // A separator that is also a line end or escape byte makes every line go byte-wise.
  const bool fastLines_;
  std::vector<std::uint32_t> fieldEnds_;  // the fast path's field ends, columns + 4 of them
  // The column name, or the fields of the record line, being read byte-wise; escapes
  // resolved, fields separated by one byte as in a record's block.
  std::string text_;
  std::vector<std::uint32_t> ends_;  // ends in text_ of the fields kept so far
  std::size_t fieldStart_ = 0;       // where the field being read begins in text_
  bool inRecords_ = false;
  bool escape_ = false;
  bool inLine_ = false;
};

}  // namespace karteo
