// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/csv_import.h"

#include <string>
#include <vector>

namespace karteo {
namespace {

// How many lines the delimiter detection looks at.
constexpr int kDetectionLines = 10;

}  // namespace

char DetectCsvDelimiter(std::string_view text) {
  long commas = 0;
  long semicolons = 0;
  bool quoted = false;
  int lines = 0;
  for (const char c : text) {
    if (c == '"') {
      quoted = !quoted;
    } else if (quoted) {
      continue;
    } else if (c == ',') {
      ++commas;
    } else if (c == ';') {
      ++semicolons;
    } else if (c == '\n' && ++lines == kDetectionLines) {
      break;
    }
  }
  return semicolons > commas ? ';' : ',';
}

ReadCards ReadCsvCards(std::string_view text, char delimiter, bool header) {
  if (delimiter == 0) delimiter = DetectCsvDelimiter(text);
  ReadCards read;
  std::vector<std::string> fields(1);
  long line = 1;        // the line being read
  long recordLine = 1;  // the line its record began on
  long records = 0;
  bool quoted = false;
  bool fieldStart = true;  // a quote opens a quoted field only at its start
  bool anyText = false;    // the record holds more than empty unquoted fields
  const auto endRecord = [&] {
    ++records;
    if (anyText && !(header && records == 1)) TakeListFields(read, fields, recordLine);
    fields.assign(1, std::string());
    anyText = false;
    fieldStart = true;
    recordLine = line;
  };
  for (std::size_t i = 0; i < text.size() && !read.refusal; ++i) {
    const char c = text[i];
    if (c == '\n') ++line;
    if (quoted) {
      if (c != '"') {
        fields.back() += c;
      } else if (i + 1 < text.size() && text[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else {
        quoted = false;
      }
    } else if (c == '"' && fieldStart) {
      quoted = true;
      anyText = true;
    } else if (c == delimiter) {
      fields.emplace_back();
      fieldStart = true;
      continue;
    } else if (c == '\n') {
      endRecord();
      continue;
    } else {
      fields.back() += c;
      anyText = true;
    }
    fieldStart = false;
  }
  if (!read.refusal && (anyText || fields.size() > 1)) endRecord();
  return read;
}

}  // namespace karteo
