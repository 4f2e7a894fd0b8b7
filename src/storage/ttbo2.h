#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogs.h"

namespace karteo {

// A field value: a string of Windows-1252 bytes, or absent (never set).
using FieldValue = std::optional<std::string>;

// An ordered list of optional strings, positions 1..n: the column names of a table, or one
// record. Stored contiguously, so positioned access costs O(1).
class TTBOStringList {
 public:
  int Count() const { return static_cast<int>(entries_.size()); }
  // The entry at position 1..Count(); nullptr outside or when absent.
  const std::string* At(int position) const;
  bool IsPresent(int position) const;
  // Stores a copy (absent stores absent); false outside 1..Count().
  bool Set(int position, const FieldValue& value);
  void Append(FieldValue value) { entries_.push_back(std::move(value)); }
  void Clear() { entries_.clear(); }

 private:
  friend class TTbo2;
  std::vector<FieldValue> entries_;
};

// An ordered list of records, positions 1..n.
class TTBOList {
 public:
  int Count() const { return static_cast<int>(records_.size()); }
  const TTBOStringList* At(int position) const;
  TTBOStringList* At(int position);

 private:
  friend class TTbo2;
  std::vector<TTBOStringList> records_;
};

// Injected faults for tests of safe saving: the n-th buffered write (1-based) or the final
// rename fails as a full disk or a vanished directory would make it fail.
struct SaveFaults {
  int failWriteNumber = 0;  // 0: no write fails
  bool failRename = false;
};

// An in-memory text table with named columns, 1-based records and one current record; loads
// and saves the table text format (separator-delimited fields, backslash escapes, CR LF).
class TTbo2 {
 public:
  TTbo2() = default;

  // The byte between fields in the file; card files use 15.
  char Separator = ';';

  void Clear();
  void AddField(std::string_view name);
  FieldValue FieldName(int column) const;
  int FieldCount() const { return columns_.Count(); }
  // Column number of an exact, case-sensitive name; 0 when there is none.
  int FieldIndex(std::string_view name) const;

  void AppendRecord();
  bool InsertRecord();
  bool DeleteRecord();
  bool DeleteRecordAt(int record);
  int RecordCount() const { return records_.Count(); }
  int RecordNo() const { return current_; }

  bool GoTo(int record);
  bool First();
  bool Last();
  bool Prior();
  bool Next();

  FieldValue GetField(std::string_view column) const;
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

  // Makes the record current, then returns its value ("" when absent or no such record).
  std::string GetValue(int column, int record);

  bool CopyToBuffer(int buffer);
  bool CopyFromBuffer(int buffer);

  // Reads a table file; false only when it cannot be opened (the table is then unchanged).
  bool Load(const std::string& path, ProgressCounter* progress = nullptr);
  // Writes the table to a temporary file beside the target, syncs it and renames it over
  // the target; false when any step fails, and the previous file is then untouched.
  bool Save(const std::string& path, ProgressCounter* progress = nullptr,
            const SaveFaults& faults = {});

 private:
  TTBOStringList columns_;
  TTBOList records_;
  int current_ = 0;
  TTBOStringList buffers_[2];
};

}  // namespace karteo
