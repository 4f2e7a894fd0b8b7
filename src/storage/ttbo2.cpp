#include "storage/ttbo2.h"

#include <algorithm>
#include <utility>

namespace karteo {

const TTBOStringList* TTBOList::At(int position) const {
  if (position < 1 || position > Count()) return nullptr;
  return &records_[static_cast<std::size_t>(position - 1)];
}

TTBOStringList* TTBOList::At(int position) {
  if (position < 1 || position > Count()) return nullptr;
  return &records_[static_cast<std::size_t>(position - 1)];
}

TTBOStringList* TTbo2::CurrentRecord() { return records_.At(current_); }
const TTBOStringList* TTbo2::CurrentRecord() const { return records_.At(current_); }

void TTbo2::Clear() {
  columns_.Clear();
  records_.records_.clear();
  arena_.Release();
  current_ = 0;
}

void TTbo2::AddField(std::string_view name) {
  columns_.Append(std::string(name));
  for (TTBOStringList& record : records_.records_) record.Append(std::nullopt);
}

FieldValue TTbo2::FieldName(int column) const { return columns_.Get(column); }

int TTbo2::FieldIndex(std::string_view name) const {
  for (int c = 1; c <= FieldCount(); ++c) {
    if (columns_.View(c) == name) return c;
  }
  return 0;
}

void TTbo2::AppendRecord() { records_.records_.push_back(TTBOStringList::Absent(FieldCount())); }

void TTbo2::AppendRecord(std::span<const std::string_view> values) {
  records_.records_.push_back(TTBOStringList::Of(values, FieldCount()));
}

bool TTbo2::InsertRecord() {
  if (CurrentRecord() == nullptr) return false;
  records_.records_.insert(records_.records_.begin() + (current_ - 1),
                           TTBOStringList::Absent(FieldCount()));
  return true;
}

bool TTbo2::DeleteRecord() {
  if (CurrentRecord() == nullptr) {
    current_ = RecordCount();
    return false;
  }
  records_.records_.erase(records_.records_.begin() + (current_ - 1));
  if (current_ > RecordCount()) current_ = RecordCount();
  return true;
}

bool TTbo2::DeleteRecordAt(int record) {
  if (records_.At(record) == nullptr) return false;
  records_.records_.erase(records_.records_.begin() + (record - 1));
  return true;
}

bool TTbo2::MoveRecord(int from, int to) {
  if (records_.At(from) == nullptr || records_.At(to) == nullptr) return false;
  // One move per record in between (a rotation by swaps would take three).
  auto& records = records_.records_;
  const auto source = records.begin() + (from - 1);
  const auto target = records.begin() + (to - 1);
  TTBOStringList moving = std::move(*source);
  if (from < to) {
    std::move(source + 1, target + 1, source);
  } else if (from > to) {
    std::move_backward(target, source, source + 1);
  }
  *target = std::move(moving);
  return true;
}

bool TTbo2::GoTo(int record) {
  if (records_.At(record) == nullptr) return false;
  current_ = record;
  return true;
}

bool TTbo2::First() { return GoTo(1); }

bool TTbo2::Last() { return GoTo(RecordCount()); }

bool TTbo2::Prior() {
  if (RecordCount() == 0 || current_ < 2) return false;
  --current_;
  return true;
}

bool TTbo2::Next() {
  if (RecordCount() == 0 || current_ >= RecordCount()) return false;
  ++current_;
  return true;
}

FieldValue TTbo2::GetField(std::string_view column) const {
  return GetFieldByIndex(FieldIndex(column));
}

bool TTbo2::SetField(std::string_view column, const FieldValue& value) {
  return SetFieldByIndex(FieldIndex(column), value);
}

FieldValue TTbo2::GetFieldByIndex(int column) const {
  const TTBOStringList* record = CurrentRecord();
  if (record == nullptr || column < 1 || column > FieldCount()) return std::nullopt;
  return record->Get(column);
}

bool TTbo2::SetFieldByIndex(int column, const FieldValue& value) {
  TTBOStringList* record = CurrentRecord();
  if (record == nullptr || column < 1 || column > FieldCount()) return false;
  return record->Set(column, value);
}

std::string_view TTbo2::FieldView(std::string_view column) const {
  return FieldViewByIndex(FieldIndex(column));
}

std::string_view TTbo2::FieldViewByIndex(int column) const { return ValueAt(column, current_); }

std::string_view TTbo2::ValueAt(int column, int record) const {
  const TTBOStringList* entries = records_.At(record);
  if (entries == nullptr || column < 1 || column > FieldCount()) return {};
  return entries->View(column);
}

std::string TTbo2::GetValue(int column, int record) {
  if (!GoTo(record)) return {};
  return std::string(ValueAt(column, record));
}

bool TTbo2::CopyToBuffer(int buffer) {
  const TTBOStringList* record = CurrentRecord();
  if (record == nullptr || (buffer != 0 && buffer != 1)) return false;
  buffers_[buffer] = *record;
  return true;
}

bool TTbo2::CopyFromBuffer(int buffer) {
  TTBOStringList* record = CurrentRecord();
  if (record == nullptr || (buffer != 0 && buffer != 1)) return false;
  *record = buffers_[buffer];
  return true;
}

}  // namespace karteo
