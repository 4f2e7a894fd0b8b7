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

// read(2) of up to `size` bytes that retries after a signal: the bytes read, 0 at the end of
// the file, -1 on an input error.
long ReadTableBytes(int fd, char* buffer, std::size_t size);

// Turns the bytes of a table file, handed over block by block, into the column names and
// records of a table (reading rules: CR dropped, escapes, a pending line at the end of the
// file, surplus and missing fields). A field may span blocks. The bytes from the first
// Ctrl-Z on are not handed over.
class TableLoader {
 public:
  // The table must be empty; progress (may be null) counts bytes from its current count.
  TableLoader(TTbo2& table, ProgressCounter* progress);
  // A loader of record lines only, from the start of a line, for a table of `columns` columns:
  // its records go to `records`, their memory comes from `arena`. The parallel load gives each
  // worker one for its part of the file.
  TableLoader(int columns, char separator, TTBOList& records, TableArena& arena);

  // Parses the next bytes; offset is the file position of data[0].
  void Feed(const char* data, std::size_t size, std::uint64_t offset);
  // Parses the column names at the start of the next bytes and returns how many bytes that took
  // (all of them while the first line goes on).
  std::size_t FeedNames(const char* data, std::size_t size);
  // True once the first line, the column names, has ended.
  bool InRecords() const { return inRecords_; }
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
  // The names read so far become the table's columns, all at once: a first line of very many
  // names costs time in proportion to its length.
  void CommitNames();
  void AppendToField(const char* bytes, std::size_t size);
  void EndField();
  void EndRecord();
  void RecordEnded(std::uint64_t offset);

  TTBOStringList* const columnsOut_;  // the table's column names; null for a record loader
  TTBOList& records_;
  TableArena& arena_;
  int columns_;
  std::vector<std::string> names_;  // the column names ended so far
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
