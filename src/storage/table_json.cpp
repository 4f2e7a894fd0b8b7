// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/table_json.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/system_reason.h"
#include "platform/cp1252.h"
#include "platform/files.h"
#include "storage/card_schema.h"

namespace karteo {
namespace {

// Turns a table file into lines of JSON. DumpTableFile checks that the file opens, loads it and
// passes the table to WriteTableJson, which builds each line in one reused string and writes it
// out. The helpers only append, so whoever reuses the string must clear it first.
void AppendJsonString(std::string& line, std::string_view utf8) {
  line += '"';
  for (const char c : utf8) {
    switch (c) {
      case '"':
        line += "\\\"";
        break;
      case '\\':
        line += "\\\\";
        break;
      case '\n':
        line += "\\n";
        break;
      case '\r':
        line += "\\r";
        break;
      case '\t':
        line += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
          line += escaped;
        } else {
          line += c;
        }
    }
  }
  line += '"';
}

// Appends one array of values 1..count, taken from entries that may be shorter.
void AppendJsonArray(std::string& line, const TTBOStringList& entries, int count) {
  line += '[';
  // The count sets the length of the array: with 3 columns, entries a and b give ["a","b",null],
  // and entries past the count are left out.
  for (int i = 1; i <= count; ++i) {
    if (i > 1) line += ',';
    if (entries.IsPresent(i)) {
      AppendJsonString(line, Cp1252ToUtf8(entries.View(i)));
    } else {
      line += "null";
    }
  }
  line += "]\n";
}

// Why a file cannot be read as a table, or "" when it can be opened.
std::string UnreadableReason(const std::string& path) {
  const int fd = OpenRegularFile(path);
  if (fd < 0) return SystemReason(errno);
  ::close(fd);
  return "";
}

}  // namespace

std::string JsonString(std::string_view utf8) {
  std::string text;
  AppendJsonString(text, utf8);
  return text;
}

void WriteTableJson(const TTbo2& table, std::ostream& out) {
  // Copied into a list so that the names take the same path as a record.
  TTBOStringList names;
  for (int c = 1; c <= table.FieldCount(); ++c) names.Append(table.FieldName(c));
  std::string line;
  AppendJsonArray(line, names, table.FieldCount());
  out << line;
  for (int r = 1; r <= table.RecordCount(); ++r) {
    line.clear();
    AppendJsonArray(line, *table.Record(r), table.FieldCount());
    out << line;
  }
}

int DumpTableFile(const std::string& path, std::ostream& out, std::ostream& err) {
  std::string reason = UnreadableReason(path);
  TTbo2 table;
  table.Separator = kCardFileSeparator;
  // Load runs only if the file could be opened; errno is read at once, before another call can
  // change it.
  if (reason.empty() && !table.Load(path)) reason = SystemReason(errno);
  if (!reason.empty()) {
    err << "karteo-tool: " << path << " kann nicht gelesen werden: " << reason << "\n";
    return 2;
  }
  WriteTableJson(table, out);
  // Flushing brings out errors of buffered output while they can still change the exit code; an
  // earlier failed write also shows here, as the stream stays failed.
  if (!out.flush()) {
    err << "karteo-tool: Der Inhalt von " << path << " kann nicht geschrieben werden.\n";
    return 2;
  }
  return 0;
}

}  // namespace karteo
