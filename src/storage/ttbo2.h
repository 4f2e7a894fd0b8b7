// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogs.h"
#include "storage/table_arena.h"

namespace karteo {

// A field value: a string of Windows-1252 bytes, or absent (never set).
using FieldValue = std::optional<std::string>;

class TableLoader;
class ParallelTableLoad;

// An ordered list of optional strings, positions 1..n: the column names of a table, or one
// record. All entries share one block of memory, so a record costs one allocation and
// positioned access costs O(1).
class TTBOStringList {
 public:
  TTBOStringList() = default;
  ~TTBOStringList();
  TTBOStringList(const TTBOStringList& other);
  TTBOStringList& operator=(const TTBOStringList& other);
  TTBOStringList(TTBOStringList&& other) noexcept;
  TTBOStringList& operator=(TTBOStringList&& other) noexcept;

  int Count() const;
  // True when position 1..Count() holds a value (possibly empty).
  bool IsPresent(int position) const;
  // The value at position 1..Count(); "" when absent or outside. Valid until the list changes.
  std::string_view View(int position) const;
  // A copy of the value at position 1..Count(); absent when absent or outside.
  FieldValue Get(int position) const;
  // Stores a copy (absent stores absent); false outside 1..Count().
  bool Set(int position, const FieldValue& value);
  // Appends one entry at position Count() + 1.
  void Append(const FieldValue& value);
  // Removes every entry.
  void Clear() { Adopt(nullptr, false); }
  // Asks the processor ahead for the list's entry count and value bounds, which every View
  // reads first: a walk over many records thus waits for memory once, not once per record.
  void PrefetchBounds() const { __builtin_prefetch(Data()); }

 private:
  friend class TTbo2;
  friend class TableLoader;
  // A list of `count` absent entries.
  static TTBOStringList Absent(int count);
  // A list of `count` entries holding the values in order; entries beyond them are absent.
  // Its block comes from the arena when one is given.
  static TTBOStringList Of(std::span<const std::string_view> values, int count,
                           TableArena* arena = nullptr);
  // A list of `count` entries in `block` (owned by a table's arena), whose text the loader
  // writes in place through Text() and then ends through EndEntries().
  static TTBOStringList InBlock(char* block, int count);
  // The bytes a block of `count` entries and `text` bytes of text takes.
  static std::size_t BlockSize(int count, std::size_t text);
  char* Text();
  void SetEnd(int position, std::size_t end, bool absent);
  // Entries 1..ends.size() (at most Count()) end at these text offsets; the rest are absent,
  // each one separator byte after the one before, which this writes. Returns the text size.
  std::size_t EndEntries(std::span<const std::uint32_t> ends, char separator);
  // Replaces entry `position` (Count() + 1 appends) with value.
  void Replace(int position, const FieldValue& value);
  std::size_t TextSize() const;
  void Adopt(char* block, bool owned);

  static constexpr std::uintptr_t kOwnedBit = 1;
  char* Data() const { return reinterpret_cast<char*>(block_ & ~kOwnedBit); }
  bool Owned() const { return (block_ & kOwnedBit) != 0; }

  // The entries' block (null without entries), with kOwnedBit set when the list owns it (new[])
  // rather than a table's arena. One word per record instead of a pointer and a flag saves
  // 8 bytes per record: 24 MB for a card file of a million cards with its two indexes.
  std::uintptr_t block_ = 0;
};

// An ordered list of records, positions 1..n. The records lie in chunks of a few hundred
// with a sum tree over the chunk sizes, so that inserting, deleting and moving a record cost
// the logarithm of the count plus a chunk's size, never the length of the table; a positioned
// access costs the logarithm, and a walk to the neighbouring position O(1).
class TTBOList {
 public:
  int Count() const { return count_; }
  // The record at position 1..Count(); nullptr outside.
  const TTBOStringList* At(int position) const;
  TTBOStringList* At(int position);

 private:
  friend class TTbo2;
  friend class TableLoader;
  friend class ParallelTableLoad;
  using Chunk = std::vector<TTBOStringList>;
  struct Place {
    int chunk;   // index into chunks_
    int offset;  // 0-based place in that chunk
  };

  void Clear();
  void PushBack(TTBOStringList record);
  // Appends every record of `tail`, which is empty afterwards, without moving one.
  void Splice(TTBOList&& tail);
  // Inserts before position 1..Count() + 1 (Count() + 1 appends).
  void Insert(int position, TTBOStringList record);
  // Takes the record at position 1..Count() out of the list.
  TTBOStringList Remove(int position);
  template <typename Visit>
  void ForEach(Visit visit) {
    for (Chunk& chunk : chunks_) {
      for (TTBOStringList& record : chunk) visit(record);
    }
  }

  // Where position 1..Count() lies.
  Place Locate(int position) const;
  void RebuildSums() const;
  void AddToSums(int chunk, int delta);

  std::vector<Chunk> chunks_;  // never an empty chunk
  int count_ = 0;
  // A Fenwick tree over the chunk sizes (1-based), rebuilt after chunks come or go.
  mutable std::vector<int> sums_;
  mutable bool sumsValid_ = true;
  // The chunk found last and the position of its first record: walks find their way without
  // the tree.
  mutable int cachedChunk_ = -1;
  mutable int cachedStart_ = 0;
};

// Injected faults for tests of safe saving: the n-th buffered write (1-based) or the final
// rename fails as a full disk or a vanished directory would make it fail. Save writes its
// output in blocks of kSaveBlockSize bytes; every block, and the last shorter one, is one write.
struct SaveFaults {
  int failWriteNumber = 0;  // 0: no write fails
  bool failRename = false;
  bool targetNotWritable = false;  // the process may not write the existing file
  bool noTemporaryFile = false;    // the directory takes no new file, as a read-only one
};

// Size of one buffered write of Save.
inline constexpr std::size_t kSaveBlockSize = 256 * 1024;

// The longest field value that Load keeps whole, after its escapes are resolved: the stored
// files' loader kept a field in a buffer of 65,538 bytes with its terminating NUL.
inline constexpr std::size_t kLongestFieldValue = 65537;

// An in-memory text table with named columns, 1-based records and one current record; loads
// and saves the table text format (separator-delimited fields, backslash escapes, CR LF).
// Operations that fail return false (or an absent value) and change nothing.
class TTbo2 {
 public:
  TTbo2() = default;

  // The byte between fields in the file; card files use 15.
  char Separator = ';';

  // Removes all columns and records; no current record. Separator and buffers stay.
  void Clear();
  // Appends a column; every record gets an absent value for it.
  void AddField(std::string_view name);
  // The name of column 1..FieldCount(); absent outside.
  FieldValue FieldName(int column) const;
  int FieldCount() const { return columns_.Count(); }
  // Column number of an exact, case-sensitive name (the first of equal names); 0 when none.
  int FieldIndex(std::string_view name) const;

  // Appends a record of absent values; the current record number does not change.
  void AppendRecord();
  // Appends a record holding these values in column order in one step (columns beyond them
  // absent, values beyond the columns dropped); the current record number does not change.
  // Its memory comes from the table's arena, as a loaded record's: building a table of many
  // records costs a few allocations.
  void AppendRecord(std::span<const std::string_view> values);
  // Makes room for `records` records to be appended with values, whose values hold
  // `valueBytes` bytes together: their memory is then mapped in one piece instead of a small
  // chunk at a time.
  void ReserveAppendedRecords(int records, std::size_t valueBytes);
  // Inserts a record of absent values before the current record and makes it current; false
  // when there is no valid current record.
  bool InsertRecord();
  // Deletes the current record; the following (or else the new last) record becomes current.
  // Without a valid current record: false, and the last record (if any) becomes current.
  bool DeleteRecord();
  // Deletes record 1..RecordCount(); the current record number stays as it is.
  bool DeleteRecordAt(int record);
  // Moves record from to position to (both 1..RecordCount()); the records between shift by
  // one, the current record number stays. Costs the logarithm of the record count, not the
  // distance.
  bool MoveRecord(int from, int to);
  int RecordCount() const { return records_.Count(); }
  // The current record number; 0 when there is none.
  int RecordNo() const { return current_; }

  // Makes record 1..RecordCount() current.
  bool GoTo(int record);
  // Make the first or last record current; false on an empty table.
  bool First();
  bool Last();
  // Current number - 1; false on an empty table or when the current number is below 2.
  bool Prior();
  // Current number + 1; false on an empty table or when the current number is not below the
  // record count.
  bool Next();

  // The current record's value of a column; absent without a current record, without such a
  // column, or when never set.
  FieldValue GetField(std::string_view column) const;
  // Stores a copy in the current record; false without a current record or such a column.
  bool SetField(std::string_view column, const FieldValue& value);
  FieldValue GetFieldByIndex(int column) const;
  bool SetFieldByIndex(int column, const FieldValue& value);
  // A view of the current record's value without a copy: "" when absent or without a current
  // record. Valid until the table changes.
  std::string_view FieldView(std::string_view column) const;
  std::string_view FieldViewByIndex(int column) const;
  // A view of any record's value without moving the current record ("" when absent, outside
  // the table, or no such column). Valid until the table changes.
  std::string_view ValueAt(int column, int record) const;
  // The entries of record 1..RecordCount() (absent ones included) without moving the current
  // record; nullptr outside. Valid until the table changes.
  const TTBOStringList* Record(int record) const { return records_.At(record); }

  // Makes the record current (as GoTo), then returns its value ("" when absent or no such
  // record; the current record then stays).
  std::string GetValue(int column, int record);

  // Replaces buffer 0 or 1 with a copy of the current record's entries.
  bool CopyToBuffer(int buffer);
  // Replaces all entries of the current record with a copy of buffer 0 or 1.
  bool CopyFromBuffer(int buffer);

  // Reads a table file; the columns come from the file alone and the last record is current.
  // False when the file cannot be opened or is a directory (the table is then unchanged), or
  // when reading breaks off with an input error later (the table is then left empty).
  // Progress: 1 per byte read; the bar follows after each record line and at the end when
  // progress->display is set.
  bool Load(const std::string& path, ProgressCounter* progress = nullptr);
  // Writes the table to a temporary file beside the target, syncs it and renames it over
  // the target (a symbolic link is followed, the file's permissions are kept); false when any
  // step fails, and the previous file is then untouched. On success the last record is
  // current. Progress: 1 per name and per value; the bar follows after the names and after
  // each record.
  bool Save(const std::string& path, ProgressCounter* progress = nullptr,
            const SaveFaults& faults = {});

 private:
  friend class TableLoader;
  friend class ParallelTableLoad;
  TTBOStringList* CurrentRecord();
  const TTBOStringList* CurrentRecord() const;

  TTBOStringList columns_;
  TTBOList records_;
  int current_ = 0;
  TTBOStringList buffers_[2];
  // Holds the records of the last Load and of AppendRecord with values; a changed record
  // moves to a block of its own.
  TableArena arena_;
};

}  // namespace karteo
